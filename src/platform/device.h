#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/enumeration.h"
#include "platform/services.h"

namespace Platform {

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };
DESCRIBE_ENUM(BatteryStatus, Unknown, Charging, Discharging, NotCharging, Full)

/// The machine that the game runs on. A fact that cannot be had throws; callers choose their own fallback.
class Device : public Service {
public:
    struct Battery {
        BatteryStatus status = BatteryStatus::Unknown;
        /// From 0 to 1, or -1 when unknown.
        float level = -1;
    };

    /// An ISO 639 code, in any case.
    virtual std::string Language() const = 0;
    /// An ISO 3166 code, in any case; empty when the locale has no country.
    virtual std::string Country() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OsVersion() const = 0;
    /// The same on every launch of this installation.
    virtual std::string Identifier() const = 0;
    /// 0 when unknown.
    virtual float ScreenDpi() const = 0;
    virtual Battery GetBattery() const = 0;

    virtual bool HasVibrator() const = 0;
    /// Plays the durations once, in milliseconds, alternately off and on.
    virtual void Vibrate(const std::vector<int64_t>& pattern) = 0;
};

/// The game as the operating system knows it: its package, its folders and the link that opened it.
class Application : public Service {
public:
    /// Raised when a link opens the game while it is already running.
    Event<const std::string&> LinkOpened;

    /// The package name, in reverse domain form.
    virtual std::string Identifier() const = 0;
    virtual std::string Version() const = 0;
    virtual int64_t VersionCode() const = 0;
    virtual int ProcessId() const = 0;
    virtual std::optional<std::string> LaunchLink() const = 0;
    /// Whether a debugger is attached to the process now.
    virtual bool DebuggerAttached() const = 0;

    /// The folders are absolute, and any thread may ask for them. This one holds what must outlive a launch.
    virtual std::filesystem::path PersistentDataFolder() const = 0;
    /// The system may empty it between launches.
    virtual std::filesystem::path TemporaryCacheFolder() const = 0;
    /// The installed content, read-only.
    virtual std::filesystem::path DataFolder() const = 0;
    /// Installed files that are read as they are, not as assets.
    virtual std::filesystem::path ShippedFilesFolder() const = 0;
};

/// The way to other applications.
class Launcher : public Service {
public:
    enum class SettingsPage { Application, Advertising };

    struct SharedItem {
        std::string subject;
        std::string body;
        /// A link, or files as "file://" URLs.
        std::vector<std::string> attachments;
        /// With a title the player is always asked which application to use.
        std::optional<std::string> chooserTitle;
    };

    /// Hands the URL to whatever handles its scheme, without waiting. Nothing happens when nothing does.
    virtual void OpenUrl(const std::string& url) = 0;
    /// Throws when the system has no such page.
    virtual void OpenSettings(SettingsPage page) = 0;
    virtual void Share(const SharedItem& item) = 0;
    virtual bool IsInstalled(const std::string& applicationIdentifier) const = 0;
};

}
