#include "framework/content/cache/cache_manager.h"

#include "engine/content/content.h"
#include "framework/content/cache/cache_url.h"
#include "framework/content/io/file.h"
#include "framework/content/io/file_manager.h"

namespace Zelvoran::Cache {

using Io::SystemPath;

REGISTER_TYPE(CacheManager);

/// One request for one path.
class CacheManager::FilePath : public Tracked, public IFilePath {
public:
    FilePath(CacheManager& manager, SystemPath path, CacheManager::Grant action)
        : manager(manager), path(std::move(path)), action(std::move(action)) {}

    bool Exists() const override { return Io::File::Exists(path); }
    const SystemPath& Path() const override { return path; }

    void WriteAndDispose(Bytes data, DefaultAsynchronousOperation operation) override {
        if (handle) throw InvalidOperationError("File is already being written");
        DefaultAsynchronousOperation write(this, DisposeThen([operation] { operation.OnComplete(); }));
        write.cancelAction.Add(this, DisposeThen([operation] { operation.OnCancel(); }));
        write.failedAction.Add(this, DisposeThen([operation](auto error) { operation.OnFailed(error); }));
        write.exceptionAction.Add(this, DisposeThen([operation](auto error) { operation.OnException(error); }));
        handle = manager->fileManager->WriteFile(path, std::move(data), write, false, true);
    }

    void Dispose() override {
        if (std::exchange(disposed, true)) throw InvalidOperationError("FilePath has already been disposed");
        std::vector<Shared<FilePath>>& queue = manager->activeFilePathMap.At(path);
        std::erase(queue, this);
        if (queue.empty()) {
            manager->activeFilePathMap.Remove(path);
        } else {
            queue.front()->Grant();
        }
    }

    /// Withdraws a request that waits; one that has been granted stays.
    bool RemoveFromQueue() {
        if (!std::exchange(isWaiting, false)) return false;
        if (manager) std::erase(manager->activeFilePathMap.At(path), this);
        return true;
    }

    void Grant() {
        isWaiting = false;
        std::exchange(action, {})(this);
    }

    void CancelWrite() {
        if (handle) handle->Cancel();
    }

private:
    template <class Tell>
    struct Ending {
        void operator()(const auto&... outcome) const {
            filePath->Dispose();
            tell(outcome...);
        }

        Ref<FilePath> filePath;
        Tell tell;
    };

    template <class Tell>
    Ending<Tell> DisposeThen(Tell tell) {
        return {this, std::move(tell)};
    }

    Ref<CacheManager> manager;
    SystemPath path;
    CacheManager::Grant action;
    Shared<IHandle> handle;
    bool isWaiting = true;
    bool disposed = false;
};

/// What withdraws a waiting request.
class CacheManager::GetPathHandle : public IHandle {
public:
    explicit GetPathHandle(Shared<FilePath> filePath) : filePath(std::move(filePath)) {}

    bool Cancel() override { return filePath->RemoveFromQueue(); }

private:
    Shared<FilePath> filePath;
};

void CacheManager::FilePathAsynchronousOperationFailure::OnCancel() {
    filePath->Dispose();
    if (failureAction) failureAction();
}

std::string CacheManager::GetFilename(const std::string& url, const std::string& extension) {
    return CacheUrl::GetId(url) + (extension.empty() ? "" : "." + extension);
}

SystemPath CacheManager::GetPath(const std::string& folder, const std::string& url, const std::string& extension) {
    return SystemPath::PersistentDataPath().AppendRelativePath(folder).AppendRelativePath(GetFilename(url, extension));
}

Shared<IHandle> CacheManager::GetPath(const std::string& folder, const std::string& url, Grant onComplete,
                                      const std::string& extension) {
    return GetPath(GetPath(folder, url, extension), std::move(onComplete));
}

Shared<IHandle> CacheManager::GetPath(const SystemPath& path, Grant onComplete) {
    const auto request = MakeShared<FilePath>(*this, path, std::move(onComplete));
    std::vector<Shared<FilePath>>& queue = activeFilePathMap.GetOrAdd(path);
    queue.push_back(request);
    if (queue.size() > 1) return MakeShared<GetPathHandle>(request);
    request->Grant();
    return nullptr;
}

void CacheManager::ExtractAssets(const std::string& folder, const std::string& assetPath) {
    const SystemPath target = SystemPath::PersistentDataPath().AppendRelativePath(folder);
    for (const Engine::ContentFile* file : Engine::Slot<Engine::Content>().Files().List(assetPath)) {
        if (file->extension != ".txt" && file->extension != ".bytes") continue;
        GetPath(target.AppendRelativePath(file->Stem()), [bytes = BytesOf(file->Read())](Shared<IFilePath> filePath) {
            if (filePath->Exists()) {
                filePath->Dispose();
            } else {
                filePath->WriteAndDispose(bytes);
            }
        });
    }
}

void CacheManager::OnRegister() {
    Manager::OnRegister();
    fileManager = GetInitialiser()->AcquireManager<Io::FileManager>();
}

void CacheManager::OnShutdown() {
    for (const std::vector<Shared<FilePath>>& queue : activeFilePathMap.Values()) queue.front()->CancelWrite();
    Manager::OnShutdown();
}

}
