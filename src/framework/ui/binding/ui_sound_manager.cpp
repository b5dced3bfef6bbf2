/*
 * Plays clips on a pool of audio sources that grows only when every source is busy. `Play` finds a
 * clip, makes sure something can hear it, takes a source and returns a handle to the sound.
 * `audioSourceMap` ties each source to its latest handle, and through it the manager changes
 * volume or mixer group and stops everything. `ButtonSoundTrigger` turns a button's clicks into
 * calls to `Play`, reaching the manager through the current event system.
 */
#include "framework/ui/binding/ui_sound_manager.h"

#include "base/reflection.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "framework/ui/binding/ui_manager_reference.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(UiSoundManager);
REGISTER_TYPE(ButtonSoundTrigger);

UiSoundManager::Sound::Sound(UiSoundManager& ownerManager, Engine::AudioSource& audioSource,
                             const Shared<Engine::AudioClip>& clip)
    : manager(ownerManager), source(audioSource) {
    source->SetSpatialBlend(0);
    source->SetPlayOnWake(false);
    source->SetClip(clip);
    source->Play();
}

void UiSoundManager::Sound::Stop() {
    // Letting go of the source first makes a second call harmless. The source itself stays in the
    // manager's map, ready for reuse.
    if (const auto stopped = std::exchange(source, nullptr)) stopped->Stop();
}

bool UiSoundManager::Sound::Playing() const { return source && source->IsPlaying(); }

void UiSoundManager::Sound::SetVolume(float value) {
    // Kept without the manager's share, so that `Volume` returns what was asked for: 0.5 under a
    // manager volume of 0.8 is stored as 0.5 and played at 0.4.
    volume = value;
    if (source) source->SetVolume(volume * manager->Volume());
}

void UiSoundManager::ButtonSoundData::Describe(Reflect<ButtonSoundData>& type) {
    type.Field("sound", &ButtonSoundData::sound);
    type.Field("clip", &ButtonSoundData::clip);
}

void UiSoundManager::Describe(Reflect<UiSoundManager>& type) {
    type.Field("buttonSoundList", &UiSoundManager::buttonSoundList);
    type.Field("volume", &UiSoundManager::volume);
}

void UiSoundManager::OnInitialise() {
    Manager::OnInitialise();
    for (const ButtonSoundData& entry : buttonSoundList) {
        // Entries without a clip are left out. If a sound is listed twice, the later clip wins.
        if (entry.clip) buttonClipMap.Set(entry.sound, entry.clip);
    }
    Engine::Scene::WillWake().Add(this, &UiSoundManager::OnSceneLoaded);
}

void UiSoundManager::OnShutdown() {
    // Detaches the handles before their sources are destroyed, because callers may still hold
    // them.
    StopAll();
    for (const auto& [source, sound] : audioSourceMap) Engine::Destroy(source);
    audioSourceMap.Clear();
    // The event belongs to no instance and outlives this manager, so it must not keep a handler to
    // it.
    Engine::Scene::WillWake().RemoveAll(this);
    Manager::OnShutdown();
}

Shared<UiSoundManager::ISound> UiSoundManager::Play(ButtonSound buttonSound, float soundVolume) {
    const Shared<Engine::AudioClip> clip = buttonClipMap.GetOr(buttonSound);
    // A sound with no clip gets a silent handle, which callers can use like any other.
    if (!clip) return MakeShared<Sound>();
    return Play(clip, soundVolume);
}

Shared<UiSoundManager::ISound> UiSoundManager::Play(const Shared<Engine::AudioClip>& audioClip, float soundVolume) {
    if (!playsSounds) return MakeShared<Sound>();
    EnsureListener();
    const Ref<Engine::AudioSource> source = TakeSource();
    source->SetOutputGroup(outputAudioMixerGroup);
    // Replaces the handle of a reused source, or enters a new source into the pool.
    const Shared<Sound> sound = audioSourceMap.Set(source, MakeShared<Sound>(*this, *source, audioClip));
    // Needed even at full volume, since a reused source still has the volume of its last sound.
    sound->SetVolume(soundVolume);
    return sound;
}

Ref<Engine::AudioSource> UiSoundManager::TakeSource() {
    for (const auto& [source, sound] : audioSourceMap) {
        if (source->IsPlaying()) continue;
        // Cuts the old handle off from the source, or its holder could stop or change the next
        // sound.
        sound->Stop();
        return source;
    }
    // With three sources all playing, this makes the fourth; `Play` then adds it to the map.
    return GetGameObject().AddComponent<Engine::AudioSource>();
}

void UiSoundManager::EnsureListener() {
    // The remembered listener serves until it goes or is disabled; then any enabled one is
    // preferred to adding another.
    if (audioListener && audioListener->Enabled()) return;
    for (const Ref<Engine::AudioListener>& listener : Engine::FindComponents<Engine::AudioListener>()) {
        if (!listener->Enabled()) continue;
        audioListener = listener;
        return;
    }
    // Remembered twice: `privateAudioListener` marks it as the manager's own, to be removed when a
    // scene loads.
    audioListener = privateAudioListener = GetGameObject().AddComponent<Engine::AudioListener>();
}

void UiSoundManager::OnSceneLoaded(Engine::Scene&) {
    // At once, or a sound of this frame would find the doomed listener again.
    Engine::DestroyNow(std::exchange(privateAudioListener, nullptr));
    // Makes the next sound search again, so that a listener in the new scene is used.
    audioListener = nullptr;
}

void UiSoundManager::StopAll() {
    for (const auto& [source, sound] : audioSourceMap) sound->Stop();
}

void UiSoundManager::SetVolume(float value) {
    volume = value;
    // Looks idle but applies the new factor: a sound at 0.8 goes from 0.8 to 0.4 when the
    // manager's volume drops from 1 to 0.5.
    for (const auto& [source, sound] : audioSourceMap) sound->SetVolume(sound->Volume());
}

void UiSoundManager::SetButtonSound(ButtonSound buttonSound, const Shared<Engine::AudioClip>& audioClip) {
    // An empty clip silences this button sound, as `Play` then finds nothing to start.
    buttonClipMap.Set(buttonSound, audioClip);
}

void UiSoundManager::SetOutputAudioMixerGroup(const Shared<Engine::AudioMixerGroup>& audioMixerGroup) {
    outputAudioMixerGroup = audioMixerGroup;
    // Covers the sources that exist already; later ones get the group in `Play`.
    for (const auto& [source, sound] : audioSourceMap) source->SetOutputGroup(audioMixerGroup);
}

void ButtonSoundTrigger::Describe(Reflect<ButtonSoundTrigger>& type) {
    type.Field("button", &ButtonSoundTrigger::button).Expected();
    type.Field("buttonSound", &ButtonSoundTrigger::buttonSound);
}

void ButtonSoundTrigger::OnWake() { button->Clicked.Add(this, &ButtonSoundTrigger::OnClicked); }

void ButtonSoundTrigger::OnClicked() {
    if (const Ref<UiSoundManager> sounds = SoundManager()) sounds->Play(buttonSound, 1);
}

Ref<UiSoundManager> ButtonSoundTrigger::SoundManager() {
    const Ref<IUiManager> manager = ManagerReference()->GetUiManager();
    return manager ? manager->SoundManager() : nullptr;
}

Ref<UiManagerReference> ButtonSoundTrigger::ManagerReference() {
    if (!managerReference) {
        managerReference = Engine::EventSystem::Current()->GetGameObject().GetOrAddComponent<UiManagerReference>();
    }
    return managerReference;
}

}
