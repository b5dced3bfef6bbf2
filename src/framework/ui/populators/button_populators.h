// The populators that turn touches and the back key into a button node's calls.

#pragma once

#include "engine/animation/clip_player.h"
#include "framework/ui/populators/ui_interactable_populator.h"
#include "framework/ui/widgets/anti_button.h"

namespace Zelvoran::Ui {

using Engine::PointerEvent;

/// What a button's pointer handlers queue for the late update.
enum class ClickState { PressedUp, PressedDown, Clicked };

DESCRIBE_ENUM(ClickState, PressedUp, PressedDown, Clicked)

/// Queues a frame's pointer events and replays them on the node in the late update. Its times are scaled ones.
class UiButtonPopulator : public UiInteractablePopulatorOf<UiDataStorageNodeButton>,
                          public Engine::IPointerDownHandler,
                          public Engine::IPointerUpHandler {
public:
    using ClickState = Ui::ClickState;

    static void Describe(Reflect<UiButtonPopulator>& type);
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override { Queue(ClickState::PressedUp, event); }
    void OnPointerClick(const PointerEvent& event) override;

    // The queue is taken first, so that a handler that throws, or that enables the button again and so comes back
    // here, finds nothing of this frame to replay twice. For that the working copy is a local: a nested call would
    // replace a member under the walk.
    void Feedback() override;

    bool HasButtonData() const { return data != nullptr; }

    /// Whether a touch on the button's centre would reach it. Nothing is sent to what it finds: a control over the
    /// button would take a press that no release ever follows.
    bool Accessible();
    void PrepareAnimation();
    void StartAnimation(const Shared<Engine::AnimationClip>& clip);

    /// A press in mid-animation starts from the first pose again.
    void StopAnimation();

protected:
    bool Setup() override;
    void Initialise() override { holdDuration = {data->holdDuration, holdDownDuration}; }

private:
    using Animation = UiDataStorageNodeButton::Animation;

    void Queue(ClickState state, const PointerEvent& event);
    bool AnswerBackKey();
    void Replay(ClickState state, const PointerEvent* pointer);
    void TestHold();
    void FollowFingers();

    /// The press clips are loaded once, when the node uses one at the set-up.
    void LoadAnimations();

    bool multiTouchCancelsButtonInteraction = false;
    bool preventAccidentalSwipeTouch = false;
    float accidentalSwipeMaxTime = 0.25f;
    float accidentalSwipeMinDistance = 10;
    float holdDownDuration = 0;
    Ref<Engine::ClipPlayer> animationBehaviour;

    std::optional<Animation> currentAnimation;
    OrderedMap<Animation, Shared<Engine::AnimationClip>> animationMap;
    ElementValue<float> holdDuration;
    /// Reused by every back-key test.
    PointerEvent backButtonPointerData;
    /// They survive a disable, and are replayed on enabling.
    std::vector<ClickState> clickStates;
    /// The game time of the press that is being timed for a hold; 0 while none is.
    double pressedTime = 0;
    double timeOnTouchDown = 0;
    bool hasBeenTouchedDown = false;
    bool cancelButtonInteractionsAfterTouchedDown = false;
    bool wasHeld = false;
};

/// Also reports the last drag of each frame.
class UiButtonDraggablePopulator : public UiButtonPopulator, public Engine::IDragHandler {
public:
    void OnAfterLoad() override {
        UiButtonPopulator::OnAfterLoad();
        Register(data);
    }
    void Register(const Shared<UiDataStorageNode>& node) override {
        data = node.Cast<UiDataStorageNodeDraggableButton>();
    }
    void OnDrag(const PointerEvent& event) override {
        wasDragged = true;
        dragData = event;
    }
    void Refresh() override;

private:
    bool Setup() override;

    std::optional<PointerEvent> dragData;
    bool wasDragged = false;
};

class UiAntiButtonPopulator : public UiComponentPopulator<UiDataStorageNodeAntiButton, AntiButton> {
public:
    static void Describe(Reflect<UiAntiButtonPopulator>& type) { DescribeParts(type, "antiButtonData", "antiButton"); }

    void Refresh() override {}

private:
    void Initialise() override {
        target->onPressedDown.Add(data.Get(), &UiDataStorageNodeAntiButton::OnPressedDown);
        target->onPressedUp.Add(data.Get(), &UiDataStorageNodeAntiButton::OnPressedUp);
    }
};

}
