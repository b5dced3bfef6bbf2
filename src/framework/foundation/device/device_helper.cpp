/*
 * Gathers facts about the device and converts between pixels and inches. Both helpers start from
 * the density the device reports but treat an unknown one differently: DeviceHelper gives a size
 * of 0, while ScreenSizeHelper assumes a default diagonal and derives a density from it.
 */
#include "framework/foundation/device/device_helper.h"

#include "engine/input/screen.h"
#include "framework/foundation/device/ask_device.h"
#include "framework/prelude.h"
#include "platform/device.h"

namespace Zelvoran::Helper {
namespace {

namespace Screen = Engine::Screen;

Platform::Device& Device() { return Engine::Service<Platform::Device>(); }

float DiagonalPixels() { return glm::length(Screen::Size()); }

}

OrderedMap<std::string, DeviceHelper::Fact> DeviceHelper::Data() {
    // Read once, so that status and level belong to the same moment.
    const auto battery = Device().GetBattery();
    const Rect safeArea = Screen::SafeArea();
    return {{"Platform", Platform()},
            {"Model", Device().Model()},
            {"BatteryStatus", EnumName(battery.status)},
            {"BatteryLevel", battery.level},
            {"ScreenSize", PhysicalScreenSize()},
            {"Tablet", IsTablet()},
            {"ScreenWidth", Screen::Width()},
            {"ScreenHeight", Screen::Height()},
            {"ScreenSafeWidth", safeArea.width},
            {"ScreenSafeHeight", safeArea.height}};
}

float DeviceHelper::PhysicalScreenSize() {
    const float dpi = ScreenDpi();
    // A density of 0 would divide by zero; the size is then 0 and the device does not count as a
    // tablet. A screen of 1080 by 1920 at 400 dpi gives about 2203 / 400, or 5.5 inches.
    return dpi > std::numeric_limits<float>::denorm_min() ? glm::length(Screen::Size() / dpi) : 0;
}

// The screen's own figure hides an unknown density behind a default, and these helpers have fallbacks of their own.
float DeviceHelper::ScreenDpi() { return Device().ScreenDpi(); }

std::string DeviceHelper::OsVersionString() {
    return AskDevice("Device", std::string(), [] { return Device().OsVersion(); });
}

// An empty or unreadable version text gives a default VersionNumber.
VersionNumber DeviceHelper::OsVersion() { return VersionNumber::TryParse(OsVersionString()).value_or(VersionNumber()); }

Vector2 ScreenSizeHelper::ScreenResolution() { return Screen::Size(); }

float ScreenSizeHelper::ScreenDpi() {
    const float dpi = DeviceHelper::ScreenDpi();
    // Without a usable density, 1080 by 1920 pixels give 2203 / 5.5, about 400 dpi, so the
    // physical size comes out as the assumed 5.5 inches.
    return dpi >= 1 ? dpi : DiagonalPixels() / DefaultScreenSize;
}

float ScreenSizeHelper::PhysicalScreenSizeInInches() { return DiagonalPixels() / ScreenDpi(); }

float ScreenSizeHelper::ConvertPixelsToInches(float pixels) {
    // The diagonal cancels out, leaving pixels / ScreenDpi(): 200 pixels at 400 dpi are half an
    // inch.
    return pixels / DiagonalPixels() * PhysicalScreenSizeInInches();
}

ScreenSizeHelper::AspectRatio ScreenSizeHelper::CurrentAspectRatio() {
    // Height over width: 1536 / 2048 is 0.75 and 1080 / 1920 is 0.5625. The ranges below allow
    // about 0.01 either way and do not overlap, so their order does not matter.
    const float ratio = Screen::Size().y / Screen::Size().x;
    if (ratio > 0.74f && ratio < 0.76f) return AspectRatio::FourByThree;
    if (ratio > 0.5525f && ratio < 0.5725f) return AspectRatio::SixteenByNine;
    if (ratio > 0.615f && ratio < 0.635f) return AspectRatio::SixteenByTen;
    return AspectRatio::Unlisted;
}

}
