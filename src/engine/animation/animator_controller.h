#pragma once

#include "engine/animation/animation_clip.h"

namespace Engine {

class Animator;

/// Code attached to a state of a controller. One instance serves every animator that runs the controller.
class StateBehaviour : public Asset {
public:
    virtual void OnStateEnter(Animator& animator) = 0;
};

enum class AnimatorParameterType { Float, Integer, Bool, Trigger };

/// A value that transitions test.
struct AnimatorParameter {
    std::string name;
    int id = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    double initial = 0;
};

/// One test of a parameter, such as "Speed > 0.1".
struct AnimatorCondition {
    enum class Test { Equal, NotEqual, Less, AtMost, Greater, AtLeast };

    bool HoldsFor(double actual) const;

    size_t parameter = 0;
    Test test = Test::NotEqual;
    double value = 0;
};

/// A way into a state, written as "Walk if Speed > 0.1 and !seated after 0.5 fade 0.2".
struct AnimatorTransition {
    static void Describe(Reflect<AnimatorTransition>& type);

    std::string to;
    std::string when;
    /// The normalised time that the state must have reached. 1 when there is no condition.
    std::optional<float> after;
    /// In seconds. Without one, the controller's.
    std::optional<float> fade;

    size_t target = 0;
    std::vector<AnimatorCondition> conditions;
    bool needsTrigger = false;
};

/// A clip and the ways out of it.
struct AnimatorState {
    static void Describe(Reflect<AnimatorState>& type);

    Shared<AnimationClip> clip;
    float speed = 1;
    std::string speedParameter;
    std::vector<AnimatorTransition> transitions;
    std::vector<Shared<StateBehaviour>> behaviours;

    std::string name;
    std::optional<size_t> speedIndex;
};

/// States of which one is current, beginning with the first. A later layer overrides what an earlier one animates.
struct AnimatorLayer {
    static void Describe(Reflect<AnimatorLayer>& type);

    std::optional<size_t> IndexOf(std::string_view state) const;

    OrderedMap<std::string, AnimatorState> states;
    /// Transitions that leave every state, and are tried before its own.
    std::vector<AnimatorTransition> any;

    /// `states` by position.
    std::vector<const AnimatorState*> indexed;
};

/// The state machine that an `Animator` runs. docs/motion.md explains how to write one.
class AnimatorController : public Asset {
public:
    static void Describe(Reflect<AnimatorController>& type);
    void OnAfterLoad() override;

    /// The controller that has the parameters and states: this one, unless it only overrides clips.
    virtual const AnimatorController& Machine() const { return *this; }
    virtual const Shared<AnimationClip>& ClipOf(const AnimatorState& state) const { return state.clip; }

    /// Each clip once, in the order of the layers and their states.
    std::vector<Shared<AnimationClip>> Clips() const;
    const std::vector<AnimatorParameter>& Parameters() const { return Machine().parameters; }
    const std::vector<AnimatorLayer>& Layers() const { return Machine().layers; }

private:
    size_t IndexOfParameter(const std::string& name) const;
    void Resolve(AnimatorLayer& layer) const;
    void Resolve(AnimatorTransition& transition, const AnimatorLayer& layer) const;
    AnimatorCondition ParseCondition(const std::string& text) const;

    OrderedMap<std::string, Json> writtenParameters;
    std::vector<AnimatorLayer> layers;
    float fade = 0;

    std::vector<AnimatorParameter> parameters;
};

/// Another controller's machine with other clips in some of its states.
class OverrideController : public AnimatorController {
public:
    static void Describe(Reflect<OverrideController>& type);
    void OnAfterLoad() override;

    const AnimatorController& Machine() const override { return base->Machine(); }
    const Shared<AnimationClip>& ClipOf(const AnimatorState& state) const override;

private:
    Shared<AnimatorController> base;
    /// By the name of the state.
    OrderedMap<std::string, Shared<AnimationClip>> clips;
};

}
