/*
 * Decides what follows when a button is pressed, released or dragged over by input code.
 * `OnPressed` first checks whether the press counts and then runs `Press` under an error guard.
 * That gives sound and haptic feedback, calls the handlers and, if there were none, posts a
 * notification instead. Pointer data is null for a press that came from no pointer.
 */
#include "framework/ui/binding/nodes/button_nodes.h"

#include "base/reflection.h"
#include "framework/foundation/device/haptic_feedback.h"
#include "framework/ui/binding/nodes/audio_clip_node.h"
#include "framework/ui/binding/ui_notifications.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(UiDataStorageNodeInteractable);
REGISTER_TYPE(UiDataStorageNodeButton);
REGISTER_TYPE(UiDataStorageNodeDraggableButton);
REGISTER_TYPE(UiDataStorageNodeAntiButton);

void UiDataStorageNodeInteractable::Describe(Reflect<UiDataStorageNodeInteractable>& type) {
    type.Field("pressEnabled", &UiDataStorageNodeInteractable::pressEnabled);
    type.Field("colour", &UiDataStorageNodeInteractable::colour);
    type.Field("material", &UiDataStorageNodeInteractable::material);
    type.Field("textMaterial", &UiDataStorageNodeInteractable::textMaterial);
    type.Field("disabledColour", &UiDataStorageNodeInteractable::disabledColour);
    type.Field("disabledMaterial", &UiDataStorageNodeInteractable::disabledMaterial);
    type.Field("disabledTextMaterial", &UiDataStorageNodeInteractable::disabledTextMaterial);
}

void UiDataStorageNodeButton::Describe(Reflect<UiDataStorageNodeButton>& type) {
    type.Field("animation", &UiDataStorageNodeButton::animation);
    type.Field("singleTouch", &UiDataStorageNodeButton::singleTouch);
    type.Field("yesAudio", &UiDataStorageNodeButton::yesAudio);
    type.Field("noAudio", &UiDataStorageNodeButton::noAudio);
    type.Field("hapticMode", &UiDataStorageNodeButton::hapticMode);
    type.Field("pressedSound", &UiDataStorageNodeButton::pressedSound);
    type.Field("backButtonMode", &UiDataStorageNodeButton::backButtonMode);
    type.Field("holdDuration", &UiDataStorageNodeButton::holdDuration);
}

// Asking also takes the touch, so this is no mere query. The manager keeps it, which is what makes
// it shared between buttons.
bool UiDataStorageNodeButton::AcquireSingleTouch() { return GetManager()->AcquireSingleTouch(); }

void UiDataStorageNodeButton::TriggerHaptic() {
    using Impact = HapticFeedback::ImpactStyle;
    using Notification = HapticFeedback::NotificationType;
    // There is no default case, so a compiler can warn when a mode is added without a line here.
    switch (hapticMode) {
        case HapticMode::None: return;
        case HapticMode::Selection: return HapticFeedback::SelectionVibrate();
        case HapticMode::LightImpact: return HapticFeedback::ImpactVibrate(Impact::Light);
        case HapticMode::MediumImpact: return HapticFeedback::ImpactVibrate(Impact::Medium);
        case HapticMode::HeavyImpact: return HapticFeedback::ImpactVibrate(Impact::Heavy);
        case HapticMode::SuccessNotification: return HapticFeedback::NotificationVibrate(Notification::Success);
        case HapticMode::WarningNotification: return HapticFeedback::NotificationVibrate(Notification::Warning);
        case HapticMode::ErrorNotification: return HapticFeedback::NotificationVibrate(Notification::Error);
    }
}

// `Press` treats these three as one set when it asks whether a press is handled, so they are
// cleared together.
void UiDataStorageNodeButton::ClearPressedActionList() {
    pressedAction.Clear();
    pressedActionShared.Clear();
    pressedActionWithData.Clear();
}

// Afterwards a press has no handlers left and posts a `UiButtonNotification` until one is added.
void UiDataStorageNodeButton::ClearAllActions() {
    ClearPressedActionList();
    ClearHeldActionList();
    ClearPressedDownActionList();
    ClearPressedUpActionList();
}

void UiDataStorageNodeButton::OnPressedDown(const Engine::PointerEvent* data) {
    pressedDownAction();
    // This event passes a reference, so without pointer data it is skipped, while the plain one
    // above still fires.
    if (data) pressedDownActionWithData(*data);
}

void UiDataStorageNodeButton::OnPressedUp(const Engine::PointerEvent* data) {
    pressedUpAction();
    if (data) pressedUpActionWithData(*data);
}

void UiDataStorageNodeButton::OnPressed(const Engine::PointerEvent* data) {
    // With `singleTouch` off the touch is not even asked for, so such a press does not use it up
    // for other buttons. A refused press ends here, without sound, haptics or handlers.
    if (singleTouch && !AcquireSingleTouch()) return;
    // The touch is taken outside the guard, so a press that fails in a handler has still used it.
    CatchAndReport("Button press", [&] { Press(data); });
}

void UiDataStorageNodeButton::Press(const Engine::PointerEvent* data) {
    // The node must already have a manager, as the pointer is used without a check.
    UiManager& manager = *GetManager();
    // Feedback comes before the handlers, so an error in one of them does not cost the user the
    // sound or the vibration.
    if (yesAudio) yesAudio->Play(manager);
    TriggerHaptic();
    manager.TriggerSound(pressedSound, identifier);

    // Asked first, since a handler may remove itself.
    const bool isHandled =
        pressedAction.HasHandlers() || pressedActionShared.HasHandlers() || pressedActionWithData.HasHandlers();
    // An error in one handler skips the later ones and the notification too.
    pressedAction();
    pressedActionShared(*this);
    // Unlike the events for down and up, this one also fires with null, so its handlers have to
    // check the pointer.
    pressedActionWithData(data);
    // If a sole handler clears the list while it runs, `isHandled` is still true and nothing is
    // posted.
    if (!isHandled) manager.Trigger(UiButtonNotification(this));
}

// Clears both events of this class, which has no held or pressed handlers.
void UiDataStorageNodeAntiButton::ClearAllActions() {
    ClearPressedDownActionList();
    ClearPressedUpActionList();
}

}
