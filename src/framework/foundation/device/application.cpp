/*
 * Answers questions about the installed package and process, and opens the system's settings
 * pages. The questions go through AskDevice, which turns a failure into an empty text or 0.
 * Opening a page catches its failure here instead, so neither kind of call throws for a device
 * that cannot comply.
 */
#include "framework/foundation/device/application.h"

#include "engine/scene/logger.h"
#include "framework/foundation/device/ask_device.h"
#include "framework/prelude.h"
#include "platform/device.h"

namespace Zelvoran {
namespace {

struct KeptBuildNumber {
    std::string text = AskDevice(ApplicationInfo::LogCategory, std::string(), ApplicationInfo::AppInfoGetBuildNumber);
};

}

// The slot keeps the fallback as well: if the first question fails, the text stays empty and the
// device is not asked again.
std::string ApplicationInfo::BuildNumber() { return Engine::Slot<KeptBuildNumber>().text; }

std::string ApplicationInfo::AppInfoGetBuildNumber() {
    // The cast reads the low 32 bits as unsigned, so a code of -1 would give "4294967295".
    return std::to_string(static_cast<uint32_t>(Engine::Service<Platform::Application>().VersionCode()));
}

std::string ApplicationInfo::BuildNumberSuffix() { return BuildNumber().empty() ? "" : "." + BuildNumber(); }

int AndroidHelper::Pid() {
    return AskDevice("Device", 0, [] { return Engine::Service<Platform::Application>().ProcessId(); });
}

std::string AndroidHelper::PackageName() {
    return AskDevice("Device", std::string(), [] { return Engine::Service<Platform::Application>().Identifier(); });
}

void DeviceSettings::OpenDeviceSettings(Category category) {
    try {
        if (category == Category::Application) OpenDeviceApplicationSettings();
        if (category == Category::Advertising) OpenDeviceAdvertisingSettings();
    } catch (...) {
        ReportCaught(LogCategory);
        // std::current_exception() is null outside a handler, so this has to stay inside the
        // catch.
        Engine::Slot<Engine::Logger>().LogException(std::current_exception());
    }
}

void DeviceSettings::OpenDeviceApplicationSettings() {
    Engine::Service<Platform::Launcher>().OpenSettings(Platform::Launcher::SettingsPage::Application);
}

void DeviceSettings::OpenDeviceAdvertisingSettings() {
    Engine::Service<Platform::Launcher>().OpenSettings(Platform::Launcher::SettingsPage::Advertising);
}

}
