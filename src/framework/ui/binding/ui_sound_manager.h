#pragma once

#include <vector>

#include "framework/core/manager.h"
#include "framework/ui/binding/value_types.h"

namespace Engine {
class AudioClip;
class AudioListener;
class AudioMixerGroup;
class AudioSource;
class Button;
}

namespace Zelvoran::Ui {

class UiManagerReference;

/// Plays the short sounds of the interface, on two-dimensional sources that it reuses.
class UiSoundManager : public Manager {
public:
    static void Describe(Reflect<UiSoundManager>& type);

    using ButtonSound = Ui::ButtonSound;

    struct ButtonSoundData {
        static void Describe(Reflect<ButtonSoundData>& type);

        ButtonSound sound = ButtonSound::None;
        Shared<Engine::AudioClip> clip;
    };

    /// A sound that was asked for. Once it is stopped or its source is reused, its operations do nothing.
    class ISound {
    public:
        virtual ~ISound() = default;

        virtual void Stop() = 0;
        virtual bool Playing() const = 0;
        virtual float Volume() const = 0;
        virtual void SetVolume(float value) = 0;
    };

    /// A clip started on a source of the pool, until it is stopped or the source is taken for another.
    class Sound : public ISound {
    public:
        /// One that never plays.
        Sound() = default;
        /// Starts the clip, flat on the screen.
        Sound(UiSoundManager& ownerManager, Engine::AudioSource& audioSource, const Shared<Engine::AudioClip>& clip);

        void Stop() override;
        bool Playing() const override;
        float Volume() const override { return volume; }
        void SetVolume(float value) override;
        Ref<UiSoundManager> GetManager() const { return manager; }

    private:
        Ref<UiSoundManager> manager;
        Ref<Engine::AudioSource> source;
        float volume = 1;
    };

    /// The result is never empty, even when nothing plays.
    Shared<ISound> Play(ButtonSound buttonSound, float soundVolume = 1);
    Shared<ISound> Play(const Shared<Engine::AudioClip>& audioClip, float soundVolume = 1);
    void StopAll();

    /// Multiplies the volume of every sound.
    float Volume() const { return volume; }
    void SetVolume(float value);
    /// Whether new sounds play. These hide the component's switch, which has no effect on a manager.
    bool Enabled() const { return playsSounds; }
    void SetEnabled(bool value) { playsSounds = value; }
    void SetButtonSound(ButtonSound buttonSound, const Shared<Engine::AudioClip>& audioClip);
    void SetOutputAudioMixerGroup(const Shared<Engine::AudioMixerGroup>& audioMixerGroup);

protected:
    void OnInitialise() override;
    void OnShutdown() override;

private:
    void EnsureListener();
    void OnSceneLoaded(Engine::Scene& scene);
    Ref<Engine::AudioSource> TakeSource();

    std::vector<ButtonSoundData> buttonSoundList;
    float volume = 1;
    bool playsSounds = true;
    Ref<Engine::AudioListener> audioListener;
    Ref<Engine::AudioListener> privateAudioListener;
    Shared<Engine::AudioMixerGroup> outputAudioMixerGroup;
    /// Every source, with the sound that was last started on it.
    OrderedMap<Ref<Engine::AudioSource>, Shared<Sound>> audioSourceMap;
    OrderedMap<ButtonSound, Shared<Engine::AudioClip>> buttonClipMap;
};

/// Gives a sound to an engine button that has no node. It is silent unless some manager is an `IUiManager`.
class ButtonSoundTrigger : public Engine::Component {
public:
    static void Describe(Reflect<ButtonSoundTrigger>& type);

    Ref<UiSoundManager> SoundManager();
    /// The one on the current event system's object, added there if need be.
    Ref<UiManagerReference> ManagerReference();

    void OnWake() override;

private:
    void OnClicked();

    Ref<Engine::Button> button;
    ButtonSound buttonSound = ButtonSound::Click;
    Ref<UiManagerReference> managerReference;
};

}
