#pragma once

#include "framework/content/cache/cache_manager.h"
#include "framework/ui/binding/nodes/image_nodes.h"

namespace Platform {
struct HttpResponse;
class HttpTransfer;
}

namespace Zelvoran::Ui {

/// A picture from a web address, kept on disk when `cacheFolder` is assigned. A failed download changes nothing.
class UiDataStorageNodeImageUrl : public UiDataStorageNodeRawImage {
public:
    static void Describe(Reflect<UiDataStorageNodeImageUrl>& type);

    StringValue imageUrl;
    StringValue cacheFolder;

    /// Replaces any earlier request.
    void SetUrl(const std::string& address);
    void Cancel();
    void Unset();
    Cache::CacheManager& GetCacheManager() const;

    void OnShutdown() override;

private:
    void OnFileGranted(const std::string& address, Shared<Cache::CacheManager::IFilePath> granted);
    void Download(const std::string& address, bool writesFile);
    void OnDownloaded(const Platform::HttpResponse& response, bool writesFile);

    /// The wait for a cache file that somebody else holds.
    Shared<IHandle> handle;
    Shared<Cache::CacheManager::IFilePath> file;
    Shared<Platform::HttpTransfer> transfer;
    /// Tells the answer to the present request from those to cancelled ones.
    int requestNumber = 0;
};

}
