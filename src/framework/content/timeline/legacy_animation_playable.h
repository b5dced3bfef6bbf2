/*
 * Pairs an authored asset, which holds a reference and a clip name, with the run-time playable
 * built from it, which holds the resolved player.
 */
#pragma once

#include "framework/content/timeline/timeline_names.h"

namespace Engine {
class ClipPlayer;
}

namespace Zelvoran::Timeline {

/// Plays a named clip of a clip player as the clip starts.
class LegacyAnimationPlayable : public PlayableBehaviour {
public:
    struct LegacyAnimationPack {
        Ref<Engine::ClipPlayer> legacyAnimation;
        std::string animationName;
    };

    void Setup(LegacyAnimationPack setAnimation);
    // The only callback overridden, so nothing here stops the animation when the clip ends.
    void OnBehaviourPlay(const FrameInfo& info) override;

private:
    LegacyAnimationPack animation;
};

class LegacyAnimationPlayableAsset : public Engine::PlayableAsset {
public:
    static void Describe(Reflect<LegacyAnimationPlayableAsset>& type);
    Shared<PlayableBehaviour> CreatePlayable(PlayableDirector& director, GameObject& owner) override;

    ExposedReference legacyAnimation;
    std::string animationName;
};

}
