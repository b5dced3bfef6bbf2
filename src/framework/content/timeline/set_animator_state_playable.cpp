/*
 * Puts a list of animators at the end of chosen states when a clip begins. The asset resolves each
 * reference through the director and copies the other settings beside it; the playable then walks
 * the list once per start.
 */
#include "framework/content/timeline/set_animator_state_playable.h"

#include "base/reflection.h"
#include "engine/animation/animator.h"

REGISTER_TYPE(Zelvoran::Timeline::SetAnimatorStatePlayableAsset);
REGISTER_TYPE(Zelvoran::Timeline::SetAnimatorStatePlayableAsset::AnimatorStateReference);

namespace Zelvoran::Timeline {

void SetAnimatorStatePlayable::Setup(std::vector<AnimatorState> setStates) { states = std::move(setStates); }

void SetAnimatorStatePlayable::OnBehaviourPlay(const FrameInfo&) {
    for (const AnimatorState& state : states) {
        // References that did not resolve stay in the list as null and are passed over here, so
        // one missing animator does not stop the others.
        if (!state.animator) continue;
        state.animator->GetGameObject().SetActive(true);
        // The end of the state, applied at once.
        state.animator->Play(state.stateName, state.layer, 1);
        state.animator->Advance(1);
        // Disabling comes last, after the state has been applied, so the animator holds that pose.
        // A later entry for the same animator then finds it disabled.
        if (state.setAndDisable) state.animator->SetEnabled(false);
    }
}

void SetAnimatorStatePlayableAsset::AnimatorStateReference::Describe(Reflect<AnimatorStateReference>& type) {
    type.Field("animator", &AnimatorStateReference::animator);
    type.Field("layer", &AnimatorStateReference::layer);
    type.Field("stateName", &AnimatorStateReference::stateName);
    type.Field("setAndDisable", &AnimatorStateReference::setAndDisable);
}

void SetAnimatorStatePlayableAsset::Describe(Reflect<SetAnimatorStatePlayableAsset>& type) {
    type.Field("animatorStates", &SetAnimatorStatePlayableAsset::animatorStates);
}

Shared<PlayableBehaviour> SetAnimatorStatePlayableAsset::CreatePlayable(PlayableDirector& director, GameObject&) {
    std::vector<SetAnimatorStatePlayable::AnimatorState> states;
    for (const AnimatorStateReference& reference : animatorStates) {
        states.push_back({reference.animator.Resolve<Engine::Animator>(director), reference.layer, reference.stateName,
                          reference.setAndDisable});
    }
    const Shared<SetAnimatorStatePlayable> playable = MakeShared<SetAnimatorStatePlayable>();
    playable->Setup(std::move(states));
    return playable;
}

}
