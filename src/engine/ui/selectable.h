#pragma once

#include "base/colour.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_component.h"

namespace Engine {

class Graphic;
class Image;
class Sprite;

/// The base of the controls: it knows whether it is hovered, pressed, selected or disabled, and shows it.
class Selectable : public UiComponent,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };
    /// `Trigger` sets the trigger named like the state on the object's animator.
    enum class Transition { None, Tint, Sprite, Trigger };

    static void Describe(Reflect<Selectable>& type);

    /// Its own flag.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Its own flag and those of the canvas groups above it.
    bool IsInteractable() const { return interactable && groupsAllowInteraction; }
    State CurrentState() const;
    /// The authored one, or else the graphic on its own object.
    Ref<Graphic> TargetGraphic() const;
    /// That graphic, if it is a standard image.
    Ref<Image> TargetImage() const;
    /// Makes it the event system's selection.
    void Select();

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    virtual void OnSelect();
    virtual void OnDeselect();

    void OnEnable() override;
    void OnDisable() override;
    void OnCanvasGroupChanged() override;
    void OnParentChanged() override { OnCanvasGroupChanged(); }
    void OnAnimated() override { ShowState(); }

protected:
    /// Runs when the state changes, when either interactability does, and with `instant` on enabling.
    virtual void DoStateTransition(State state, bool instant);
    bool AcceptsInput(const PointerEvent& event) const {
        return event.button == PointerButton::Primary && IsActiveAndEnabled() && IsInteractable();
    }

private:
    void GiveUpSelection();
    void ShowState(bool evenIfUnchanged = false);
    Colour TintFor(State state) const;
    Shared<Sprite> SpriteFor(State state) const;
    void Tint(Colour colour, bool instant);
    Routine FadeTint(Ref<Graphic> graphic, Colour to);

    bool interactable = true;
    Transition transition = Transition::Tint;
    Ref<Graphic> target;
    Colour normalTint = Colour::White();
    Colour highlightedTint = Colour::White();
    Colour pressedTint{0.8f, 0.8f, 0.8f};
    Colour selectedTint = Colour::White();
    Colour disabledTint{0.7f, 0.7f, 0.7f, 0.7f};
    float fadeSeconds = 0.08f;
    Shared<Sprite> highlightedSprite;
    Shared<Sprite> pressedSprite;
    Shared<Sprite> selectedSprite;
    Shared<Sprite> disabledSprite;

    RoutineHandle fade;
    State shownState = State::Normal;
    bool groupsAllowInteraction = true;
    bool isPointerInside = false;
    bool isPointerDown = false;
    bool isSelected = false;
};
DESCRIBE_ENUM(Selectable::State, Normal, Highlighted, Pressed, Selected, Disabled)
DESCRIBE_ENUM(Selectable::Transition, None, Tint, Sprite, Trigger)

}
