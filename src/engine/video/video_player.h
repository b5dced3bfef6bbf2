#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/stepped_component.h"
#include "engine/video/video_clip.h"

namespace Platform {
class HttpTransfer;
}

namespace Engine {

class RawImage;
class TheoraFilm;

/// Plays a film, from a clip or from an address, into a texture, on unscaled time. When both are set, the one set
/// last is played; an authored clip goes before an authored address.
class VideoPlayer : public SteppedComponent {
public:
    static void Describe(Reflect<VideoPlayer>& type);
    VideoPlayer();
    ~VideoPlayer() override;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// Raised at the end of the film, also at each loop.
    Event<VideoPlayer&> LoopPointReached;
    /// Raised once the film has been read and its first picture is in the texture.
    Event<VideoPlayer&> PrepareCompleted;

    /// From the start, once the film has been read. Does nothing without a film, or while not active and enabled.
    void Play();
    /// Back to the start; the texture keeps the last picture.
    void Stop();
    bool IsPlaying() const { return isPlaying; }
    bool IsPrepared() const { return film != nullptr; }

    const Shared<VideoClip>& Clip() const { return clip; }
    /// Another film stops the player.
    void SetClip(const Shared<VideoClip>& value);
    const std::string& Url() const { return url; }
    void SetUrl(const std::string& value);
    bool IsLooping() const { return isLooping; }
    void SetLooping(bool value) { isLooping = value; }
    /// Made at the first preparation unless authored.
    const Shared<Texture>& TargetTexture() const { return targetTexture; }

    /// Seconds into the film.
    double Time() const { return position; }

private:
    void Step() override;
    void Forget();
    bool Streams() const { return !url.empty() && (prefersUrl || !clip); }
    void Prepare(std::string_view bytes, const std::string& name);
    /// The picture that belongs at `position`.
    void ShowFrame(int frame);

    Shared<VideoClip> clip;
    std::string url;
    bool isLooping = false;
    bool playOnAwake = true;
    /// Whether the address was set after the clip.
    bool prefersUrl = false;
    Shared<Texture> targetTexture;
    Ref<RawImage> targetImage;

    bool isPlaying = false;
    bool announcesPrepared = false;
    std::unique_ptr<TheoraFilm> film;
    Picture picture;
    /// Of the picture in the texture; -1 for none yet.
    int shownFrame = -1;
    double position = 0;
    double lastStepTime = 0;
    Shared<Platform::HttpTransfer> transfer;
    /// Tells a stale answer from the one awaited.
    uint64_t loadNumber = 0;
};

}
