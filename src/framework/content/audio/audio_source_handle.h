#pragma once

#include "framework/content/audio/audio_clip_properties.h"
#include "framework/core/handle.h"
#include "framework/core/vantor_scriptable_object.h"

namespace Engine {
class AudioClip;
class AudioSource;
}

namespace Zelvoran {

class AssetManager;

namespace AssetManagement {
class IAssetCacheQuerying;
}

namespace Hierarchy {
class IComponentLocator;
}

namespace AudioManagement {

/// A sound that is loading, ready or playing.
class IAudioHandle : public IHandle {
public:
    using HandleEvent = Event<const Shared<IAudioHandle>&>;

    virtual HandleEvent& OnCancel() = 0;
    virtual HandleEvent& OnComplete() = 0;
    virtual void Play(float delay) = 0;
    virtual bool IsPlaying() const = 0;
};

/// Plays one clip on a source of a scene object. It reports once the source stops: completion when the sound ended,
/// cancellation when it was cancelled or its object destroyed.
class AudioSourceHandle : public VantorScriptableObject, public IAudioHandle {
public:
    static void Describe(Reflect<AudioSourceHandle>& type);

    /// Finds the audio source to play on; a scene object gets one when it has none.
    template <class TParent>
    using AcquireAudioSourceDelegate = std::function<Ref<Engine::AudioSource>(const TParent& parent)>;
    static Ref<Engine::AudioSource> AcquireAudioSource(const Ref<GameObject>& parent);
    /// The located object's source.
    static Ref<Engine::AudioSource> AcquireAudioSource(const Ref<Hierarchy::IComponentLocator>& parent);

    /// The clip comes from the asset manager, in a later frame. With `playOnLoad` it plays after `delay` once there.
    static Shared<AudioSourceHandle> Create(AssetManager& assetManager, const AudioClipProperties& properties,
                                            const Ref<GameObject>& parent, float delay, bool playOnLoad);
    /// The clip is taken from the cache at once, so with `playOnLoad` the sound starts within this call. Throws as
    /// the cache does for a clip it does not hold.
    static Shared<AudioSourceHandle> Create(const AssetManagement::IAssetCacheQuerying& assetCacheQuerying,
                                            const AudioClipProperties& properties, const Ref<GameObject>& parent,
                                            float delay, bool playOnLoad);
    /// The same two on a source that a locator hands out.
    static Shared<AudioSourceHandle> Create(AssetManager& assetManager, const AudioClipProperties& properties,
                                            const Ref<Hierarchy::IComponentLocator>& parent, float delay,
                                            bool playOnLoad);
    static Shared<AudioSourceHandle> Create(const AssetManagement::IAssetCacheQuerying& assetCacheQuerying,
                                            const AudioClipProperties& properties,
                                            const Ref<Hierarchy::IComponentLocator>& parent, float delay,
                                            bool playOnLoad);

    HandleEvent& OnCancel() override { return onCancel; }
    HandleEvent& OnComplete() override { return onComplete; }
    /// Ignored until the clip has arrived.
    void Play(float delay) override;
    bool IsPlaying() const override;
    /// Stops the sound and reports the cancellation, every time. A handle cancelled while its clip loads stays silent
    /// when the clip arrives.
    bool Cancel() override;
    void Dispose() override;
    std::string ToString() const override;

    const AudioClipProperties& Properties() const { return properties; }
    const Ref<Engine::AudioSource>& Source() const { return audioSource; }

protected:
    UpdateState OnUpdate() override;

private:
    template <class TParent>
    static Shared<AudioSourceHandle> CreateLoading(AssetManager& assetManager, const AudioClipProperties& properties,
                                                   const TParent& parent, float delay, bool playOnLoad);
    template <class TParent>
    static Shared<AudioSourceHandle> CreateCached(const AssetManagement::IAssetCacheQuerying& assetCacheQuerying,
                                                  const AudioClipProperties& properties, const TParent& parent,
                                                  float delay, bool playOnLoad);
    template <class TParent>
    void OnClipArrived(const Shared<Engine::AudioClip>& clip, const TParent& parent, float delay, bool playOnLoad,
                       const AcquireAudioSourceDelegate<TParent>& acquire);

    AudioClipProperties properties;
    HandleEvent onCancel;
    HandleEvent onComplete;
    Ref<Engine::AudioSource> audioSource;
    bool cancelledWhileLoading = false;
};

}

using AudioManagement::AudioSourceHandle;
using AudioManagement::IAudioHandle;

}
