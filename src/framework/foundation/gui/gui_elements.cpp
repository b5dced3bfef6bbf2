/*
 * Lays out and draws the debug overlay's elements. A group's `CalculateBounds` walks its children
 * with an inner positioning and records one rectangle for each, and its `RenderElement` later
 * draws them at those places, so layout has to come before drawing. `Render` wraps each element's
 * own `RenderElement` with the enabled state, and its result travels up through the groups to tell
 * whether a value changed.
 */
#include "framework/foundation/gui/gui_elements.h"

#include "framework/foundation/helper/value_helpers.h"

namespace Zelvoran::Gui {

namespace ImmediateGui = Engine::ImmediateGui;

bool BaseGuiElement::Render(Rect rectangle) {
    const bool wasEnabled = ImmediateGui::Enabled();
    ImmediateGui::SetEnabled(enabled);
    // Restoring in a destructor also covers a callback that throws while the element is drawn.
    struct Restore {
        bool enabled;
        ~Restore() { ImmediateGui::SetEnabled(enabled); }
    } restore{wasEnabled};
    return RenderElement(rectangle);
}

// Without a style the content counts as zero in size, and only what `CalculatePaddedSize` makes of
// that remains.
Rect BaseGuiElement::CalculateBounds(IGuiPositioning& positioning) {
    const std::optional<GuiStyle> style = Style();
    const Vector2 content = style ? style->CalcSize(Label()) : Vector2(0, 0);
    const Vector2 size = format.CalculatePaddedSize(content);
    const Rect at = positioning.Position();
    return {at.x, at.y, size.x, size.y};
}

void BaseGuiElementGroup::AddElement(Shared<IGuiElement> element) { elements.push_back(std::move(element)); }

Rect BaseGuiElementGroup::CalculateBounds(IGuiPositioning& positioning) {
    const GuiPadding padding = format.padding;
    const Rect at = positioning.Position();
    GuiPositioning inner(at.x, at.y, at.width - padding.right, at.height - padding.bottom);
    inner.Move(padding.left, padding.top);
    // Starts as the top left padding and grows over each child. With a padding of 5 on all sides
    // at (0, 0), a child at (5, 5) sized 40 by 20 makes it 45 by 25, and the right and bottom
    // padding then make it 50 by 30.
    bounds = {at.x, at.y, padding.left, padding.top};
    elementBounds.clear();
    for (const Shared<IGuiElement>& element : elements) {
        const Rect rectangle = UpdatePositioning(inner, *element);
        elementBounds.push_back(rectangle);
        bounds = RectExtensions::Union(bounds, rectangle);
    }
    bounds.width += padding.right;
    bounds.height += padding.bottom;
    return bounds;
}

// The rectangle passed in is ignored: the group draws at the `bounds` of its last layout, so
// moving it takes a new layout.
bool BaseGuiElementGroup::RenderElement(Rect) {
    if (elements.empty()) return false;
    if (format.HasStyle()) ImmediateGui::Box(bounds, Label(), *format.style);
    bool changed = false;
    // Copies, so that a callback may add or remove elements.
    const std::vector<Shared<IGuiElement>> shown = elements;
    const std::vector<Rect> places = elementBounds;
    // `Render` stands left of the `||` so that each child is drawn even after an earlier one has
    // reported a change.
    for (size_t i = 0; i < shown.size() && i < places.size(); ++i) changed = shown[i]->Render(places[i]) || changed;
    if (changed && onElementsChanged) onElementsChanged();
    return changed;
}

void BaseGuiElementGroup::Reset() {
    elements.clear();
    elementBounds.clear();
}

bool GuiElementLabel::RenderElement(Rect rectangle) {
    ImmediateGui::Label(rectangle, Label(), DrawingStyle());
    return false;
}

// A press is reported through `onPressed` alone. The false result keeps it from setting off the
// group's `onElementsChanged`.
bool GuiElementButton::RenderElement(Rect rectangle) {
    if (ImmediateGui::Button(rectangle, Label(), DrawingStyle()) && onPressed) onPressed();
    return false;
}

// The control returns the current state every frame, and `SetValue` ignores it unless it differs.
bool GuiElementToggle::RenderElement(Rect rectangle) {
    SetValue(ImmediateGui::Toggle(rectangle, Value(), Label(), DrawingStyle()));
    return valueHasChanged;
}

// The size is also given as a fixed alignment, because a horizontal group takes an element's width
// from its alignment when there is one.
GuiElementSpacing::GuiElementSpacing(Vector2 spacing)
    : BaseGuiElement(GuiFormat(GuiContent(), std::nullopt, 0, 0, 0, 0, GuiAlignment::FixedSize(spacing.x, spacing.y))),
      spacing(spacing) {}

Rect GuiElementSpacing::CalculateBounds(IGuiPositioning& positioning) {
    const Rect at = positioning.Position();
    return {at.x, at.y, spacing.x, spacing.y};
}

// The place is read before the positioning moves on. Without an alignment the width is the room
// left, but never less than the natural one: with 100 left, an element 120 wide still gets 120.
Rect GuiElementHorizontalGroup::UpdatePositioning(IGuiPositioning& positioning, IGuiElement& element) {
    const Rect natural = element.CalculateBounds(positioning);
    const std::optional<GuiAlignment> alignment = element.Alignment();
    const Rect at = positioning.Position();
    const float width = alignment ? alignment->CalculateWidth(natural.width) : std::max(at.width, natural.width);
    positioning.MoveHorizontal(width);
    return {at.x, at.y, width, natural.height};
}

// With 200 of room, an element of 80 by 20 gets 200 by 20, and the next one starts 20 lower.
Rect GuiElementVerticalGroup::UpdatePositioning(IGuiPositioning& positioning, IGuiElement& element) {
    const Rect natural = element.CalculateBounds(positioning);
    const Rect at = positioning.Position();
    positioning.MoveVertical(natural.height);
    return {at.x, at.y, std::max(at.width, natural.width), natural.height};
}

}
