/*
 * Draws text in white-lettered boxes that start from the current skin's box style. Both messages
 * take their style from one helper and differ in how the rectangle comes about: one is a stored
 * screen rectangle, the other is measured from the text and placed from the camera's view of a
 * world position.
 */
#include "framework/foundation/helper/gui_helper.h"

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"
#include "engine/ui/immediate_gui.h"

namespace Zelvoran::Helper::GuiHelper {
namespace {

using Base::Rect;
using Engine::GuiStyle;
using Engine::ImmediateGui::Skin;

/// The screen as it was when first asked for: `Slot<ScreenRect>()`.
struct ScreenRect {
    Rect rect{0, 0, static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())};
};

GuiStyle WhiteBox(Engine::TextAnchor alignment) {
    GuiStyle style = Skin().box;
    style.alignment = alignment;
    style.textColour = Base::Colour::White();
    return style;
}

}

void RenderGuiFullscreenMessage(const std::string& message, int fontSize) {
    GuiStyle style = WhiteBox(Engine::TextAnchor::MiddleCenter);
    style.fontSize = fontSize;
    Engine::ImmediateGui::Box(Engine::Slot<ScreenRect>().rect, message, style);
}

void RenderGuiMessageAboveObject(const std::string& text, Base::Vector3 objectWorldPosition) {
    const GuiStyle style = WhiteBox(Engine::TextAnchor::UpperLeft);
    // Measured with the same style that draws it, so the box fits the text.
    const Base::Vector2 size = style.CalcSize(text);
    // On a screen 1080 high, a point at (400, 600) and a text of 100 by 20 give a box with its
    // left at 350 and its top at 460; it ends at 480, which is 1080 - 600.
    const Base::Vector3 point = Engine::Camera::Main()->WorldToScreenPoint(objectWorldPosition);
    // The screen's y runs up and the controls' down, so the box ends at the point.
    const Rect box{point.x - size.x / 2, static_cast<float>(Engine::Screen::Height()) - point.y - size.y, size.x,
                   size.y};
    Engine::ImmediateGui::Box(box, text, style);
}

}
