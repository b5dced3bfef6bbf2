/*
 * Fetches a picture from an address into the texture of a raw image, by way of a disk cache when a
 * folder is assigned. SetUrl waits for the cache file if there is one to use, Download sends the
 * request, and OnDownloaded decodes the answer, settles the file and sets the texture. Cancel
 * drops the wait, the transfer and the file together, and moves the request number on so that late
 * answers are ignored.
 */
#include "framework/ui/binding/nodes/image_url_node.h"

#include "base/reflection.h"
#include "engine/render/texture.h"
#include "framework/foundation/helper/filename_helper.h"
#include "framework/foundation/helper/holding_helpers.h"
#include "framework/ui/binding/ui_manager.h"
#include "platform/http.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(UiDataStorageNodeImageUrl);

void UiDataStorageNodeImageUrl::Describe(Reflect<UiDataStorageNodeImageUrl>& type) {
    type.Field("imageUrl", &UiDataStorageNodeImageUrl::imageUrl);
    type.Field("cacheFolder", &UiDataStorageNodeImageUrl::cacheFolder);
}

Cache::CacheManager& UiDataStorageNodeImageUrl::GetCacheManager() const { return *GetManager()->GetCacheManager(); }

void UiDataStorageNodeImageUrl::SetUrl(const std::string& address) {
    // The address stays assigned after a failed download too, so loading the same one again takes
    // an Unset first.
    if (imageUrl.Assigned() && imageUrl.Value() == address) return;
    imageUrl.SetValue(address);
    Cancel();
    if (!cacheFolder.Assigned()) return Download(address, false);
    handle = GetCacheManager().GetPath(cacheFolder.Value(), address,
                                       Bind(this, [this, address](Shared<Cache::CacheManager::IFilePath> granted) {
                                           OnFileGranted(address, std::move(granted));
                                       }));
}

void UiDataStorageNodeImageUrl::OnFileGranted(const std::string& address,
                                              Shared<Cache::CacheManager::IFilePath> granted) {
    handle = nullptr;
    file = std::move(granted);
    // A file already on disk is read through the same download path by its file address, and is
    // not written again. A missing one is fetched from the web while the file stays held for
    // writing.
    if (file->Exists()) {
        Download(Helper::FilenameHelper::GetFileUrl(file->Path()), false);
    } else {
        Download(address, true);
    }
}

void UiDataStorageNodeImageUrl::Download(const std::string& address, bool writesFile) {
    // The number is captured by value. If a request was sent under 3 and Cancel has since made it
    // 4, its answer no longer matches and is dropped.
    const auto receive = [this, writesFile, request = requestNumber](const Platform::HttpResponse& response) {
        if (request == requestNumber) OnDownloaded(response, writesFile);
    };
    transfer = Engine::Service<Platform::Http>().Send({.url = address}, Bind(this, receive));
}

void UiDataStorageNodeImageUrl::OnDownloaded(const Platform::HttpResponse& response, bool writesFile) {
    transfer = nullptr;
    Shared<Engine::Texture> picture;
    if (response.Succeeded()) {
        CatchAndReport("Picture download", [&] { picture = Engine::Texture::Decode(response.body, identifier); });
    }
    // The file is let go on every path, but written only when the body came from the web and could
    // be decoded, so a broken picture does not enter the cache.
    if (const auto held = std::exchange(file, nullptr)) {
        if (picture && writesFile) {
            held->WriteAndDispose(BytesOf(response.body));
        } else {
            held->Dispose();
        }
    }
    if (picture) texture.SetValue(picture);
}

void UiDataStorageNodeImageUrl::Cancel() {
    // Raised first, so that an answer delivered during the abort already counts as old.
    ++requestNumber;
    Helper::HandleHelper::CancelAndMakeDefault(handle);
    if (const auto running = std::exchange(transfer, nullptr)) running->Abort();
    if (const auto held = std::exchange(file, nullptr)) held->Dispose();
}

void UiDataStorageNodeImageUrl::Unset() {
    Cancel();
    texture.Unset();
    imageUrl.Unset();
}

void UiDataStorageNodeImageUrl::OnShutdown() {
    Cancel();
    UiDataStorageNodeRawImage::OnShutdown();
}

}
