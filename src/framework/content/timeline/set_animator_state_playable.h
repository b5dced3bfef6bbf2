/*
 * Declares a clip that moves animators to the end of a state, with two matching entry types: one
 * holds an unresolved reference as authored, the other the resolved animator used at run time.
 */
#pragma once

#include "framework/content/timeline/timeline_names.h"

namespace Engine {
class Animator;
}

namespace Zelvoran::Timeline {

/// Puts animators at the end of a state as the clip starts, and can freeze them there.
class SetAnimatorStatePlayable : public PlayableBehaviour {
public:
    struct AnimatorState {
        Ref<Engine::Animator> animator;
        int32_t layer = 0;
        std::string stateName;
        bool setAndDisable = false;
    };

    void Setup(std::vector<AnimatorState> setStates);
    void OnBehaviourPlay(const FrameInfo& info) override;

private:
    std::vector<AnimatorState> states;
};

class SetAnimatorStatePlayableAsset : public Engine::PlayableAsset {
public:
    // `CreatePlayable` fills an `AnimatorState` from these fields by position, so the order of the
    // fields there matters.
    struct AnimatorStateReference {
        static void Describe(Reflect<AnimatorStateReference>& type);

        ExposedReference animator;
        int32_t layer = 0;
        std::string stateName;
        bool setAndDisable = false;
    };

    static void Describe(Reflect<SetAnimatorStatePlayableAsset>& type);
    Shared<PlayableBehaviour> CreatePlayable(PlayableDirector& director, GameObject& owner) override;

    std::vector<AnimatorStateReference> animatorStates;
};

}
