#pragma once

#include "framework/ui/binding/value_nodes.h"
#include "template/prelude.h"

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

    /// Starts the bounce again; at most once a frame.
    void Trigger();
    /// Grows with every restart, so that each populator sees it once, whenever in the frame it refreshes.
    int RestartCount() const { return restartCount; }
    void OnFinished() { finishedAction(); }

    void RemapReferences(const ReferenceMap& referenceMap) override;

private:
    int restartCount = 0;
    std::optional<int64_t> restartFrame;
};

}
