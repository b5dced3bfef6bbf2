#pragma once

#include <string>

#include "base/colour.h"
#include "base/enumeration.h"
#include "base/rect.h"

namespace Engine {

using namespace Base;

/// Where a control's text sits within it.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
DESCRIBE_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
              LowerCenter, LowerRight)

/// What a control shows. Lines are parted by "\n".
struct GuiContent {
    GuiContent() = default;
    GuiContent(std::string shown) : text(std::move(shown)) {}
    GuiContent(const char* shown) : text(shown) {}

    bool operator==(const GuiContent&) const = default;

    std::string text;
    std::string tooltip;
};

/// The room between a control's edges and its text, in pixels.
struct GuiOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

/// How a control is drawn.
struct GuiStyle {
    /// The size of the text's content plus the padding.
    Vector2 CalcSize(const GuiContent& content) const;

    std::string name;
    /// In pixels; 0 takes the skin's.
    int fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Colour textColour = Colour::White();
    /// Clear ones are not drawn.
    Colour background = Colour::Clear();
    Colour hoverBackground = Colour::Clear();
    Colour activeBackground = Colour::Clear();
    GuiOffset padding;
};

/// The styles of the kinds of control.
struct GuiSkin {
    GuiSkin();

    /// In pixels, for styles that name none.
    int fontSize = 24;
    GuiStyle box;
    GuiStyle button;
    GuiStyle label;
    GuiStyle toggle;
};

/// Controls for debug screens, drawn over everything else at rectangles in pixels from the screen's upper left corner,
/// y going down. A frame shows the calls made in it; a control that is not called again is gone in the next frame.
/// Buttons and toggles answer clicks of the pointer.
namespace ImmediateGui {

/// The current skin; changes to it apply from the next call.
GuiSkin& Skin();
/// While off, buttons and toggles ignore the pointer and every control is drawn faded.
bool Enabled();
void SetEnabled(bool enabled);

void Label(Rect position, const GuiContent& content, const GuiStyle& style);
void Box(Rect position, const GuiContent& content, const GuiStyle& style);
/// True in the frame in which a click on it ends.
bool Button(Rect position, const GuiContent& content, const GuiStyle& style);
/// The value as this frame's click leaves it.
bool Toggle(Rect position, bool value, const GuiContent& content, const GuiStyle& style);

}
}
