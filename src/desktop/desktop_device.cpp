/*
 * Describes the machine and the program from the settings, uname, SDL and the process table. Both
 * constructors touch the disk, one for the device's identifier and one for the cache folder;
 * model, release, battery and tracer are asked of the system anew at each call.
 */
#include "desktop/desktop_device.h"

#include <SDL_power.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <fstream>

#include <fmt/format.h>

#include "base/build_facts.h"
#include "base/random.h"
#include "base/text.h"
#include "desktop/files.h"

namespace Desktop {
namespace {

using Platform::BatteryStatus;

utsname SystemNames() {
    // Zeroed, so the names are empty strings if uname fails.
    utsname names{};
    uname(&names);
    return names;
}

BatteryStatus StatusOf(SDL_PowerState state) {
    switch (state) {
        case SDL_POWERSTATE_ON_BATTERY: return BatteryStatus::Discharging;
        case SDL_POWERSTATE_CHARGING: return BatteryStatus::Charging;
        case SDL_POWERSTATE_CHARGED: return BatteryStatus::Full;
        default: return BatteryStatus::Unknown;
    }
}

}

DesktopDevice::DesktopDevice(const Settings& settings) : locale(settings.locale), dpi(settings.Dpi()) {
    const auto file = settings.dataFolder / "device_id";
    // A missing or blank file leads to a new identifier.
    identifier = Base::Trim(ReadFile(file).value_or(""));
    if (!identifier.empty()) return;
    identifier = fmt::format("{:016x}", Base::Random(~settings.seed).NextBits());
    ReplaceFile(file, identifier + "\n");
}

std::string DesktopDevice::Model() const {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.machine);
}

std::string DesktopDevice::OsVersion() const {
    const std::string release = SystemNames().release;
    // Cuts at the first character that is neither digit nor dot: "6.8.0-45-generic" gives "6.8.0".
    return release.substr(0, release.find_first_not_of("0123456789."));
}

Platform::Device::Battery DesktopDevice::GetBattery() const {
    int percent = -1;
    const BatteryStatus status = StatusOf(SDL_GetPowerInfo(nullptr, &percent));
    // SDL gives a negative percentage when it cannot tell; 50 becomes 0.5.
    return {status, percent < 0 ? -1 : static_cast<float>(percent) / 100};
}

DesktopApplication::DesktopApplication(const Settings& settings)
    : dataFolder(absolute(settings.dataFolder)),
      contentFolder(absolute(settings.contentFolder)),
      launchLink(settings.launchLink) {
    CreateFolder(TemporaryCacheFolder());
}

std::string DesktopApplication::Version() const { return Base::BuildFacts::Version(); }

int64_t DesktopApplication::VersionCode() const {
    int64_t code = 0;
    // "1.2.3" gives 10203. Each part must start with a number, or stoi throws, and stay below 100
    // to keep versions in order.
    for (const std::string& part : Base::Split(Version(), ".")) code = code * 100 + std::stoi(part);
    return code;
}

int DesktopApplication::ProcessId() const { return getpid(); }

bool DesktopApplication::DebuggerAttached() const {
    std::ifstream status("/proc/self/status");
    const std::string field = "TracerPid:";
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with(field)) continue;
        const std::string pid = Base::Trim(line.substr(field.size()));
        return !pid.empty() && pid != "0";
    }
    // Also the answer when the status file cannot be read.
    return false;
}

}
