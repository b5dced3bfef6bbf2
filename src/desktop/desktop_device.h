#pragma once

#include "desktop/settings.h"
#include "platform/device.h"

namespace Desktop {

/// A Linux machine, described as a phone without a vibrator.
class DesktopDevice : public Platform::Device {
public:
    /// Makes up the installation's identifier at the first launch and keeps it in the data folder.
    explicit DesktopDevice(const Settings& settings);

    std::string Language() const override { return locale.language; }
    std::string Country() const override { return locale.country; }
    std::string Model() const override;
    std::string OsVersion() const override;
    std::string Identifier() const override { return identifier; }
    float ScreenDpi() const override { return dpi; }
    Battery GetBattery() const override;
    bool HasVibrator() const override { return false; }
    void Vibrate(const std::vector<int64_t>&) override {}

private:
    Locale locale;
    float dpi;
    std::string identifier;
};

/// This program, with the folders and the link that it was started with.
class DesktopApplication : public Platform::Application {
public:
    explicit DesktopApplication(const Settings& settings);

    std::string Identifier() const override { return "org.stationhouse.game"; }
    std::string Version() const override;
    /// Two decimal digits for each part of the version.
    int64_t VersionCode() const override;
    int ProcessId() const override;
    /// A tracer of this process, as the system's process table names it.
    bool DebuggerAttached() const override;
    std::optional<std::string> LaunchLink() const override { return launchLink; }
    std::filesystem::path PersistentDataFolder() const override { return dataFolder; }
    std::filesystem::path TemporaryCacheFolder() const override { return dataFolder / "cache"; }
    std::filesystem::path DataFolder() const override { return contentFolder; }
    std::filesystem::path ShippedFilesFolder() const override { return contentFolder / "shipped"; }

private:
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder;
    std::optional<std::string> launchLink;
};

}
