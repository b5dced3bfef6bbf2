// The populator of films.

#pragma once

#include "engine/video/video_player.h"
#include "framework/content/cache/cache_url.h"
#include "framework/ui/binding/nodes/image_nodes.h"
#include "framework/ui/populators/ui_populator.h"
#include "platform/http.h"

namespace Zelvoran::Ui {

using Cache::CacheUrl;

using Engine::VideoClip;

using Engine::VideoPlayer;

/// Plays what the node names: a clip, an address that the player streams, or a cache address whose file is fetched
/// once and then played from disk. Only changes are acted on, so the player starts with what it was authored with.
class UiVideoPlayerPopulator : public UiPopulatorOf<UiDataStorageNodeVideoPlayer> {
public:
    static void Describe(Reflect<UiVideoPlayerPopulator>& type) {
        type.Field("videoPlayer", &UiVideoPlayerPopulator::videoPlayer);
        DescribeNode(type, "videoPlayerData");
    }

    void OnAfterLoad() override {
        if (!videoPlayer) videoPlayer = GetComponent<VideoPlayer>();
    }
    void Refresh() override {}

    /// Stops a running download and forgets it.
    void AbortCache() {
        if (const auto running = std::exchange(webRequest, nullptr)) running->Abort();
    }

private:
    bool Setup() override { return videoPlayer && UiPopulatorOf::Setup(); }
    void Initialise() override;
    void Shutdown() override;
    bool UseObservers() const override { return true; }
    void RegisterObservers() override;
    void UnregisterObservers() override;

    void OnEndReached(VideoPlayer&) { data->OnVideoEndReached(); }
    void OnPrepareCompleted(VideoPlayer&) { data->OnVideoClipReady(); }

    void OnVideoClipChanged(const Shared<VideoClip>&, const Shared<VideoClip>& value);
    void OnUrlChanged(const std::string&, const std::string& value);
    void OnCacheUrlChanged(const Shared<CacheUrl>&, const Shared<CacheUrl>& value);

    void PlayCached(const CacheUrl& file) {
        videoPlayer->SetUrl(file.FileUrl());
        videoPlayer->Play();
    }

    /// The body goes straight to the unfinished file, which is moved into place only after a whole, successful answer.
    /// A failure, an abort among them, plays nothing and is not reported; the next attempt starts over.
    void Download(const Shared<CacheUrl>& file);

    Ref<VideoPlayer> videoPlayer;
    ElementValue<std::string> url;
    ElementValue<Shared<CacheUrl>> cacheUrl;
    ElementValue<Shared<VideoClip>> videoClip;
    /// The download in progress, if any.
    Shared<Platform::HttpTransfer> webRequest;
};

}
