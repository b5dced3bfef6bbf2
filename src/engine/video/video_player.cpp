/*
 * Shows in a texture the film picture that matches the time played. `Play` starts the steps and,
 * unless a film is loaded or on its way, fetches one from the clip or the address; `Prepare` opens
 * it, and `Step` advances the position and shows its frame. `Stop` keeps the film and a running
 * download for the next `Play`, while `Forget` drops both when the source changes. Events run
 * listeners in the middle of `Step`, so the state is checked again after them.
 */
#include "engine/video/video_player.h"

#include <cmath>

#include "base/reflection.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"
#include "engine/ui/raw_image.h"
#include "engine/video/theora_film.h"
#include "platform/http.h"

REGISTER_TYPE(Engine::VideoPlayer);

namespace Engine {

void VideoPlayer::Describe(Reflect<VideoPlayer>& type) {
    type.Field("clip", &VideoPlayer::clip);
    type.Field("url", &VideoPlayer::url);
    type.Field("isLooping", &VideoPlayer::isLooping);
    type.Field("playOnAwake", &VideoPlayer::playOnAwake);
    type.Field("targetTexture", &VideoPlayer::targetTexture);
    type.Field("targetImage", &VideoPlayer::targetImage);
    type.Method("Play", &VideoPlayer::Play);
    type.Method("Stop", &VideoPlayer::Stop);
}

VideoPlayer::VideoPlayer() : SteppedComponent(FramePhase::Animation) {}
VideoPlayer::~VideoPlayer() {
    if (transfer) transfer->Abort();
}

void VideoPlayer::OnEnable() {
    if (playOnAwake) Play();
}

void VideoPlayer::Play() {
    Stop();
    if ((!clip && url.empty()) || !Enabled() || !GetGameObject().ActiveInScene()) return;
    isPlaying = true;
    lastStepTime = Time::UnscaledNow();
    StartStepping();
    if (film || transfer) return;
    if (!Streams()) {
        Prepare(clip->Bytes(), clip->Path());
        return;
    }
    const std::string address = url;
    const uint64_t load = ++loadNumber;
    transfer = Service<Platform::Http>().Send(
        {.url = address}, Bind(this, [this, address, load](const auto& answer) {
            // An answer for a source since forgotten carries an older number and is dropped.
            if (load != loadNumber) return;
            transfer = nullptr;
            if (answer.Succeeded()) {
                Prepare(answer.body, address);
            } else {
                ReportCaught(
                    "Film download",
                    std::make_exception_ptr(IoError(
                        address + ": " + (answer.error.empty() ? std::to_string(answer.statusCode) : answer.error))));
                Stop();
            }
        }));
}

void VideoPlayer::Prepare(std::string_view bytes, const std::string& name) {
    CatchAndReport("Film", [&] { film = std::make_unique<TheoraFilm>(bytes, name); });
    if (!film) return Stop();
    shownFrame = -1;
    ShowFrame(0);
    // Announced by the next playing `Step`, so a listener added right after `Play` still hears it.
    announcesPrepared = true;
    lastStepTime = Time::UnscaledNow();
}

void VideoPlayer::Stop() {
    isPlaying = false;
    position = 0;
    StopStepping();
}

void VideoPlayer::Forget() {
    Stop();
    ++loadNumber;
    if (const auto running = std::exchange(transfer, nullptr)) running->Abort();
    film.reset();
    announcesPrepared = false;
}

void VideoPlayer::SetClip(const Shared<VideoClip>& value) {
    const bool streamed = Streams();
    const Shared<VideoClip> old = std::exchange(clip, value);
    if (value) prefersUrl = false;
    // Only a change of the source in use counts: a new clip behind a streamed address leaves the
    // film running.
    if (streamed != Streams() || (!streamed && old != clip)) Forget();
}

void VideoPlayer::SetUrl(const std::string& value) {
    const bool streamed = Streams();
    const std::string old = std::exchange(url, value);
    if (!value.empty()) prefersUrl = true;
    if (streamed != Streams() || (streamed && old != url)) Forget();
}

void VideoPlayer::ShowFrame(int frame) {
    if (frame < shownFrame) {
        film->Rewind();
        shownFrame = -1;
    }
    bool changed = false;
    // Skipped frames are decoded too, as later ones build on them, but only the last reaches the
    // texture.
    while (shownFrame < frame && film->Next(picture)) {
        ++shownFrame;
        changed = true;
    }
    if (!changed) return;
    if (!targetTexture) targetTexture = MakeShared<Texture>();
    targetTexture->SetPixels(picture);
    if (targetImage && targetImage->GetTexture() != targetTexture) targetImage->SetTexture(targetTexture);
}

void VideoPlayer::Step() {
    if (!isPlaying) return StopStepping();
    if (!film) return;
    if (std::exchange(announcesPrepared, false)) {
        // The time since loading does not count, so the film starts at its first picture.
        lastStepTime = Time::UnscaledNow();
        PrepareCompleted(*this);
        if (!isPlaying || !film) return;
    }
    position += Time::UnscaledNow() - std::exchange(lastStepTime, Time::UnscaledNow());
    const double length = film->FrameCount() / film->FramesPerSecond();
    if (position >= length) {
        // At 10.25 seconds a film of 10 goes on at 0.25. A length of 0 would make the remainder
        // NaN.
        if (isLooping && length > 0) {
            position = std::fmod(position, length);
        } else {
            ShowFrame(film->FrameCount() - 1);
            // Cleared before the event, so a listener may call `Play` and the new run goes on.
            isPlaying = false;
            StopStepping();
        }
        LoopPointReached(*this);
        if (!isPlaying || !film) return;
    }
    // Rounding may bring a position just below the length up to the frame count, hence the limit.
    ShowFrame(std::min(static_cast<int>(position * film->FramesPerSecond()), film->FrameCount() - 1));
}

}
