#include "framework/content/audio/audio_source_handle.h"

#include "base/reflection.h"
#include "engine/audio/audio_source.h"
#include "framework/content/assets/asset_cache.h"
#include "framework/content/assets/asset_manager.h"
#include "framework/foundation/reflection/type_helper.h"

REGISTER_TYPE(Zelvoran::AudioSourceHandle);

namespace Zelvoran::AudioManagement {

void AudioSourceHandle::Describe(Reflect<AudioSourceHandle>& type) {
    type.Field("properties", &AudioSourceHandle::properties);
}

Ref<Engine::AudioSource> AudioSourceHandle::AcquireAudioSource(const Ref<GameObject>& parent) {
    return parent->GetOrAddComponent<Engine::AudioSource>();
}

Shared<AudioSourceHandle> AudioSourceHandle::Create(AssetManager& assetManager, const AudioClipProperties& properties,
                                                    const Ref<GameObject>& parent, float delay, bool playOnLoad) {
    const Shared<AudioSourceHandle> handle = Engine::CreateAsset<AudioSourceHandle>();
    handle->SetName(properties.clipName);
    handle->properties = properties;
    const Ref<AudioSourceHandle> weak = handle.Get();
    DefaultAsynchronousOperationOf<Shared<Engine::AudioClip>> operation(
        handle.Get(), [weak, parent, delay, playOnLoad](Shared<Engine::AudioClip> clip) {
            weak->OnClipArrived(clip, parent, delay, playOnLoad, &AudioSourceHandle::AcquireAudioSource);
        });
    operation.exceptionAction.Add(handle.Get(), Action<std::exception_ptr>([](std::exception_ptr) {}));
    operation.cancelAction.Add(handle.Get(), Action<>([weak] { weak->Cancel(); }));
    assetManager.LoadAsset<Engine::AudioClip>(properties.clipName, operation);
    return handle;
}

Shared<AudioSourceHandle> AudioSourceHandle::Create(const AssetManagement::IAssetCacheQuerying& assetCacheQuerying,
                                                    const AudioClipProperties& properties,
                                                    const Ref<GameObject>& parent, float delay, bool playOnLoad) {
    const Shared<AudioSourceHandle> handle = Engine::CreateAsset<AudioSourceHandle>();
    handle->SetName(properties.clipName);
    handle->properties = properties;
    const Shared<Engine::AudioClip> clip = assetCacheQuerying.GetAsset<Engine::AudioClip>(properties.clipName);
    handle->OnClipArrived(clip, parent, delay, playOnLoad, &AudioSourceHandle::AcquireAudioSource);
    return handle;
}

void AudioSourceHandle::OnClipArrived(const Shared<Engine::AudioClip>& clip, const Ref<GameObject>& parent, float delay,
                                      bool playOnLoad, const AcquireAudioSourceDelegate<Ref<GameObject>>& acquire) {
    if (!parent) return;
    audioSource = acquire(parent);
    audioSource->SetClip(clip);
    audioSource->SetPlayOnWake(properties.playOnAwake);
    audioSource->SetLoop(properties.looped);
    audioSource->SetSpatialBlend(properties.spatialBlend);
    audioSource->SetVolume(properties.volume);
    audioSource->SetOutputGroup(properties.audioMixerGroup);
    if (playOnLoad && !cancelledWhileLoading) Play(delay);
}

void AudioSourceHandle::Play(float delay) {
    if (!audioSource) return;
    audioSource->PlayDelayed(delay);
    if (!IsRegisteredForUpdate(UpdateType::Update)) RegisterForUpdate(UpdateType::Update);
}

bool AudioSourceHandle::IsPlaying() const { return audioSource && audioSource->IsPlaying(); }

UpdateState AudioSourceHandle::OnUpdate() {
    const Shared<IAudioHandle> self(this);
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
    if (IsRegisteredForUpdate(UpdateType::Update)) UnregisterForUpdate(UpdateType::Update);
    onCancel(self);
    return true;
}

void AudioSourceHandle::Dispose() {
    Cancel();
    VantorScriptableObject::Dispose();
}

std::string AudioSourceHandle::ToString() const { return Helper::TypeHelper::GetDebugString(*this); }

}
