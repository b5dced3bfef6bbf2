#pragma once

#include "framework/ui/binding/ui_data_storage_node.h"

namespace Engine {
struct PointerEvent;
}

namespace Zelvoran::Ui {

class UiDataStorageNodeAudioClip;

/// The base of everything pressable, with its enabled and disabled look.
class UiDataStorageNodeInteractable : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeInteractable>& type);

    BooleanValue pressEnabled;
    ColourValue colour;
    MaterialValue material;
    MaterialValue textMaterial;
    ColourValue disabledColour;
    MaterialValue disabledMaterial;
    MaterialValue disabledTextMaterial;
};

/// Decides what a press does: whether it counts, its feedback and its handlers. The back key gives no pointer data.
class UiDataStorageNodeButton : public UiDataStorageNodeInteractable {
public:
    static void Describe(Reflect<UiDataStorageNodeButton>& type);

    using Animation = ButtonAnimation;
    using AnimationValue = EnumerationValue<Animation>;
    enum class HapticMode {
        None,
        Selection,
        LightImpact,
        MediumImpact,
        HeavyImpact,
        SuccessNotification,
        WarningNotification,
        ErrorNotification
    };
    enum class BackButtonMode { None, Back, BackOnly };

    AnimationValue animation;
    /// Only the first press of a frame counts, over all such buttons.
    bool singleTouch = true;
    Shared<UiDataStorageNodeAudioClip> yesAudio;
    Shared<UiDataStorageNodeAudioClip> noAudio;
    HapticMode hapticMode = HapticMode::None;
    ButtonSound pressedSound = ButtonSound::Click;
    BackButtonMode backButtonMode = BackButtonMode::None;
    FloatValue holdDuration;

    Event<> pressedAction;
    Event<UiDataStorageNodeButton&> pressedActionShared;
    Event<const Engine::PointerEvent*> pressedActionWithData;
    Event<> pressedDownAction;
    Event<> pressedUpAction;
    Event<> heldAction;
    /// No clearing operation drops the handlers of these two.
    Event<const Engine::PointerEvent&> pressedDownActionWithData;
    Event<const Engine::PointerEvent&> pressedUpActionWithData;

    bool UseClickAnimation() const { return animation.ValueOr(Animation::None) != Animation::None; }
    bool AcquireSingleTouch();
    void TriggerHaptic();

    void ClearPressedActionList();
    void ClearHeldActionList() { heldAction.Clear(); }
    void ClearPressedDownActionList() { pressedDownAction.Clear(); }
    void ClearPressedUpActionList() { pressedUpAction.Clear(); }
    void ClearAllActions();

    virtual void OnPressedDown(const Engine::PointerEvent* data = nullptr);
    virtual void OnPressedUp(const Engine::PointerEvent* data = nullptr);
    virtual void OnHeld() { heldAction(); }
    /// An error ends the press and is only reported. A press without handlers posts a `UiButtonNotification`.
    virtual void OnPressed(const Engine::PointerEvent* data = nullptr);

private:
    void Press(const Engine::PointerEvent* data);
};
DESCRIBE_ENUM(UiDataStorageNodeButton::HapticMode, None, Selection, LightImpact, MediumImpact, HeavyImpact,
              SuccessNotification, WarningNotification, ErrorNotification)
DESCRIBE_ENUM(UiDataStorageNodeButton::BackButtonMode, None, Back, BackOnly)

class UiDataStorageNodeDraggableButton : public UiDataStorageNodeButton {
public:
    Event<const Engine::PointerEvent&> dragAction;

    virtual void OnDrag(const Engine::PointerEvent& data) { dragAction(data); }
};

/// Reports presses anywhere but on its element.
class UiDataStorageNodeAntiButton : public UiDataStorageNode {
public:
    Event<> pressedDownAction;
    Event<> pressedUpAction;

    void ClearPressedDownActionList() { pressedDownAction.Clear(); }
    void ClearPressedUpActionList() { pressedUpAction.Clear(); }
    void ClearAllActions();

    virtual void OnPressedDown() { pressedDownAction(); }
    virtual void OnPressedUp() { pressedUpAction(); }
};

}
