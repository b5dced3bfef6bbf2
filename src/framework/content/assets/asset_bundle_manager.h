#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "engine/content/bundle_cache.h"
#include "framework/content/assets/asset_bundle_mapping.h"
#include "framework/content/assets/asset_manager.h"

namespace Zelvoran {

/// Downloads asset bundles from a web server into the bundle cache and loads named assets out of them. Nothing happens
/// before `Setup`, which fetches the manifest bundle and the mapping first.
class AssetBundleManager : public Manager, public IAssetBundleSource {
public:
    static constexpr const char* LogCategory = "Zelvoran.AssetManagement.AssetBundleManager";
    static constexpr const char* ManifestAssetName = "AssetBundleManifest";
    static constexpr const char* MappingAssetName = "data_assetbundle_mapping";
    static constexpr const char* MappingAssetBundleName = "assetbundle_mapping";
    /// The bundle that holds the manifest is named after the platform.
    static std::string ManifestAssetBundleName();

    using BundleOperation = DefaultAsynchronousOperationOf<Shared<Engine::AssetBundle>>;

    class IDownloader {
    public:
        virtual ~IDownloader() = default;

        virtual bool Ready() const = 0;
        /// `hash` is 32 hexadecimal digits.
        virtual Shared<IHandle> Download(const std::string& baseUrl, const std::string& assetBundleName,
                                         const std::string& hash, BundleOperation operation) = 0;
        virtual Shared<IHandle> Download(const std::string& baseUrl, const std::string& assetBundleName, uint32_t crc,
                                         BundleOperation operation) = 0;
        virtual void Update() = 0;
    };
    class DefaultDownloader;

    /// Carried, never printed.
    class Error : public IError {
    public:
        explicit Error(std::string message) : Message(std::move(message)) {}
        void Log() const override {}

        std::string Message;
    };

    class ILoadEntry;
    class LoadEntry;
    class LoadRequest;

    void Setup(const std::string& baseUrl, uint32_t crc);
    template <class TDownloader>
    void Setup(const std::string& baseUrl, uint32_t crc) {
        Setup(baseUrl, crc, [] { return std::unique_ptr<IDownloader>(std::make_unique<TDownloader>()); });
    }

    /// The manifest and the mapping have both arrived.
    bool Ready() const override { return manifest && mapping; }
    /// Throws `InvalidOperationError` before `Ready`.
    bool ContainsAsset(const std::string& assetName) const override;
    /// One request for each asset name, shared by its callers. A download failure never reaches `operation`: the
    /// request waits while the download is tried again or held for the error handler.
    template <class T>
    Shared<IHandle> LoadAsset(const std::string& assetName, DefaultAsynchronousOperationOf<Shared<T>> operation) {
        DefaultAsynchronousOperationOf<Shared<Engine::Object>> forward(
            [operation](const Shared<Engine::Object>& loaded) { operation.OnComplete(loaded.template Cast<T>()); },
            operation);
        return LoadAsset(assetName, typeid(T), std::move(forward));
    }
    Shared<IHandle> LoadAsset(const std::string& assetName, const std::type_info& type,
                              DefaultAsynchronousOperationOf<Shared<Engine::Object>> operation) override;
    /// Throws `InvalidOperationError` when one is set already; none may always be set.
    void SetDownloadErrorHandler(Shared<IErrorHandler> downloadErrorHandler);

    /// Runs only while enabled, which is from `Setup` on.
    void OnFrame() override;

protected:
    void OnWake() override;
    void OnShutdown() override;

private:
    void Setup(const std::string& baseUrl, uint32_t crc, const std::function<std::unique_ptr<IDownloader>()>& create);
    std::string GetAssetBundleName(const std::string& assetName) const;
    std::string GetAssetNameInBundle(const std::string& assetName) const;
    std::vector<std::string> GetAssetBundleDependencies(const std::string& assetName) const;
    /// Empty until the bundle and all it depends on are loaded.
    Shared<Engine::AssetBundle> TryGetAssetBundle(const std::string& bundleName);
    void StartDownload(const std::string& bundleName);
    void OnDownloadError(const std::string& bundleName);
    void OnDownloadCancelled(const std::string& bundleName);
    bool UpdateRequest(LoadRequest& request);

    std::string url;
    uint32_t manifestCrc = 0;
    std::unique_ptr<IDownloader> downloader;
    Shared<Engine::AssetBundleManifest> manifest;
    Shared<AssetBundleMapping> mapping;
    OrderedMap<std::string, Shared<LoadRequest>> loadRequestMap;
    std::map<std::string, Shared<Engine::AssetBundle>> assetBundleMap;
    std::map<std::string, Shared<IHandle>> assetBundleDownloadMap;
    std::vector<std::string> updateLoadRequestList;
    Shared<IErrorHandler> errorHandler;
};

/// One caller's wait for a request.
class AssetBundleManager::ILoadEntry : public IAsynchronousOperationOf<const Shared<Engine::Object>&>,
                                       public IAsynchronousOperationFailure,
                                       public IHandle {};

/// The load of one asset, shared by every caller that asked for it.
class AssetBundleManager::LoadRequest : public Tracked {
public:
    /// Carried, never printed.
    class Error : public IError {
    public:
        explicit Error(Ref<LoadRequest> request) : Request(std::move(request)) {}
        void Log() const override {}

        Ref<LoadRequest> Request;
    };

    explicit LoadRequest(std::string assetName) : AssetName(std::move(assetName)) {}

    /// True when this call cancelled it.
    bool OnCancel();
    bool Finished() const { return finished; }
    /// Takes one caller's entry out, and tells it so. False once finished or when it is not there.
    bool RemoveEntry(ILoadEntry& entry);

    const std::string AssetName;

private:
    friend class AssetBundleManager;

    void Fail();
    void Finish(const std::function<void(ILoadEntry&)>& report);

    Shared<Engine::AssetBundle> assetBundle;
    Shared<Engine::AssetLoad> request;
    std::vector<Shared<ILoadEntry>> loadEntryList;
    bool finished = false;
};

/// The handle that `LoadAsset` gives a caller: it hands the loaded object on as the type the caller asked for. The
/// type is kept as a value, since the asset manager asks for loads through a virtual call.
class AssetBundleManager::LoadEntry : public ILoadEntry {
public:
    LoadEntry(Ref<LoadRequest> request, const std::type_info& type,
              DefaultAsynchronousOperationOf<Shared<Engine::Object>> operation)
        : Request(std::move(request)), Operation(std::move(operation)), type(type) {}

    /// A scene object stands for its component of the asked type.
    void OnComplete(const Shared<Engine::Object>& loaded) override;
    void OnFailed(const Shared<IError>& error) override { Operation.OnFailed(error); }
    void OnException(std::exception_ptr exception) override { Operation.OnException(exception); }
    void OnCancel() override { Operation.OnCancel(); }
    /// Takes this caller out; the request goes on loading for the others.
    bool Cancel() override;

    Ref<LoadRequest> Request;
    DefaultAsynchronousOperationOf<Shared<Engine::Object>> Operation;

private:
    const std::type_info& type;
};

/// Fetches over the web into the engine's bundle cache: the bundle is at the base URL + "/" + its name.
class AssetBundleManager::DefaultDownloader : public IDownloader, public IDebugLogType {
public:
    DefaultDownloader();
    /// For a cache of the test's own.
    explicit DefaultDownloader(Shared<Engine::BundleCache> cache) : cache(std::move(cache)) {}

    bool Ready() const override { return cache->Ready(); }
    Shared<IHandle> Download(const std::string& baseUrl, const std::string& assetBundleName, const std::string& hash,
                             BundleOperation operation) override;
    Shared<IHandle> Download(const std::string& baseUrl, const std::string& assetBundleName, uint32_t crc,
                             BundleOperation operation) override;
    void Update() override;

    class Entry;

private:
    std::string UrlOf(const std::string& baseUrl, const std::string& assetBundleName) const;
    Shared<IHandle> Add(const std::string& url, Shared<Engine::BundleDownload> www, BundleOperation operation);

    Shared<Engine::BundleCache> cache;
    OrderedMap<std::string, Shared<Entry>> downloadMap;
    std::vector<std::string> updateList;
};

class AssetBundleManager::DefaultDownloader::Entry : public Tracked, public IHandle {
public:
    /// Carried, never printed.
    class Error : public IError {
    public:
        explicit Error(Shared<Engine::BundleDownload> www) : www(std::move(www)) {}
        void Log() const override {}

        Shared<Engine::BundleDownload> www;
    };

    Entry(DefaultDownloader& downloader, std::string url, BundleOperation operation, Shared<Engine::BundleDownload> www)
        : downloader(&downloader), url(std::move(url)), operation(std::move(operation)), www(std::move(www)) {}

    /// True when done.
    bool Update();
    bool Cancel() override;

private:
    DefaultDownloader* downloader;
    std::string url;
    BundleOperation operation;
    Shared<Engine::BundleDownload> www;
};

}
