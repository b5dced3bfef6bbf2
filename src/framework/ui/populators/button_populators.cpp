// The populators that turn touches and the back key into a button node's calls.

#include "framework/ui/populators/button_populators.h"

#include "base/reflection.h"
#include "base/text.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "framework/ui/binding/rect_transform_extensions.h"

namespace Zelvoran::Ui {

// Turns a button's touches and the Escape key into calls on its node. The pointer handlers only
// queue click states; `Feedback` takes the queue, lets the back key answer first, and otherwise
// replays the states in order and tests for a hold. `pressedTime` and `wasHeld` link a press to
// the hold or click that follows it, while two touch flags let a second finger cancel the rest of
// an interaction. The press animation starts from the replay, with clips loaded during set-up.
void UiButtonPopulator::Describe(Reflect<UiButtonPopulator>& type) {
    DescribeNode(type, "buttonData");
    type.Field("multiTouchCancelsButtonInteraction", &UiButtonPopulator::multiTouchCancelsButtonInteraction);
    type.Field("preventAccidentalSwipeTouch", &UiButtonPopulator::preventAccidentalSwipeTouch);
    type.Field("accidentalSwipeMaxTime", &UiButtonPopulator::accidentalSwipeMaxTime);
    type.Field("accidentalSwipeMinDistance", &UiButtonPopulator::accidentalSwipeMinDistance);
    type.Field("holdDownDuration", &UiButtonPopulator::holdDownDuration);
    type.Field("animationBehaviour", &UiButtonPopulator::animationBehaviour);
}

// The cancel flag must be cleared before `Queue`, which drops everything while it is set.
void UiButtonPopulator::OnPointerDown(const PointerEvent& event) {
    hasBeenTouchedDown = true;
    cancelButtonInteractionsAfterTouchedDown = false;
    timeOnTouchDown = Engine::Time::Now();
    Queue(ClickState::PressedDown, event);
}

// A swipe must be both quick and long. With the limits at 0.25 and 10, a click 0.1 s after the
// press and 30 away from it is dropped, but the same click after 0.3 s counts. The press and
// release are queued either way.
void UiButtonPopulator::OnPointerClick(const PointerEvent& event) {
    const bool isSwipe = Engine::Time::Now() - timeOnTouchDown < accidentalSwipeMaxTime &&
                         glm::distance(event.position, event.pressPosition) > accidentalSwipeMinDistance;
    if (!preventAccidentalSwipeTouch || !isSwipe) Queue(ClickState::Clicked, event);
}

void UiButtonPopulator::Feedback() {
    const std::vector<ClickState> checkClickStates = std::exchange(clickStates, {});
    const std::optional<PointerEvent> pointer = std::exchange(pointerData, std::nullopt);
    // While the button is not interactable, the events just taken are discarded, and clearing the
    // time keeps an old press from becoming a hold once it is enabled again.
    if (!button->IsInteractable()) {
        pressedTime = 0;
    } else if (!AnswerBackKey() && data->backButtonMode != UiDataStorageNodeButton::BackButtonMode::BackOnly) {
        // Only the latest event is kept, so all the states of one pass are replayed with the same
        // pointer data.
        for (const ClickState state : checkClickStates) Replay(state, pointer ? &*pointer : nullptr);
        TestHold();
    }
    FollowFingers();
}

bool UiButtonPopulator::Accessible() {
    const Rect area = RectTransformExtensions::GetScreenRectangle(*GetComponent<Engine::RectTransform>(),
                                                                  GetComponentInParent<Engine::Canvas>());
    backButtonPointerData.Reset();
    backButtonPointerData.position = area.Centre();
    const std::vector<Engine::UiHit> hits = Engine::EventSystem::Current()->RaycastAll(backButtonPointerData);
    // Only the front hit at the centre decides: a button covered at its edges passes, and one
    // whose centre lies under another object's handler does not.
    return !hits.empty() && Engine::FindHandler<Engine::IPointerDownHandler>(hits.front().object) == &GetGameObject();
}

void UiButtonPopulator::PrepareAnimation() {
    if (!data->animation.Assigned()) {
        currentAnimation.reset();
        return StopAnimation();
    }
    currentAnimation = data->animation.Value();
    StartAnimation(animationMap.GetOr(*currentAnimation));
}

// The running clip is stopped before the null test, so an animation without a clip still ends the
// previous one.
void UiButtonPopulator::StartAnimation(const Shared<Engine::AnimationClip>& clip) {
    StopAnimation();
    if (!clip || !animationBehaviour) return;
    animationBehaviour->AddClip(clip, clip->Name());
    animationBehaviour->SetClip(clip);
    animationBehaviour->Play();
}

void UiButtonPopulator::StopAnimation() {
    if (!animationBehaviour || !animationBehaviour->IsPlaying()) return;
    // The rewind has to precede the sample, so that the pose applied is the first one.
    animationBehaviour->Rewind();
    animationBehaviour->Sample();
    animationBehaviour->Stop();
}

bool UiButtonPopulator::Setup() {
    const bool setUp = UiInteractablePopulatorOf::Setup();
    if (data && data->UseClickAnimation()) LoadAnimations();
    return setUp;
}

// After a cancel, releases and clicks are dropped too, until a new press or until no finger is
// left.
void UiButtonPopulator::Queue(ClickState state, const PointerEvent& event) {
    if (cancelButtonInteractionsAfterTouchedDown) return;
    clickStates.push_back(state);
    pointerData = event;
}

// Returns true when the key was used, which makes `Feedback` skip the touches and the hold test.
// The raycast runs only when Escape changes state, and a tap within one frame reports down, up and
// pressed in that order.
bool UiButtonPopulator::AnswerBackKey() {
    if (data->backButtonMode == UiDataStorageNodeButton::BackButtonMode::None) return false;
    const bool wentDown = Engine::Slot<Engine::Input>().KeyWentDown(Engine::Key::Escape);
    const bool wentUp = Engine::Slot<Engine::Input>().KeyWentUp(Engine::Key::Escape);
    if ((!wentDown && !wentUp) || !Accessible()) return false;
    if (wentDown) data->OnPressedDown();
    if (wentUp) {
        data->OnPressedUp();
        data->OnPressed();
    }
    return true;
}

void UiButtonPopulator::Replay(ClickState state, const PointerEvent* pointer) {
    // Any state ends the timing and only a press restarts it, so a press and release replayed
    // together leave 0 and no hold.
    pressedTime = 0;
    switch (state) {
        case ClickState::PressedDown:
            pressedTime = Engine::Time::Now();
            wasHeld = false;
            data->OnPressedDown(pointer);
            // The node's handler may have destroyed this populator, hence the test before
            // animating.
            if (data->UseClickAnimation() && !IsDestroyed()) PrepareAnimation();
            break;
        case ClickState::PressedUp: data->OnPressedUp(pointer); break;
        case ClickState::Clicked:
            // `wasHeld` stays set until the next press, so the click that ends a hold is
            // swallowed.
            if (!wasHeld) data->OnPressed(pointer);
            break;
        default: throw ArgumentOutOfRangeError("We do not know how to handle the passed element: " + EnumName(state));
    }
}

// Fires once per press, since the time is cleared first. With a duration of 0.5 and a press at
// 12.0, nothing happens at 12.4 and `OnHeld` is called at 12.5. A duration of 0 or less turns
// holding off.
void UiButtonPopulator::TestHold() {
    const float duration = holdDuration.Value();
    if (pressedTime <= 0 || duration <= 0 || Engine::Time::Now() - pressedTime < duration) return;
    pressedTime = 0;
    wasHeld = true;
    data->OnHeld();
}

// Runs after the replay, so a second finger affects the events queued from then on and stops a
// hold still being timed.
void UiButtonPopulator::FollowFingers() {
    if (!hasBeenTouchedDown) return;
    const int fingers = Engine::Slot<Engine::Input>().TouchCount();
    if (multiTouchCancelsButtonInteraction && fingers >= 2) {
        cancelButtonInteractionsAfterTouchedDown = true;
        pressedTime = 0;
    }
    if (fingers == 0) hasBeenTouchedDown = cancelButtonInteractionsAfterTouchedDown = false;
}

void UiButtonPopulator::LoadAnimations() {
    if (!animationBehaviour) {
        animationBehaviour = GetGameObject().AddComponent<Engine::ClipPlayer>();
        animationBehaviour->SetAutoPlay(false);
    }
    for (const Animation animation : EnumValues<Animation>()) {
        const auto clip = Engine::Slot<Engine::Content>().Load<Engine::AnimationClip>(
            "Animation/animation_button_" + ToLowerAscii(EnumName(animation)));
        if (clip) animationBehaviour->SetClip(clip);
        // A clip that was not found is stored as null, which `StartAnimation` treats as nothing to
        // play.
        animationMap.Set(animation, clip);
    }
}

void UiButtonDraggablePopulator::Refresh() {
    UiButtonPopulator::Refresh();
    // `OnDrag` sets the flag and the data together, so the flag guards the dereference. A drag
    // made while the button is not interactable is dropped, not kept for later.
    if (button->IsInteractable() && wasDragged) {
        data.Cast<UiDataStorageNodeDraggableButton>()->OnDrag(*dragData);
    }
    wasDragged = false;
    dragData.reset();
}

bool UiButtonDraggablePopulator::Setup() {
    if (!UiButtonPopulator::Setup()) return false;
    wasDragged = false;
    return true;
}

REGISTER_TYPE(UiButtonPopulator);
REGISTER_TYPE(UiButtonDraggablePopulator);
REGISTER_TYPE(UiAntiButtonPopulator);
}
