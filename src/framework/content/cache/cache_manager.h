#pragma once

#include "base/bytes.h"
#include "framework/content/io/paths.h"
#include "framework/core/asynchronous_operation.h"
#include "framework/core/manager.h"

namespace Zelvoran::Io {
class FileManager;
}

namespace Zelvoran::Cache {

/// Maps URLs to files, and hands each file to one user at a time, in the order of asking.
class CacheManager : public Manager {
public:
    /// The right to use one file. `Dispose` passes it on, and throws the second time.
    class IFilePath : public virtual IDisposable {
    public:
        virtual bool Exists() const = 0;
        virtual const Io::SystemPath& Path() const = 0;
        /// However the write ends, the path is released before `operation` hears of it.
        virtual void WriteAndDispose(Bytes data, DefaultAsynchronousOperation operation = {}) = 0;
    };

    /// Callbacks for the holder of a path, which release it when the work does not succeed.
    class FilePathAsynchronousOperationFailure : public IAsynchronousOperationFailure {
    public:
        explicit FilePathAsynchronousOperationFailure(Shared<IFilePath> filePath, Action<> failureAction = {})
            : filePath(std::move(filePath)), failureAction(std::move(failureAction)) {}

        void OnFailed(const Shared<IError>&) override { OnCancel(); }
        void OnException(std::exception_ptr) override { OnCancel(); }
        void OnCancel() override;

    protected:
        Shared<IFilePath> filePath;

    private:
        Action<> failureAction;
    };

    /// The same with a completion, which releases the path first if `dispose` is set.
    template <class... TData>
    class FilePathAsynchronousOperationOf : public FilePathAsynchronousOperationFailure,
                                            public IAsynchronousOperationOf<TData...> {
    public:
        FilePathAsynchronousOperationOf(Shared<IFilePath> filePath, bool dispose, Action<TData...> successAction = {},
                                        Action<> failureAction = {})
            : FilePathAsynchronousOperationFailure(std::move(filePath), std::move(failureAction)),
              successAction(std::move(successAction)),
              dispose(dispose) {}

        void OnComplete(TData... data) override {
            if (dispose) filePath->Dispose();
            if (successAction) successAction(std::move(data)...);
        }

    private:
        Action<TData...> successAction;
        bool dispose;
    };
    using FilePathAsynchronousOperation = FilePathAsynchronousOperationOf<>;

    using Grant = Action<Shared<IFilePath>>;

    /// The URL's digest, and the extension if there is one.
    static std::string GetFilename(const std::string& url, const std::string& extension = "");
    static Io::SystemPath GetPath(const std::string& folder, const std::string& url, const std::string& extension = "");

    /// A free path is granted inside the call, and there is no handle. Otherwise the handle can withdraw the request.
    /// Whoever is granted a path must dispose it, so `onComplete` should do that even when its owner is gone.
    Shared<IHandle> GetPath(const std::string& folder, const std::string& url, Grant onComplete,
                            const std::string& extension = "");
    /// The folder is part of `path` already, and not read.
    Shared<IHandle> GetPath(const std::string& folder, const Io::SystemPath& path, Grant onComplete);

    /// Copies the text assets below a content folder into a cache folder, keeping those already there.
    void ExtractAssets(const std::string& folder, const std::string& assetPath);

    class FilePath;

    /// Withdraws a request that waits.
    class GetPathHandle : public IHandle {
    public:
        explicit GetPathHandle(Shared<FilePath> filePath) : filePath(std::move(filePath)) {}

        /// True when the request was waiting and now never will be granted.
        bool Cancel() override;

    private:
        Shared<FilePath> filePath;
    };

    /// One request for one path, and while it holds the path, those who wait for it. Equal when the paths are.
    class FilePath : public Tracked, public IFilePath {
    public:
        FilePath(CacheManager& manager, Io::SystemPath path, Grant action)
            : path(std::move(path)), manager(manager), action(std::move(action)) {}

        bool Exists() const override;
        const Io::SystemPath& Path() const override { return path; }
        void WriteAndDispose(Bytes data, DefaultAsynchronousOperation operation = {}) override;
        /// Passes the path to the first who waits, inside the call.
        void Dispose() override;
        void CancelWrite();
        bool RemoveFromQueue();

        bool operator==(const FilePath& other) const { return path == other.path; }
        size_t GetHashCode() const { return path.GetHashCode(); }

    private:
        friend class CacheManager;

        /// Writing first releases the path, then tells the caller how the write ended.
        template <class Tell>
        struct Ending;
        template <class Tell>
        Ending<Tell> DisposeThen(Tell tell);

        Io::SystemPath path;
        Ref<CacheManager> manager;
        Grant action;
        Shared<IHandle> handle;
        bool disposed = false;
        std::vector<Shared<FilePath>> queue;
        /// The holder whose queue this request waits in.
        Ref<FilePath> queueFilePath;
    };

protected:
    void OnRegister() override;
    void OnShutdown() override;

private:
    /// Makes every request for one file the same key.
    struct SamePath {
        size_t operator()(const Shared<FilePath>& request) const { return request->GetHashCode(); }
        bool operator()(const Shared<FilePath>& a, const Shared<FilePath>& b) const { return *a == *b; }
    };

    Ref<Io::FileManager> fileManager;
    /// The holder of each path in use, under the request that first held it.
    OrderedMap<Shared<FilePath>, Shared<FilePath>, SamePath, SamePath> activeFilePathMap;
};

}
