// The populator of films. Only content names it.

#include "base/reflection.h"
#include "engine/scene/runtime.h"
#include "engine/video/video_player.h"
#include "framework/content/cache/cache_url.h"
#include "framework/ui/binding/all_nodes.h"
#include "framework/ui/populators/ui_populator.h"
#include "platform/http.h"

namespace Zelvoran::Ui {
namespace {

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
    void Initialise() override {
        url = {data->url, videoPlayer->Url()};
        cacheUrl = {data->cacheUrl, MakeShared<CacheUrl>(videoPlayer->Url())};
        videoClip = {data->videoClip, videoPlayer->Clip()};
        videoPlayer->LoopPointReached.Add(this, &UiVideoPlayerPopulator::OnEndReached);
        videoPlayer->PrepareCompleted.Add(this, &UiVideoPlayerPopulator::OnPrepareCompleted);
    }
    void Shutdown() override {
        // A player that went first took its events, and these handlers, with it.
        if (!videoPlayer) return;
        videoPlayer->PrepareCompleted.Remove(this, &UiVideoPlayerPopulator::OnPrepareCompleted);
        videoPlayer->LoopPointReached.Remove(this, &UiVideoPlayerPopulator::OnEndReached);
    }
    bool UseObservers() const override { return true; }
    void RegisterObservers() override {
        url.GetDataValue()->onChanged.Add(this, &UiVideoPlayerPopulator::OnUrlChanged);
        cacheUrl.GetDataValue()->onChanged.Add(this, &UiVideoPlayerPopulator::OnCacheUrlChanged);
        videoClip.GetDataValue()->onChanged.Add(this, &UiVideoPlayerPopulator::OnVideoClipChanged);
    }
    void UnregisterObservers() override {
        videoClip.GetDataValue()->onChanged.Remove(this, &UiVideoPlayerPopulator::OnVideoClipChanged);
        cacheUrl.GetDataValue()->onChanged.Remove(this, &UiVideoPlayerPopulator::OnCacheUrlChanged);
        url.GetDataValue()->onChanged.Remove(this, &UiVideoPlayerPopulator::OnUrlChanged);
    }

    void OnEndReached(VideoPlayer&) { data->OnVideoEndReached(); }
    void OnPrepareCompleted(VideoPlayer&) { data->OnVideoClipReady(); }

    void OnVideoClipChanged(const Shared<VideoClip>&, const Shared<VideoClip>& value) {
        AbortCache();
        videoPlayer->SetClip(value);
        if (value) videoPlayer->Play();
    }

    void OnUrlChanged(const std::string&, const std::string& value) {
        AbortCache();
        videoPlayer->SetUrl(value);
        if (!value.empty()) videoPlayer->Play();
    }

    void OnCacheUrlChanged(const Shared<CacheUrl>&, const Shared<CacheUrl>& value) {
        AbortCache();
        if (!CacheUrl::Valid(value)) return videoPlayer->Stop();
        if (value->Complete()) return PlayCached(*value);
        if (value->ClearIncomplete()) Download(value);
    }

    void PlayCached(const CacheUrl& file) {
        videoPlayer->SetUrl(file.FileUrl());
        videoPlayer->Play();
    }

    /// The body goes straight to the unfinished file, which is moved into place only after a whole, successful answer.
    /// A failure, an abort among them, plays nothing and is not reported; the next attempt starts over.
    void Download(const Shared<CacheUrl>& file) {
        const auto request = std::make_shared<Shared<Platform::HttpTransfer>>();
        const auto finished = [this, file, request](const Platform::HttpResponse& response) {
            if (response.Succeeded() && file->MarkComplete() && file->Complete()) PlayCached(*file);
            if (webRequest == *request) webRequest = nullptr;
        };
        *request = Engine::Service<Platform::Http>().Send({.url = file->Url(), .downloadPath = file->DownloadPath()},
                                                          Bind(this, finished));
        webRequest = *request;
    }

    Ref<VideoPlayer> videoPlayer;
    ElementValue<std::string> url;
    ElementValue<Shared<CacheUrl>> cacheUrl;
    ElementValue<Shared<VideoClip>> videoClip;
    /// The download in progress, if any.
    Shared<Platform::HttpTransfer> webRequest;
};

}

REGISTER_TYPE(UiVideoPlayerPopulator);

}
