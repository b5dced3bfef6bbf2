#pragma once

#include <string>

#include "base/vector.h"

/// Debug messages drawn with the immediate-mode controls; call them in every frame in which they are to show.
namespace Zelvoran::Helper::GuiHelper {

/// A box over the whole screen, as big as the screen was at the first call, with the message in its middle.
void RenderGuiFullscreenMessage(const std::string& message, int fontSize = 36);
/// A box just big enough for the text, centred above the point at which the main camera sees the position.
void RenderGuiMessageAboveObject(const std::string& text, Base::Vector3 objectWorldPosition);

}
