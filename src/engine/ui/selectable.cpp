/*
 * Keeps track of pointer, selection and interactability, reduces them to one state, and shows that
 * state as a tint, a sprite or an animator trigger. Event handlers change a flag and then call
 * `ShowState`, which compares the result with `shownState` and runs the transition. Enabling and
 * disabling bypass that comparison and apply their look at once.
 */
#include "engine/ui/selectable.h"

#include "base/reflection.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"

namespace Engine {

REGISTER_TYPE(Engine::Selectable);

void Selectable::Describe(Reflect<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable);
    type.Field("transition", &Selectable::transition);
    type.Field("target", &Selectable::target);
    type.Field("normalTint", &Selectable::normalTint);
    type.Field("highlightedTint", &Selectable::highlightedTint);
    type.Field("pressedTint", &Selectable::pressedTint);
    type.Field("selectedTint", &Selectable::selectedTint);
    type.Field("disabledTint", &Selectable::disabledTint);
    type.Field("fadeSeconds", &Selectable::fadeSeconds);
    type.Field("highlightedSprite", &Selectable::highlightedSprite);
    type.Field("pressedSprite", &Selectable::pressedSprite);
    type.Field("selectedSprite", &Selectable::selectedSprite);
    type.Field("disabledSprite", &Selectable::disabledSprite);
}

void Selectable::SetInteractable(bool value) {
    if (!Assign(interactable, value)) return;
    if (!interactable) GiveUpSelection();
    ShowState(true);
}

Selectable::State Selectable::CurrentState() const {
    // The order is the precedence: a control that is held and selected shows as pressed, and one
    // that can't be used shows as disabled whatever the pointer does.
    if (!IsInteractable()) return State::Disabled;
    if (isPointerDown) return State::Pressed;
    if (isSelected) return State::Selected;
    return isPointerInside ? State::Highlighted : State::Normal;
}

Ref<Graphic> Selectable::TargetGraphic() const { return target ? target : GetComponent<Graphic>(); }

Ref<Image> Selectable::TargetImage() const { return TargetGraphic().As<Image>(); }

void Selectable::Select() {
    if (const Ref<EventSystem> system = EventSystem::Current()) system->SetSelected(this);
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    isPointerInside = true;
    ShowState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    isPointerInside = false;
    ShowState();
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (event.button != PointerButton::Primary || !IsActiveAndEnabled()) return;
    // Noted even when the control isn't interactable, so that one which becomes so while held
    // shows as pressed.
    isPointerDown = true;
    if (IsInteractable()) Select();
    ShowState();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    if (event.button != PointerButton::Primary) return;
    isPointerDown = false;
    ShowState();
}

void Selectable::OnSelect() {
    isSelected = true;
    ShowState();
}

void Selectable::OnDeselect() {
    isSelected = false;
    ShowState();
}

void Selectable::OnEnable() {
    // Has to come before the state is worked out. From here on, `OnCanvasGroupChanged` keeps this
    // cached value current.
    groupsAllowInteraction = CanvasGroup::EffectOn(GetGameObject()).interactable;
    shownState = CurrentState();
    DoStateTransition(shownState, true);
}

void Selectable::OnDisable() {
    isPointerInside = isPointerDown = false;
    GiveUpSelection();
    // The qualified call runs this class's transition even if a subclass overrides it.
    // `shownState` is left as it was, since `OnEnable` works it out afresh.
    if (transition != Transition::Trigger) Selectable::DoStateTransition(State::Normal, true);
}

void Selectable::OnCanvasGroupChanged() {
    if (Assign(groupsAllowInteraction, CanvasGroup::EffectOn(GetGameObject()).interactable)) ShowState(true);
}

void Selectable::DoStateTransition(State state, bool instant) {
    if (transition == Transition::Tint) {
        Tint(TintFor(state), instant);
    } else if (transition == Transition::Sprite) {
        if (const Ref<Image> image = TargetImage()) image->SetOverrideSprite(SpriteFor(state));
    } else if (transition == Transition::Trigger) {
        const Ref<Animator> animator = GetComponent<Animator>();
        if (!animator) return;
        // Clears a trigger that an earlier state set and the animator has not used yet, which
        // could otherwise still fire after this one. The triggers bear the names of the states, so
        // renaming a state breaks the controllers that use it.
        for (const State other : EnumValues<State>()) animator->ResetTrigger(EnumName(other));
        animator->SetTrigger(EnumName(state));
    }
}

void Selectable::GiveUpSelection() {
    const Ref<EventSystem> system = EventSystem::Current();
    // Another object's selection is left alone. The flag is cleared separately because there may
    // be no event system.
    if (system && system->Selected() == this) system->SetSelected({});
    isSelected = false;
}

void Selectable::ShowState(bool evenIfUnchanged) {
    if (!IsActiveAndEnabled()) return;
    // The assignment has to stand first: with the operands swapped, a forced update would skip it
    // and show the old state.
    if (Assign(shownState, CurrentState()) || evenIfUnchanged) DoStateTransition(shownState, false);
}

Colour Selectable::TintFor(State state) const {
    // Indexed by the value of `State`, so both have to keep the same order, as in `SpriteFor`.
    const std::array tints{normalTint, highlightedTint, pressedTint, selectedTint, disabledTint};
    return tints.at(static_cast<size_t>(state));
}

Shared<Sprite> Selectable::SpriteFor(State state) const {
    const std::array sprites{Shared<Sprite>(), highlightedSprite, pressedSprite, selectedSprite, disabledSprite};
    return sprites.at(static_cast<size_t>(state));
}

void Selectable::Tint(Colour colour, bool instant) {
    // Stopped before the colours are compared. If a state is left and returned to before the
    // fade's first visible step, the tint already matches, and the running fade would otherwise
    // carry on to the wrong colour.
    fade.Stop();
    const Ref<Graphic> graphic = TargetGraphic();
    if (!graphic || graphic->GetCanvasRenderer().tint == colour) return;
    if (instant || fadeSeconds <= 0) {
        graphic->GetCanvasRenderer().tint = colour;
    } else {
        fade = StartRoutine(FadeTint(graphic, colour));
    }
}

// The parameters are taken by value because the routine outlives the call that starts it.
Routine Selectable::FadeTint(Ref<Graphic> graphic, Colour to) {
    const Colour from = graphic->GetCanvasRenderer().tint;
    // The graphic is checked again after each wait, as it may be gone by then. With a fade of 0.1
    // and frames of 0.02, the steps are 0.2, 0.4, 0.6 and 0.8 of the way; the line after the loop
    // then sets the exact colour.
    for (float elapsed = Time::UnscaledDelta(); graphic && elapsed < fadeSeconds; elapsed += Time::UnscaledDelta()) {
        graphic->GetCanvasRenderer().tint = Lerp(from, to, elapsed / fadeSeconds);
        co_await NextFrame();
    }
    if (graphic) graphic->GetCanvasRenderer().tint = to;
}

}
