/*
 * Fades mixer parameters over time and writes the results to the mixer once per Update. Each fade
 * is a ParameterTransition that only computes numbers; MixerParameterControl keeps them by
 * parameter name, steps them with the frame time and does the writing. Direct writes go through
 * the same dictionary first, so that a fade and a set value do not compete.
 */
#include "framework/content/audio/mixer_parameter_control.h"

#include "engine/audio/audio_mixer.h"
#include "engine/scene/time.h"

namespace Zelvoran::AudioManagement {

UpdateState ParameterTransition::Update(float timeStep) {
    const float step = deltaPerSecond * timeStep;
    if (std::abs(targetValue - currentValue) <= step) {
        // Assigning the target itself prevents overshoot and makes the exact float comparison
        // below reliable.
        currentValue = targetValue;
    } else {
        currentValue += targetValue - currentValue >= 0 ? step : -step;
    }
    if (currentValue != targetValue) return UpdateState::Updating;
    // Runs before the caller has written the final value, so a completion that reads the mixer
    // still sees the previous step.
    if (onComplete) onComplete();
    return UpdateState::Finished;
}

float MixerParameterControl::GetParameterValue(const std::string& parameter) const {
    const std::optional<float> value = audioMixer->GetFloat(parameter);
    if (!value) {
        throw ArgumentError("Trying to get float from parameter: '" + parameter + "' on mixer: '" + audioMixer->Name() +
                            "' but the parameter doesn't exist / isn't exposed");
    }
    return *value;
}

void MixerParameterControl::Write(const std::string& parameter, float value) {
    if (!audioMixer->SetFloat(parameter, value)) {
        throw ArgumentError("Trying to set float on parameter: '" + parameter + "' on mixer: '" + audioMixer->Name() +
                            "' but the parameter doesn't exist / isn't exposed");
    }
}

void MixerParameterControl::SetParameterValue(const std::string& parameter, float value) {
    // The fade goes first, or the next Update would overwrite the new value.
    parameterTransitions.Remove(parameter);
    Write(parameter, value);
}

void MixerParameterControl::TransitionParameterFloat(const std::string& parameter, float floatValue,
                                                     float transitionDeltaPerSecond, Action<> onComplete) {
    // Reading first makes an unexposed parameter throw before any fade is stored. The new fade
    // starts from what the mixer holds now, even in the middle of an old one.
    const float current = GetParameterValue(parameter);
    parameterTransitions.Set(parameter, MakeShared<ParameterTransition>(current, floatValue, transitionDeltaPerSecond,
                                                                        std::move(onComplete)));
}

void MixerParameterControl::Update() {
    const float timeStep = Engine::Time::Delta();
    for (const std::string& parameter : parameterTransitions.Keys()) {
        // The shared copy keeps the fade alive for the comparison below, even if its own
        // completion removes or replaces it.
        const Shared<ParameterTransition> transition = parameterTransitions.At(parameter);
        const UpdateState state = transition->Update(timeStep);
        // The completion may have set the parameter or given it a new fade; what it did stands.
        const std::optional<Shared<ParameterTransition>> now = parameterTransitions.TryGetValue(parameter);
        if (!now || *now != transition) continue;
        Write(parameter, transition->CurrentValue());
        if (state == UpdateState::Finished) parameterTransitions.Remove(parameter);
    }
}

void MixerParameterControl::StopOverridingAll() {
    for (const std::string& parameter : parameterTransitions.Keys()) parameterTransitions.Remove(parameter);
}

}
