/*
 * Ties one clip to an audio source on a scene object and tells listeners how the sound ended. The
 * Create overloads lead either to CreateCached, which has the clip at once, or to CreateLoading,
 * which gets it in a callback from the asset manager. Both pass it to OnClipArrived, which
 * acquires the source and applies the properties. Play then starts the source and registers for
 * updates, and OnUpdate polls it until it stops. As long as audioSource is null, Play does nothing
 * and Cancel only leaves a flag for the clip's arrival.
 */
#include "framework/content/audio/audio_source_handle.h"

#include "base/reflection.h"
#include "engine/audio/audio_source.h"
#include "framework/content/assets/asset_cache.h"
#include "framework/content/assets/asset_manager.h"
#include "framework/core/hierarchy/component_locator.h"
#include "framework/foundation/reflection/type_helper.h"

REGISTER_TYPE(Zelvoran::AudioSourceHandle);

namespace Zelvoran::AudioManagement {

void AudioSourceHandle::Describe(Reflect<AudioSourceHandle>& type) {
    type.Field("properties", &AudioSourceHandle::properties);
}

Ref<Engine::AudioSource> AudioSourceHandle::AcquireAudioSource(const Ref<GameObject>& parent) {
    return parent->GetOrAddComponent<Engine::AudioSource>();
}

Ref<Engine::AudioSource> AudioSourceHandle::AcquireAudioSource(const Ref<Hierarchy::IComponentLocator>& parent) {
    return parent->AcquireComponent<Engine::AudioSource>();
}

// TParent is a scene object or a component locator. Keeping it as a type parameter lets the
// compiler pick the matching AcquireAudioSource overload.
template <class TParent>
Shared<AudioSourceHandle> AudioSourceHandle::CreateLoading(AssetManager& assetManager,
                                                           const AudioClipProperties& properties, const TParent& parent,
                                                           float delay, bool playOnLoad) {
    const Shared<AudioSourceHandle> handle = Engine::CreateAsset<AudioSourceHandle>();
    handle->SetName(properties.clipName);
    handle->properties = properties;
    // The callbacks capture this reference instead of the shared one, so that a pending load does
    // not keep the handle alive.
    const Ref<AudioSourceHandle> weak = handle.Get();
    DefaultAsynchronousOperationOf<Shared<Engine::AudioClip>> operation(
        handle.Get(), [weak, parent, delay, playOnLoad](Shared<Engine::AudioClip> clip) {
            // AcquireAudioSource is overloaded, so its bare name cannot initialise a
            // std::function; the lambda settles the overload by its parameter type.
            const AcquireAudioSourceDelegate<TParent> acquire = [](const TParent& each) {
                return AcquireAudioSource(each);
            };
            weak->OnClipArrived(clip, parent, delay, playOnLoad, acquire);
        });
    operation.exceptionAction.Add(handle.Get(), Action<std::exception_ptr>([](std::exception_ptr) {}));
    // A load that is cancelled before the clip arrives ends like a direct Cancel, so listeners
    // hear onCancel.
    operation.cancelAction.Add(handle.Get(), Action<>([weak] { weak->Cancel(); }));
    assetManager.LoadAsset<Engine::AudioClip>(properties.clipName, operation);
    return handle;
}

template <class TParent>
Shared<AudioSourceHandle> AudioSourceHandle::CreateCached(
    const AssetManagement::IAssetCacheQuerying& assetCacheQuerying, const AudioClipProperties& properties,
    const TParent& parent, float delay, bool playOnLoad) {
    const Shared<AudioSourceHandle> handle = Engine::CreateAsset<AudioSourceHandle>();
    handle->SetName(properties.clipName);
    handle->properties = properties;
    const Shared<Engine::AudioClip> clip = assetCacheQuerying.GetAsset<Engine::AudioClip>(properties.clipName);
    const AcquireAudioSourceDelegate<TParent> acquire = [](const TParent& each) { return AcquireAudioSource(each); };
    // This runs before the handle is returned, so with playOnLoad the sound has been started
    // before the caller can add a listener.
    handle->OnClipArrived(clip, parent, delay, playOnLoad, acquire);
    return handle;
}

Shared<AudioSourceHandle> AudioSourceHandle::Create(AssetManager& assetManager, const AudioClipProperties& properties,
                                                    const Ref<GameObject>& parent, float delay, bool playOnLoad) {
    return CreateLoading(assetManager, properties, parent, delay, playOnLoad);
}

Shared<AudioSourceHandle> AudioSourceHandle::Create(const AssetManagement::IAssetCacheQuerying& assetCacheQuerying,
                                                    const AudioClipProperties& properties,
                                                    const Ref<GameObject>& parent, float delay, bool playOnLoad) {
    return CreateCached(assetCacheQuerying, properties, parent, delay, playOnLoad);
}

Shared<AudioSourceHandle> AudioSourceHandle::Create(AssetManager& assetManager, const AudioClipProperties& properties,
                                                    const Ref<Hierarchy::IComponentLocator>& parent, float delay,
                                                    bool playOnLoad) {
    return CreateLoading(assetManager, properties, parent, delay, playOnLoad);
}

Shared<AudioSourceHandle> AudioSourceHandle::Create(const AssetManagement::IAssetCacheQuerying& assetCacheQuerying,
                                                    const AudioClipProperties& properties,
                                                    const Ref<Hierarchy::IComponentLocator>& parent, float delay,
                                                    bool playOnLoad) {
    return CreateCached(assetCacheQuerying, properties, parent, delay, playOnLoad);
}

template <class TParent>
void AudioSourceHandle::OnClipArrived(const Shared<Engine::AudioClip>& clip, const TParent& parent, float delay,
                                      bool playOnLoad, const AcquireAudioSourceDelegate<TParent>& acquire) {
    // The parent can disappear while the clip loads. The source then stays null, later Play calls
    // do nothing, and no event is raised here.
    if (!parent) return;
    audioSource = acquire(parent);
    audioSource->SetClip(clip);
    audioSource->SetPlayOnWake(properties.playOnAwake);
    audioSource->SetLoop(properties.looped);
    audioSource->SetSpatialBlend(properties.spatialBlend);
    audioSource->SetVolume(properties.volume);
    audioSource->SetOutputGroup(properties.audioMixerGroup);
    // Comes last, so the sound starts with its clip and settings in place. A cancel during loading
    // suppresses only this automatic start: the source is set up all the same, and a later call to
    // Play works.
    if (playOnLoad && !cancelledWhileLoading) Play(delay);
}

void AudioSourceHandle::Play(float delay) {
    if (!audioSource) return;
    audioSource->PlayDelayed(delay);
    // OnUpdate is what notices the end of the sound, so a playing handle has to be registered. The
    // check avoids a second registration when Play is called again during a sound.
    if (!IsRegisteredForUpdate(UpdateType::Update)) RegisterForUpdate(UpdateType::Update);
}

bool AudioSourceHandle::IsPlaying() const { return audioSource && audioSource->IsPlaying(); }

UpdateState AudioSourceHandle::OnUpdate() {
    // Holds a reference while the listeners run, so the handle survives a listener that drops the
    // last other one.
    const Shared<IAudioHandle> self(this);
    // A source that was set by Play and is now null has been destroyed, which counts as a
    // cancellation; one that still exists but is silent has finished.
    if (!audioSource) {
        onCancel(self);
    } else if (audioSource->IsPlaying()) {
        return UpdateState::Updating;
    } else {
        onComplete(self);
    }
    return UpdateState::Finished;
}

bool AudioSourceHandle::Cancel() {
    const Shared<IAudioHandle> self(this);
    if (audioSource) {
        audioSource->Stop();
        if (properties.releaseClipOnCancel) audioSource->SetClip(nullptr);
    } else {
        cancelledWhileLoading = true;
    }
    // Unregisters before reporting. Otherwise the next OnUpdate would find the stopped source and
    // raise onComplete as well, and a listener that calls Play again would lose its new
    // registration.
    if (IsRegisteredForUpdate(UpdateType::Update)) UnregisterForUpdate(UpdateType::Update);
    onCancel(self);
    return true;
}

void AudioSourceHandle::Dispose() {
    // Raises onCancel even when the sound has already completed, and does so before the base class
    // is disposed.
    Cancel();
    VantorScriptableObject::Dispose();
}

std::string AudioSourceHandle::ToString() const { return Helper::TypeHelper::GetDebugString(*this); }

}
