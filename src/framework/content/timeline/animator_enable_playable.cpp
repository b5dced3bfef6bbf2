/*
 * Resolves an animator through the director when the playable is created, and sets its enabled
 * state when the clip plays. Nothing here undoes that at the clip's end, so the state outlasts the
 * clip.
 */
#include "framework/content/timeline/animator_enable_playable.h"

#include "base/reflection.h"
#include "engine/animation/animator.h"

REGISTER_TYPE(Zelvoran::Timeline::AnimatorEnablePlayableAsset);

namespace Zelvoran::Timeline {

void AnimatorEnablePlayable::Setup(Ref<Engine::Component> setAnimatorBehaviour, bool setToEnable) {
    animatorBehaviour = std::move(setAnimatorBehaviour);
    toEnable = setToEnable;
}

void AnimatorEnablePlayable::OnBehaviourPlay(const FrameInfo&) {
    // Setup accepts an empty reference, and playing then does nothing.
    if (animatorBehaviour) animatorBehaviour->SetEnabled(toEnable);
}

void AnimatorEnablePlayableAsset::Describe(Reflect<AnimatorEnablePlayableAsset>& type) {
    type.Field("animatorBehaviour", &AnimatorEnablePlayableAsset::animatorBehaviour);
    type.Field("toEnable", &AnimatorEnablePlayableAsset::toEnable);
}

Shared<PlayableBehaviour> AnimatorEnablePlayableAsset::CreatePlayable(PlayableDirector& director, GameObject&) {
    const Ref<Engine::Animator> animator = animatorBehaviour.Resolve<Engine::Animator>(director);
    // Without an animator there is nothing to switch, so no playable is made.
    if (!animator) return nullptr;
    const Shared<AnimatorEnablePlayable> playable = MakeShared<AnimatorEnablePlayable>();
    playable->Setup(animator, toEnable);
    return playable;
}

}
