#pragma once

#include <string>
#include <variant>

#include "base/ordered_map.h"
#include "base/vector.h"
#include "framework/foundation/version_number.h"

namespace Zelvoran::Helper {

/// Facts about the device, for analytics and layout.
class DeviceHelper {
public:
    using Fact = std::variant<std::string, bool, int, float>;

    /// In inches.
    static constexpr float MaximumPhoneScreenSize = 6.5f;

    /// What the first-launch event sends.
    static Base::OrderedMap<std::string, Fact> Data();

    static std::string Platform() { return "Android"; }
    static bool IsAndroid() { return true; }
    static bool IsIos() { return false; }
    static bool IsIPhoneX() { return false; }

    /// The diagonal in inches.
    static float PhysicalScreenSize();
    static bool IsTablet() { return PhysicalScreenSize() >= MaximumPhoneScreenSize; }
    static float ScreenDpi();
    static float PointDpi() { return 160; }

    /// Empty when the system cannot say.
    static std::string OsVersionString();
    static VersionNumber OsVersion();
};

/// Converts between pixels and inches.
class ScreenSizeHelper {
public:
    enum class AspectRatio { Unlisted, FourByThree, SixteenByNine, SixteenByTen };

    /// The diagonal, in inches, that is assumed when the density is unknown.
    static constexpr float DefaultScreenSize = 5.5f;

    static Base::Vector2 ScreenResolution();
    static float ScreenDpi();
    static float PhysicalScreenSizeInInches();
    static float ConvertPixelsToInches(float pixels);
    static Base::Vector2 ConvertPixelsToInches(float x, float y) {
        return {ConvertPixelsToInches(x), ConvertPixelsToInches(y)};
    }
    static float ConvertInchesToPixels(float inches) { return ScreenDpi() * inches; }
    static Base::Vector2 ConvertInchesToPixels(float x, float y) { return ScreenDpi() * Base::Vector2(x, y); }
    /// Every portrait screen is unlisted.
    static AspectRatio CurrentAspectRatio();
};

}
