#pragma once

#include "framework/ui/binding/value_nodes.h"
#include "framework/ui/populators/ui_populator.h"
#include "template/prelude.h"

namespace Engine {
class AnimationClip;
class ClipPlayer;
}

namespace Template {

enum class BounceAnimation { None, Default, Alert, Highlight, Attract, Wiggle, SassyWiggle };
DESCRIBE_ENUM(BounceAnimation, None, Default, Alert, Highlight, Attract, Wiggle, SassyWiggle)

class UiDataStorageNodeBounceAnimationValue : public Ui::UiDataStorageNodeValue<BounceAnimation> {};

/// Makes an element bounce, with the clip "Animation/animation_bounce_" and the animation's name.
class UiDataStorageNodeBounce : public Ui::UiDataStorageNode {
public:
    using Animation = BounceAnimation;
    using AnimationValue = EnumerationValue<Animation>;

    static void Describe(Reflect<UiDataStorageNodeBounce>& type);

    AnimationValue animation;
    Event<> finishedAction;

    /// Starts the bounce again: `Restart` holds for one frame, and a second trigger within it is ignored.
    void Trigger();
    /// Populators refresh in the frame hooks and the restart ends as routines resume, so each of them sees it.
    bool Restart() const { return restart; }
    void SetRestart(bool value) { restart = value; }
    void OnFinished() { finishedAction(); }

    void RemapReferences(const ReferenceMap& referenceMap) override;

private:
    static Routine EndRestart(Ref<UiDataStorageNodeBounce> node);

    RoutineHandle restartCoroutine;
    bool restart = false;
};

/// Plays a bounce node's clip on its own object, by the UI's clock.
class UiBouncePopulator : public Ui::UiPopulatorOf<UiDataStorageNodeBounce> {
public:
    static void Describe(Reflect<UiBouncePopulator>& type);

    void Refresh() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void Initialise() override;

private:
    static std::string ClipName(BounceAnimation animation);
    void StartAnimation(BounceAnimation animation);
    void StopAnimation();

    Ref<Engine::ClipPlayer> animationBehaviour;
    std::optional<BounceAnimation> currentAnimation;
    /// Empty for an animation whose clip is not in the content.
    OrderedMap<BounceAnimation, Shared<Engine::AnimationClip>> animationMap;
    bool startedPlaying = false;
    bool wasPlaying = false;
};

}
