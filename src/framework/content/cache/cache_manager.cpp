/*
 * Grants each cache file to one request at a time and queues the others behind the holder. GetPath
 * either grants a free path at once or adds the request to the holder's queue; disposing a granted
 * path passes it to the next request or frees it. WriteAndDispose ties that release to the end of
 * a write, so writers need no Dispose of their own. The map and the queues are shared by all
 * requests, and requests count as equal when their paths are.
 */
#include "framework/content/cache/cache_manager.h"

#include "engine/content/content.h"
#include "engine/content/text_asset.h"
#include "framework/content/cache/cache_url.h"
#include "framework/content/io/file.h"
#include "framework/content/io/file_manager.h"

namespace Zelvoran::Cache {

using Io::SystemPath;

REGISTER_TYPE(CacheManager);

// One functor serves every way a write can end: completion and cancellation pass no argument,
// failure and exception pass one.
template <class Tell>
struct CacheManager::FilePath::Ending {
    void operator()(const auto&... outcome) const {
        // Releasing first lets the caller's callback ask for the same path again without queueing
        // behind this request.
        filePath->Dispose();
        tell(outcome...);
    }

    Ref<FilePath> filePath;
    Tell tell;
};

template <class Tell>
CacheManager::FilePath::Ending<Tell> CacheManager::FilePath::DisposeThen(Tell tell) {
    return {this, std::move(tell)};
}

bool CacheManager::FilePath::Exists() const { return Io::File::Exists(path); }

void CacheManager::FilePath::WriteAndDispose(Bytes data, DefaultAsynchronousOperation operation) {
    // A path takes one write, because the end of that write disposes it and a second Dispose
    // throws.
    if (handle) throw InvalidOperationError("File is already being written");
    DefaultAsynchronousOperation write(this, DisposeThen([operation] { operation.OnComplete(); }));
    write.cancelAction.Add(this, DisposeThen([operation] { operation.OnCancel(); }));
    write.failedAction.Add(this, DisposeThen([operation](auto error) { operation.OnFailed(error); }));
    write.exceptionAction.Add(this, DisposeThen([operation](auto error) { operation.OnException(error); }));
    handle = manager->fileManager->WriteFile(path, std::move(data), write, false, true);
}

// With A holding and B and C waiting, disposing A leaves B as holder with C in its queue, and B's
// grant runs before this call returns.
void CacheManager::FilePath::Dispose() {
    if (std::exchange(disposed, true)) throw InvalidOperationError("FilePath has already been disposed");
    // Serves as the lookup key, and keeps this object alive when the map drops its entry.
    const Shared<FilePath> key(this);
    if (queue.empty()) {
        manager->activeFilePathMap.Remove(key);
        return;
    }
    const Shared<FilePath> next = queue.front();
    // The request no longer waits, so cancelling its handle from now on returns false.
    next->queueFilePath = nullptr;
    for (auto waiting = queue.begin() + 1; waiting != queue.end(); ++waiting) {
        (*waiting)->queueFilePath = next;
        next->queue.push_back(*waiting);
    }
    queue.clear();
    // Only the value changes. The entry stays under the first request, which is found because keys
    // compare by path.
    manager->activeFilePathMap.At(key) = next;
    // Taking the action out before calling it means it runs once, and what it captured is freed
    // afterwards.
    std::exchange(next->action, {})(next);
}

void CacheManager::FilePath::CancelWrite() {
    if (handle) handle->Cancel();
}

bool CacheManager::FilePath::RemoveFromQueue() {
    if (!queueFilePath) return false;
    // Matches this very request, not its path, since every request in the queue has the same path.
    std::erase(queueFilePath->queue, this);
    queueFilePath = nullptr;
    return true;
}

bool CacheManager::GetPathHandle::Cancel() { return filePath->RemoveFromQueue(); }

void CacheManager::FilePathAsynchronousOperationFailure::OnCancel() {
    // Failures and exceptions arrive here too. The holder must not have disposed the path already,
    // as a second Dispose throws.
    filePath->Dispose();
    if (failureAction) failureAction();
}

std::string CacheManager::GetFilename(const std::string& url, const std::string& extension) {
    // The extension is given without its dot: "png" yields the digest followed by ".png", and an
    // empty one adds nothing.
    return CacheUrl::GetId(url) + (extension.empty() ? "" : "." + extension);
}

SystemPath CacheManager::GetPath(const std::string& folder, const std::string& url, const std::string& extension) {
    return SystemPath::PersistentDataPath().AppendRelativePath(folder).AppendRelativePath(GetFilename(url, extension));
}

Shared<IHandle> CacheManager::GetPath(const std::string& folder, const std::string& url, Grant onComplete,
                                      const std::string& extension) {
    return GetPath(folder, GetPath(folder, url, extension), std::move(onComplete));
}

Shared<IHandle> CacheManager::GetPath(const std::string&, const SystemPath& path, Grant onComplete) {
    const auto request = MakeShared<FilePath>(*this, path, std::move(onComplete));
    if (const Shared<FilePath>* holder = activeFilePathMap.Find(request)) {
        request->queueFilePath = *holder;
        (*holder)->queue.push_back(request);
        return MakeShared<GetPathHandle>(request);
    }
    // The entry must exist before the grant runs, because the grant may dispose the path at once
    // and so remove it again.
    activeFilePathMap.Add(request, request);
    std::exchange(request->action, {})(request);
    return nullptr;
}

void CacheManager::ExtractAssets(const std::string& folder, const std::string& assetPath) {
    const SystemPath target = SystemPath::PersistentDataPath().AppendRelativePath(folder);
    for (const Shared<Engine::TextAsset>& asset :
         Engine::Slot<Engine::Content>().LoadAll<Engine::TextAsset>(assetPath)) {
        // The asset's text is read only when the path is granted and its file is still to be written.
        GetPath(folder, target.AppendRelativePath(asset->Name()), [asset](Shared<IFilePath> filePath) {
            // Checked once the path is granted, so a request that waited for another writer sees
            // the file that writer left.
            if (filePath->Exists()) {
                filePath->Dispose();
            } else {
                filePath->WriteAndDispose(BytesOf(asset->Text()));
            }
        });
    }
}

void CacheManager::OnRegister() {
    Manager::OnRegister();
    fileManager = GetInitialiser()->AcquireManager<Io::FileManager>();
}

void CacheManager::OnShutdown() {
    // Over a copy: a cancelled write releases its path, which changes the map.
    for (const Shared<FilePath>& holder : activeFilePathMap.Values()) holder->CancelWrite();
    Manager::OnShutdown();
}

}
