// The populators that turn touches and the back key into a button node's calls. Only content names them.

#include "base/reflection.h"
#include "base/text.h"
#include "engine/animation/clip_player.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "framework/ui/binding/rect_transform_extensions.h"
#include "framework/ui/populators/ui_interactable_populator.h"
#include "framework/ui/widgets/anti_button.h"

namespace Zelvoran::Ui {
namespace {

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

    static void Describe(Reflect<UiButtonPopulator>& type) {
        DescribeNode(type, "buttonData");
        type.Field("multiTouchCancelsButtonInteraction", &UiButtonPopulator::multiTouchCancelsButtonInteraction);
        type.Field("preventAccidentalSwipeTouch", &UiButtonPopulator::preventAccidentalSwipeTouch);
        type.Field("accidentalSwipeMaxTime", &UiButtonPopulator::accidentalSwipeMaxTime);
        type.Field("accidentalSwipeMinDistance", &UiButtonPopulator::accidentalSwipeMinDistance);
        type.Field("holdDownDuration", &UiButtonPopulator::holdDownDuration);
        type.Field("animationBehaviour", &UiButtonPopulator::animationBehaviour);
    }

    void OnPointerDown(const PointerEvent& event) override {
        hasBeenTouchedDown = true;
        cancelButtonInteractionsAfterTouchedDown = false;
        timeOnTouchDown = Engine::Time::Now();
        Queue(ClickState::PressedDown, event);
    }
    void OnPointerUp(const PointerEvent& event) override { Queue(ClickState::PressedUp, event); }
    void OnPointerClick(const PointerEvent& event) override {
        const bool isSwipe = Engine::Time::Now() - timeOnTouchDown < accidentalSwipeMaxTime &&
                             glm::distance(event.position, event.pressPosition) > accidentalSwipeMinDistance;
        if (!preventAccidentalSwipeTouch || !isSwipe) Queue(ClickState::Clicked, event);
    }

    // The queue is taken first, so that a handler that throws, or that enables the button again and so comes back
    // here, finds nothing of this frame to replay twice. For that the working copy is a local: a nested call would
    // replace a member under the walk.
    void Feedback() override {
        const std::vector<ClickState> checkClickStates = std::exchange(clickStates, {});
        const std::optional<PointerEvent> pointer = std::exchange(pointerData, std::nullopt);
        if (!button->IsInteractable()) {
            pressedTime = 0;
        } else if (!AnswerBackKey() && data->backButtonMode != UiDataStorageNodeButton::BackButtonMode::BackOnly) {
            for (const ClickState state : checkClickStates) Replay(state, pointer ? &*pointer : nullptr);
            TestHold();
        }
        FollowFingers();
    }

    bool HasButtonData() const { return data != nullptr; }

    /// Whether a touch on the button's centre would reach it. Nothing is sent to what it finds: a control over the
    /// button would take a press that no release ever follows.
    bool Accessible() {
        const Rect area = RectTransformExtensions::GetScreenRectangle(*GetComponent<Engine::RectTransform>(),
                                                                      GetComponentInParent<Engine::Canvas>());
        backButtonPointerData.Reset();
        backButtonPointerData.position = area.Centre();
        const std::vector<Engine::UiHit> hits = Engine::EventSystem::Current()->RaycastAll(backButtonPointerData);
        return !hits.empty() &&
               Engine::FindHandler<Engine::IPointerDownHandler>(hits.front().object) == &GetGameObject();
    }

    void PrepareAnimation() {
        if (!data->animation.Assigned()) {
            currentAnimation.reset();
            return StopAnimation();
        }
        currentAnimation = data->animation.Value();
        StartAnimation(animationMap.GetOr(*currentAnimation));
    }

    void StartAnimation(const Shared<Engine::AnimationClip>& clip) {
        StopAnimation();
        if (!clip || !animationBehaviour) return;
        animationBehaviour->AddClip(clip, clip->Name());
        animationBehaviour->SetClip(clip);
        animationBehaviour->Play();
    }

    /// A press in mid-animation starts from the first pose again.
    void StopAnimation() {
        if (!animationBehaviour || !animationBehaviour->IsPlaying()) return;
        animationBehaviour->Rewind();
        animationBehaviour->Sample();
        animationBehaviour->Stop();
    }

protected:
    bool Setup() override {
        const bool setUp = UiInteractablePopulatorOf::Setup();
        if (data && data->UseClickAnimation()) LoadAnimations();
        return setUp;
    }
    void Initialise() override { holdDuration = {data->holdDuration, holdDownDuration}; }

private:
    using Animation = UiDataStorageNodeButton::Animation;

    void Queue(ClickState state, const PointerEvent& event) {
        if (cancelButtonInteractionsAfterTouchedDown) return;
        clickStates.push_back(state);
        pointerData = event;
    }

    bool AnswerBackKey() {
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

    void Replay(ClickState state, const PointerEvent* pointer) {
        pressedTime = 0;
        switch (state) {
            case ClickState::PressedDown:
                pressedTime = Engine::Time::Now();
                wasHeld = false;
                data->OnPressedDown(pointer);
                if (data->UseClickAnimation() && !IsDestroyed()) PrepareAnimation();
                break;
            case ClickState::PressedUp: data->OnPressedUp(pointer); break;
            case ClickState::Clicked:
                if (!wasHeld) data->OnPressed(pointer);
                break;
            default:
                throw ArgumentOutOfRangeError("We do not know how to handle the passed element: " + EnumName(state));
        }
    }

    void TestHold() {
        const float duration = holdDuration.Value();
        if (pressedTime <= 0 || duration <= 0 || Engine::Time::Now() - pressedTime < duration) return;
        pressedTime = 0;
        wasHeld = true;
        data->OnHeld();
    }

    void FollowFingers() {
        if (!hasBeenTouchedDown) return;
        const int fingers = Engine::Slot<Engine::Input>().TouchCount();
        if (multiTouchCancelsButtonInteraction && fingers >= 2) {
            cancelButtonInteractionsAfterTouchedDown = true;
            pressedTime = 0;
        }
        if (fingers == 0) hasBeenTouchedDown = cancelButtonInteractionsAfterTouchedDown = false;
    }

    /// The press clips are loaded once, when the node uses one at the set-up.
    void LoadAnimations() {
        if (!animationBehaviour) {
            animationBehaviour = GetGameObject().AddComponent<Engine::ClipPlayer>();
            animationBehaviour->SetAutoPlay(false);
        }
        for (const Animation animation : EnumValues<Animation>()) {
            const auto clip = Engine::Slot<Engine::Content>().Load<Engine::AnimationClip>(
                "Animation/animation_button_" + ToLowerAscii(EnumName(animation)));
            if (clip) animationBehaviour->SetClip(clip);
            animationMap.Set(animation, clip);
        }
    }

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
    void Refresh() override {
        UiButtonPopulator::Refresh();
        if (button->IsInteractable() && wasDragged) {
            data.Cast<UiDataStorageNodeDraggableButton>()->OnDrag(*dragData);
        }
        wasDragged = false;
        dragData.reset();
    }

private:
    bool Setup() override {
        if (!UiButtonPopulator::Setup()) return false;
        wasDragged = false;
        return true;
    }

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

REGISTER_TYPE(UiButtonPopulator);
REGISTER_TYPE(UiButtonDraggablePopulator);
REGISTER_TYPE(UiAntiButtonPopulator);

}
}
