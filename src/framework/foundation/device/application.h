#pragma once

#include <string>

#include "base/enumeration.h"

namespace Zelvoran {

/// The installed package's build number.
class ApplicationInfo {
public:
    static constexpr const char* LogCategory = "Zelvoran.ApplicationInfo";

    /// Empty when the system cannot say. The first answer is kept.
    static std::string BuildNumber();
    static std::string AppInfoGetBuildNumber();
    /// For appending to a version: ".45", or nothing.
    static std::string BuildNumberSuffix();
};

/// The running process and its package.
class AndroidHelper {
public:
    /// 0 when the system cannot say.
    static int Pid();
    /// Empty when the system cannot say.
    static std::string PackageName();
};

/// The system's settings screens.
class DeviceSettings {
public:
    enum class Category { Application, Advertising };

    static constexpr const char* LogCategory = "Zelvoran.DeviceSettings";

    /// A failure is logged; the caller sees nothing.
    static void OpenSettings(Category category) { OpenDeviceSettings(category); }
    /// Another category opens nothing.
    static void OpenDeviceSettings(Category category);
    /// These two throw when the system has no such page.
    static void OpenDeviceApplicationSettings();
    static void OpenDeviceAdvertisingSettings();
};

DESCRIBE_ENUM(DeviceSettings::Category, Application, Advertising)

}
