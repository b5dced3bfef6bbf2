/*
 * Keeps what the host has said about the screen in one shared `State`, and works out on each read
 * whatever it has not said, so the setters may come in any order.
 */
#include "engine/input/screen.h"

#include "engine/scene/runtime.h"
#include "platform/device.h"

namespace Engine::Screen {
namespace {

struct State {
    Vector2Int size{1080, 1920};
    std::optional<Rect> safeArea;
    ScreenOrientation orientation = ScreenOrientation::Unknown;
    float dpi = 0;
};

}

int Width() { return Slot<State>().size.x; }
int Height() { return Slot<State>().size.y; }
Vector2 Size() { return Slot<State>().size; }
// The fallback uses the size at the time of the call, so it follows a later `SetSize`, while an
// area that was set stays as it is.
Rect SafeArea() { return Slot<State>().safeArea.value_or(Rect::FromCorners({}, Size())); }

ScreenOrientation Orientation() {
    const ScreenOrientation chosen = Slot<State>().orientation;
    if (chosen != ScreenOrientation::Unknown) return chosen;
    // A square counts as portrait, since 1000 is not above 1000.
    return Width() > Height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

float Dpi() {
    // Setting 0 or less gives the choice back to the device.
    if (const float dpi = Slot<State>().dpi; dpi > 0) return dpi;
    const Ref<Platform::Device> device = Runtime::Current().GetServices().Find<Platform::Device>();
    return device && device->ScreenDpi() > 0 ? device->ScreenDpi() : 160;
}

void SetSize(int width, int height) { Slot<State>().size = {std::max(width, 1), std::max(height, 1)}; }
void SetSafeArea(std::optional<Rect> area) { Slot<State>().safeArea = area; }
void SetOrientation(ScreenOrientation orientation) { Slot<State>().orientation = orientation; }
void SetDpi(float dpi) { Slot<State>().dpi = dpi; }

}
