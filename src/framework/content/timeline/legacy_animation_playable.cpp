/*
 * Starts a named animation clip on a clip player at the moment a timeline clip begins. The asset
 * resolves its scene reference through the director and packs the player and the name together,
 * and the playable plays them in its start callback.
 */
#include "framework/content/timeline/legacy_animation_playable.h"

#include "base/reflection.h"
#include "engine/animation/clip_player.h"

REGISTER_TYPE(Zelvoran::Timeline::LegacyAnimationPlayableAsset);

namespace Zelvoran::Timeline {

void LegacyAnimationPlayable::Setup(LegacyAnimationPack setAnimation) { animation = std::move(setAnimation); }

void LegacyAnimationPlayable::OnBehaviourPlay(const FrameInfo&) {
    if (animation.legacyAnimation) animation.legacyAnimation->Play(animation.animationName);
}

void LegacyAnimationPlayableAsset::Describe(Reflect<LegacyAnimationPlayableAsset>& type) {
    type.Field("legacyAnimation", &LegacyAnimationPlayableAsset::legacyAnimation);
    type.Field("animationName", &LegacyAnimationPlayableAsset::animationName);
}

Shared<PlayableBehaviour> LegacyAnimationPlayableAsset::CreatePlayable(PlayableDirector& director, GameObject&) {
    const Ref<Engine::ClipPlayer> player = legacyAnimation.Resolve<Engine::ClipPlayer>(director);
    // Without a player or a clip name there is nothing to start, so no playable is made.
    if (!player || animationName.empty()) return nullptr;
    const Shared<LegacyAnimationPlayable> playable = MakeShared<LegacyAnimationPlayable>();
    playable->Setup({player, animationName});
    return playable;
}

}
