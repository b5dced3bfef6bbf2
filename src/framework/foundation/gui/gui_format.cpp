/*
 * Sizes elements and moves the layout's rectangle. The formats for box, button and label start
 * from a blank one, so they carry no padding, and copy their style from the skin that is current
 * at the call.
 */
#include "framework/foundation/gui/gui_format.h"

namespace Zelvoran::Gui {

const GuiPadding GuiPadding::zero{};
const GuiPadding GuiFormat::defaultPadding{1, 0, 1, 0};

// The maximum is applied last, so it wins over a larger minimum: a width of 20 with minimum 50 and
// maximum 30 becomes 50, then 30.
float GuiAlignment::CalculateWidth(float width) const {
    if (minSize.x > 0 && minSize.x > width) width = minSize.x;
    if (maxSize.x > 0) width = std::min(width, maxSize.x);
    return width;
}

float GuiAlignment::CalculateHeight(float height) const {
    if (minSize.y > 0 && minSize.y > height) height = minSize.y;
    if (maxSize.y > 0) height = std::min(height, maxSize.y);
    return height;
}

GuiFormat GuiFormat::Blank() {
    GuiFormat blank;
    blank.padding = GuiPadding::zero;
    return blank;
}

GuiFormat GuiFormat::Box() {
    GuiFormat format = Blank();
    format.style = Engine::ImmediateGui::Skin().box;
    return format;
}

GuiFormat GuiFormat::Button() {
    GuiFormat format = Blank();
    format.style = Engine::ImmediateGui::Skin().button;
    return format;
}

GuiFormat GuiFormat::Label() {
    GuiFormat format = Blank();
    format.style = Engine::ImmediateGui::Skin().label;
    return format;
}

void GuiPositioning::MoveHorizontal(float delta) {
    position.x += delta;
    position.width -= delta;
}

void GuiPositioning::MoveVertical(float delta) {
    position.y += delta;
    position.height -= delta;
}

void GuiPositioning::Move(float deltaX, float deltaY) {
    MoveHorizontal(deltaX);
    MoveVertical(deltaY);
}

void GuiPositioning::Reset() {
    position = initialPosition;
    internalIndentLevel = 0;
}

// Moves only by the difference in levels, so going from 1 to 3 shifts the left edge by 20 and
// narrows the width by 20, and going back to 1 restores both.
void GuiPositioning::SetIndentLevel(int level) {
    if (level == internalIndentLevel) return;
    MoveHorizontal(static_cast<float>(level - internalIndentLevel) * indentSpacing);
    internalIndentLevel = level;
}

}
