/*
 * Turns a bounce node's data into clip playback. The node holds the chosen animation and a restart
 * flag that its trigger raises for one frame. On each refresh the populator compares that data
 * with the animation it last started, then starts or stops the clip player, and reports to the
 * node once a clip it started no longer plays. Initialisation has to come before a refresh, since
 * it makes the player and fills the clip map.
 */
#include "template/ui/bounce.h"

#include "base/text.h"
#include "engine/animation/clip_player.h"
#include "engine/content/content.h"
#include "engine/scene/time.h"
#include "framework/ui/binding/data_value_definitions.h"
#include "framework/ui/binding/ui_manager.h"

template class Zelvoran::Ui::DataValue<Template::BounceAnimation>;
template class Zelvoran::Ui::UiDataStorageNodeValue<Template::BounceAnimation>;

namespace Template {

REGISTER_TYPE(UiDataStorageNodeBounceAnimationValue);
REGISTER_TYPE(UiDataStorageNodeBounce);
REGISTER_TYPE(UiBouncePopulator);

void UiDataStorageNodeBounce::Describe(Reflect<UiDataStorageNodeBounce>& type) {
    type.Field("animation", &UiDataStorageNodeBounce::animation);
}

void UiDataStorageNodeBounce::Trigger() {
    // A panel that is shut has nothing on the screen to bounce.
    const Ref<Ui::UiManager> manager = GetManager();
    // A running handle means that the flag is already up, so a second call starts no second
    // routine to lower it.
    if (!manager || restartCoroutine.IsRunning()) return;
    SetRestart(true);
    restartCoroutine = manager->StartRoutine(EndRestart(this));
}

Routine UiDataStorageNodeBounce::EndRestart(Ref<UiDataStorageNodeBounce> node) {
    co_await NextFrame();
    // The node may have gone while the routine waited, so the reference is tested before it is
    // used.
    if (!node) co_return;
    node->SetRestart(false);
    node->restartCoroutine = {};
}

void UiDataStorageNodeBounce::RemapReferences(const ReferenceMap& referenceMap) {
    UiDataStorageNode::RemapReferences(referenceMap);
    animation.RemapReference(referenceMap);
}

void UiBouncePopulator::Describe(Reflect<UiBouncePopulator>& type) { DescribeNode(type, "bounceData"); }

// `SassyWiggle` gives "animation_bounce_sassywiggle", which serves both as the file name under
// "Animation/" and as the clip's name in the player.
std::string UiBouncePopulator::ClipName(BounceAnimation animation) {
    return "animation_bounce_" + ToLowerAscii(EnumName(animation));
}

void UiBouncePopulator::Initialise() {
    animationBehaviour = GetGameObject().AddComponent<Engine::ClipPlayer>();
    animationBehaviour->SetAutoPlay(false);
    for (const BounceAnimation animation : EnumValues<BounceAnimation>()) {
        const std::string name = ClipName(animation);
        const auto clip = Engine::Slot<Engine::Content>().Load<Engine::AnimationClip>("Animation/" + name);
        if (clip) animationBehaviour->AddClip(clip, name);
        animationMap.Set(animation, clip);
    }
}

void UiBouncePopulator::Refresh() {
    if (!data->animation.Assigned()) {
        currentAnimation.reset();
        StopAnimation();
    } else if (!currentAnimation || currentAnimation != data->animation.Value() || data->Restart()) {
        currentAnimation = data->animation.Value();
        StartAnimation(*currentAnimation);
    }

    // This also runs when the lines above have just stopped the clip, so clearing the animation in
    // mid-bounce reports a finish too.
    if (startedPlaying && !animationBehaviour->IsPlaying()) {
        startedPlaying = false;
        data->OnFinished();
    }
    // The player runs on engine time, so its speed is the ratio of the two clocks: a UI step of
    // 0.02 against an engine step of 0.01 gives 2, and a halted UI clock gives 0. The epsilon test
    // keeps a paused engine from causing a division by zero.
    if (animationBehaviour->IsPlaying() && Engine::Time::Delta() > epsilon && data->GetManager()) {
        animationBehaviour->State(ClipName(*currentAnimation)).speed =
            data->GetManager()->DeltaTime() / Engine::Time::Delta();
    }
}

void UiBouncePopulator::StartAnimation(BounceAnimation animation) {
    // With no clip for the new animation, the old one is stopped rather than left to run on.
    if (!animationMap.GetOr(animation)) return StopAnimation();
    animationBehaviour->Play(ClipName(animation));
    startedPlaying = true;
}

void UiBouncePopulator::StopAnimation() {
    if (!animationBehaviour->IsPlaying()) return;
    // Rewinding and sampling come before the stop, so that the element returns to the clip's first
    // pose instead of staying bent in mid-bounce.
    animationBehaviour->Rewind();
    animationBehaviour->Sample();
    animationBehaviour->Stop();
}

void UiBouncePopulator::OnEnable() {
    if (wasPlaying && currentAnimation) StartAnimation(*currentAnimation);
    UiPopulatorOf::OnEnable();
}

void UiBouncePopulator::OnDisable() {
    UiPopulatorOf::OnDisable();
    // The player is still empty if the object is disabled before it was initialised.
    wasPlaying = animationBehaviour && animationBehaviour->IsPlaying();
}

}
