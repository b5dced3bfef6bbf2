/*
 * Pairs an authored asset, which names an animator and the wanted state, with the playable that
 * applies it.
 */
#pragma once

#include "framework/content/timeline/timeline_names.h"

namespace Zelvoran::Timeline {

/// Switches an animator on or off as the clip starts.
class AnimatorEnablePlayable : public PlayableBehaviour {
public:
    void Setup(Ref<Engine::Component> setAnimatorBehaviour, bool setToEnable);
    void OnBehaviourPlay(const FrameInfo& info) override;

private:
    // Held as a plain component, since switching it needs no more than SetEnabled.
    Ref<Engine::Component> animatorBehaviour;
    bool toEnable = false;
};

class AnimatorEnablePlayableAsset : public Engine::PlayableAsset {
public:
    static void Describe(Reflect<AnimatorEnablePlayableAsset>& type);
    Shared<PlayableBehaviour> CreatePlayable(PlayableDirector& director, GameObject& owner) override;

    // Resolved against the director in CreatePlayable.
    ExposedReference animatorBehaviour;
    bool toEnable = false;
};

}
