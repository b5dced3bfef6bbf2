#pragma once

#include "framework/core/collections/deferred_dictionary.h"
#include "framework/core/execution/update_type.h"
#include "framework/prelude.h"

namespace Engine {
class AudioMixer;
}

namespace Zelvoran::AudioManagement {

/// Moves a value toward a target at a fixed speed per second.
class ParameterTransition {
public:
    ParameterTransition(float setStartValue, float setTargetValue, float transitionDeltaPerSecond,
                        Action<> setOnComplete = {})
        : deltaPerSecond(transitionDeltaPerSecond),
          targetValue(setTargetValue),
          onComplete(std::move(setOnComplete)),
          currentValue(setStartValue) {}

    /// Runs the completion in the step that reaches the target. At speed 0 only a start at the target completes.
    UpdateState Update(float timeStep);
    float CurrentValue() const { return currentValue; }

private:
    float deltaPerSecond;
    float targetValue;
    Action<> onComplete;
    float currentValue;
};

/// Reads, writes and fades the exposed parameters of one mixer, at most one fade per parameter.
class MixerParameterControl {
public:
    explicit MixerParameterControl(Shared<Engine::AudioMixer> setAudioMixer) : audioMixer(std::move(setAudioMixer)) {}

    const Shared<Engine::AudioMixer>& AudioMixer() const { return audioMixer; }

    /// These three throw `ArgumentError` for a parameter that is not exposed.
    float GetParameterValue(const std::string& parameter) const;
    /// Also ends the parameter's fade, without its completion.
    void SetParameterValue(const std::string& parameter, float value);
    /// Replaces the parameter's fade; the replaced one never completes.
    void TransitionParameterFloat(const std::string& parameter, float floatValue, float transitionDeltaPerSecond,
                                  Action<> onComplete = {});
    /// Advances every fade by the frame's time. A completion may start, replace or end fades, and what it set stays.
    void Update();
    /// Ends every fade where it stands.
    void StopOverridingAll();

private:
    void Write(const std::string& parameter, float value);

    Shared<Engine::AudioMixer> audioMixer;
    Collections::Generic::DeferredDictionary<std::string, Shared<ParameterTransition>> parameterTransitions;
};

}
