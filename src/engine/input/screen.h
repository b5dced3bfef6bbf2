#pragma once

#include <optional>

#include "base/enumeration.h"
#include "base/rect.h"

namespace Engine {

using namespace Base;

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
DESCRIBE_ENUM(ScreenOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation)

/// The surface that the game is shown on, in pixels from the lower left. It is 1080 by 1920 until the host says more.
namespace Screen {

int Width();
int Height();
Vector2 Size();
/// The part that no notch or system bar covers.
Rect SafeArea();
ScreenOrientation Orientation();
/// Always above 0: the host's, or else the device's, or else 160.
float Dpi();

/// For the window and for tests. A side below 1 counts as 1.
void SetSize(int width, int height);
/// Without one, the whole screen is safe.
void SetSafeArea(std::optional<Rect> area);
/// `Unknown` lets it follow the screen's shape.
void SetOrientation(ScreenOrientation orientation);
void SetDpi(float dpi);

}

}
