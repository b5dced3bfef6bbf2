// The populator of films.

#include "framework/ui/populators/video_populators.h"

#include "base/reflection.h"
#include "engine/scene/runtime.h"

namespace Zelvoran::Ui {

// Each value is paired with what the player holds at this moment, which is the state that later
// changes are measured against. The player's events are hooked up here and taken off again in
// Shutdown.
void UiVideoPlayerPopulator::Initialise() {
    url = {data->url, videoPlayer->Url()};
    cacheUrl = {data->cacheUrl, MakeShared<CacheUrl>(videoPlayer->Url())};
    videoClip = {data->videoClip, videoPlayer->Clip()};
    videoPlayer->LoopPointReached.Add(this, &UiVideoPlayerPopulator::OnEndReached);
    videoPlayer->PrepareCompleted.Add(this, &UiVideoPlayerPopulator::OnPrepareCompleted);
}

void UiVideoPlayerPopulator::Shutdown() {
    // A player that went first took its events, and these handlers, with it.
    if (!videoPlayer) return;
    videoPlayer->PrepareCompleted.Remove(this, &UiVideoPlayerPopulator::OnPrepareCompleted);
    videoPlayer->LoopPointReached.Remove(this, &UiVideoPlayerPopulator::OnEndReached);
}

void UiVideoPlayerPopulator::RegisterObservers() {
    url.GetDataValue()->onChanged.Add(this, &UiVideoPlayerPopulator::OnUrlChanged);
    cacheUrl.GetDataValue()->onChanged.Add(this, &UiVideoPlayerPopulator::OnCacheUrlChanged);
    videoClip.GetDataValue()->onChanged.Add(this, &UiVideoPlayerPopulator::OnVideoClipChanged);
}

void UiVideoPlayerPopulator::UnregisterObservers() {
    videoClip.GetDataValue()->onChanged.Remove(this, &UiVideoPlayerPopulator::OnVideoClipChanged);
    cacheUrl.GetDataValue()->onChanged.Remove(this, &UiVideoPlayerPopulator::OnCacheUrlChanged);
    url.GetDataValue()->onChanged.Remove(this, &UiVideoPlayerPopulator::OnUrlChanged);
}

void UiVideoPlayerPopulator::OnVideoClipChanged(const Shared<VideoClip>&, const Shared<VideoClip>& value) {
    // A download left running would start its file over the new clip once it finished.
    AbortCache();
    videoPlayer->SetClip(value);
    // A null clip still replaces the old one, but nothing is started.
    if (value) videoPlayer->Play();
}

void UiVideoPlayerPopulator::OnUrlChanged(const std::string&, const std::string& value) {
    AbortCache();
    videoPlayer->SetUrl(value);
    if (!value.empty()) videoPlayer->Play();
}

void UiVideoPlayerPopulator::OnCacheUrlChanged(const Shared<CacheUrl>&, const Shared<CacheUrl>& value) {
    AbortCache();
    // The earlier download has been dropped by now, so an invalid address leaves the player
    // stopped with nothing pending.
    if (!CacheUrl::Valid(value)) return videoPlayer->Stop();
    if (value->Complete()) return PlayCached(*value);
    // Remains of an unfinished download have to go first; if they cannot be cleared, no request is
    // sent.
    if (value->ClearIncomplete()) Download(value);
}

void UiVideoPlayerPopulator::Download(const Shared<CacheUrl>& file) {
    // The callback has to know its own transfer, which exists only after Send returns. Both
    // therefore share this holder, which is filled in afterwards.
    const auto request = std::make_shared<Shared<Platform::HttpTransfer>>();
    const auto finished = [this, file, request](const Platform::HttpResponse& response) {
        // The file is played only if the answer succeeded, the file could be marked complete and
        // it then also reports itself complete.
        if (response.Succeeded() && file->MarkComplete() && file->Complete()) PlayCached(*file);
        // A newer download may have taken the place of this one, and its entry must stay so that
        // AbortCache can still reach it.
        if (webRequest == *request) webRequest = nullptr;
    };
    *request = Engine::Service<Platform::Http>().Send({.url = file->Url(), .downloadPath = file->DownloadPath()},
                                                      Bind(this, finished));
    webRequest = *request;
}

REGISTER_TYPE(UiVideoPlayerPopulator);

}
