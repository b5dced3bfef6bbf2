#pragma once

#include <memory>

#include "engine/animation/animator_controller.h"
#include "engine/scene/stepped_component.h"

namespace Engine {

class Pose;

/// Names a parameter of an animator: a text, or the number that `Animator::IdOf` gives for it.
struct ParameterId {
    constexpr ParameterId(int id) : id(id) {}
    constexpr ParameterId(const char* name) : ParameterId(std::string_view(name)) {}
    ParameterId(const std::string& name) : ParameterId(std::string_view(name)) {}
    constexpr ParameterId(std::string_view name) {
        uint32_t hash = 2166136261u;
        for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
        id = static_cast<int>(hash);
    }

    int id = 0;
};

/// Runs a controller's state machine on its object.
class Animator : public SteppedComponent {
public:
    static void Describe(Reflect<Animator>& type);
    static constexpr int IdOf(std::string_view name) { return ParameterId(name).id; }
    Animator();
    ~Animator() override;

    void OnAfterLoad() override { Reset(); }
    void OnEnable() override { StartStepping(); }
    void OnDisable() override;

    const Shared<AnimatorController>& Controller() const { return controller; }
    /// States and parameters carry over between controllers of one machine, and start afresh otherwise.
    void SetController(const Shared<AnimatorController>& value);
    /// In the authored order. Empty without a controller.
    const std::vector<AnimatorParameter>& Parameters() const;

    /// An unknown parameter is ignored, and reads as 0.
    void SetBool(ParameterId parameter, bool value) { Set(parameter, value); }
    void SetInteger(ParameterId parameter, int value) { Set(parameter, value); }
    void SetFloat(ParameterId parameter, float value) { Set(parameter, value); }
    /// Stays set until a transition consumes it.
    void SetTrigger(ParameterId parameter) { Set(parameter, 1); }
    void ResetTrigger(ParameterId parameter) { Set(parameter, 0); }
    bool GetBool(ParameterId parameter) const { return Get(parameter) != 0; }
    int GetInteger(ParameterId parameter) const { return Saturate(Get(parameter)); }
    float GetFloat(ParameterId parameter) const { return static_cast<float>(Get(parameter)); }

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    /// Otherwise deactivating the object resets states and parameters. Disabling the component alone only pauses.
    bool KeepsStateWhileDisabled() const { return keepState; }
    void SetKeepsStateWhileDisabled(bool value) { keepState = value; }

    /// During a cross-fade, the state being entered. Empty and 0 for a layer that is not there.
    std::string_view StateName(int layer = 0) const;
    /// Grows past 1, whether or not the clip loops.
    float NormalisedTime(int layer = 0) const;
    bool IsFading(int layer = 0) const;
    /// Jumps to the state of that name, in the first layer that has one. False when none has.
    bool Play(std::string_view state, float normalisedTime = 0) { return Play(state, -1, normalisedTime); }
    /// The same in that one layer; a negative layer means the first that has the state.
    bool Play(std::string_view state, int layer, float normalisedTime);
    /// Steps by hand and applies the pose, also while disabled or off screen.
    void Advance(float seconds);
    /// Back to the first states and the authored parameters.
    void Reset();

private:
    struct Playback {
        const AnimatorState* state = nullptr;
        Shared<AnimationClip> clip;
        double time = 0;
    };
    struct LayerRun {
        Playback current;
        Playback outgoing;
        float fadeSeconds = 0;
        float fadeLeft = 0;
        bool hasEntered = false;
        bool isAtStart = true;
    };

    struct Exit {
        const AnimatorTransition* transition = nullptr;
        double time = 0;
    };

    void Step() override;
    void Set(ParameterId parameter, double value);
    double Get(ParameterId parameter) const;
    const LayerRun* FindRun(int layer) const;
    void RunLayers(float seconds);
    void RunLayer(size_t layer, double seconds);
    double RateOf(const Playback& playback) const;
    Exit FindExit(size_t layer, double until, bool allowInstant) const;
    void ConsumeTriggers(const AnimatorTransition& transition);
    void AdvanceFade(LayerRun& run, double seconds) const;
    void Enter(LayerRun& run, const AnimatorState& state, float fadeSeconds) const;
    void ApplyPose();

    Shared<AnimatorController> controller;
    float speed = 1;
    bool keepState = false;
    bool unscaledTime = false;
    /// Above 0, the pose is not applied while a sphere of this radius is outside every camera's view.
    float cullRadius = 0;

    std::vector<double> values;
    std::vector<LayerRun> runs;
    /// Changes with every jump, so that a step can tell when an event or behaviour has redirected the animator.
    uint32_t jumpCount = 0;
    std::unique_ptr<Pose> pose;
};

}
