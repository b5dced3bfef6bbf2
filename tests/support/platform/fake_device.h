/*
 * Stands in for the phone, the installed package and the system launcher. Tests set the public
 * fields that the overrides report, and read the lists in which vibrations, opened pages and
 * shared items are recorded. Clearing an optional field, or one of the launcher's flags, makes the
 * matching call throw, so that a test can exercise the caller's fallback.
 */
#pragma once

#include <set>

#include "platform/device.h"

namespace Testing {

/// A phone whose facts a test sets.
class FakeDevice : public Platform::Device {
public:
    std::string Language() const override { return Fact(language); }
    std::string Country() const override { return Fact(country); }
    std::string Model() const override { return model; }
    std::string OsVersion() const override { return Fact(osVersion); }
    std::string Identifier() const override { return identifier; }
    float ScreenDpi() const override { return dpi; }
    Battery GetBattery() const override { return battery; }
    bool HasVibrator() const override { return hasVibrator; }
    // The pattern is recorded whatever `hasVibrator` says, so a test can notice a caller that did
    // not ask first.
    void Vibrate(const std::vector<int64_t>& pattern) override { vibrations.push_back(pattern); }

    /// Asking for a fact that is none throws.
    std::optional<std::string> language = "en";
    // Each optional fact fails by itself: with `country` cleared, `Country()` throws while
    // `Language()` still gives "en".
    std::optional<std::string> country = "US";
    std::optional<std::string> osVersion = "13";
    std::string model = "Test phone";
    std::string identifier = "0123456789abcdef";
    float dpi = 400;
    Battery battery{Platform::BatteryStatus::Discharging, 0.5f};
    bool hasVibrator = true;

    std::vector<std::vector<int64_t>> vibrations;

private:
    // Turns a missing fact into an exception, so that it cannot be mistaken for an empty string.
    static std::string Fact(const std::optional<std::string>& fact) {
        if (!fact) throw Base::NotSupportedError("The device does not say");
        return *fact;
    }
};

/// A package whose folders all lie below one.
class FakeApplication : public Platform::Application {
public:
    explicit FakeApplication(const std::filesystem::path& root)
        : persistentDataFolder(root / "persistent"), cacheFolder(root / "cache"), dataFolder(root / "installed") {
        // Folders that exist already are left as they are, so a second application on the same
        // root finds the files of the first.
        for (const auto& folder : {persistentDataFolder, cacheFolder, dataFolder}) create_directories(folder);
    }

    std::string Identifier() const override { return identifier; }
    std::string Version() const override { return version; }
    /// Throws when `versionCode` is none.
    int64_t VersionCode() const override { return versionCode.value(); }
    int ProcessId() const override { return 4242; }
    std::optional<std::string> LaunchLink() const override { return launchLink; }
    bool DebuggerAttached() const override { return debuggerAttached; }
    std::filesystem::path PersistentDataFolder() const override { return persistentDataFolder; }
    std::filesystem::path TemporaryCacheFolder() const override { return cacheFolder; }
    std::filesystem::path DataFolder() const override { return dataFolder; }
    // Derived from `dataFolder` at each call, so it follows a change to that field. The
    // constructor does not create this subfolder; a test that ships files has to.
    std::filesystem::path ShippedFilesFolder() const override { return dataFolder / "shipped"; }

    std::string identifier = "org.example.stationhouse";
    std::string version = "1.2.3";
    std::optional<int64_t> versionCode = 45;
    std::optional<std::string> launchLink;
    bool debuggerAttached = false;
    std::filesystem::path persistentDataFolder;
    std::filesystem::path cacheFolder;
    std::filesystem::path dataFolder;
};

/// Notes what would have been opened.
class FakeLauncher : public Platform::Launcher {
public:
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void OpenSettings(SettingsPage page) override {
        // The check comes before the record, so `openedSettings` lists only the pages that did
        // open.
        if (!hasSettings) throw Base::NotSupportedError("There is no settings page");
        openedSettings.push_back(page);
    }
    void Share(const SharedItem& item) override { sharedItems.push_back(item); }
    bool IsInstalled(const std::string& identifier) const override {
        // A query that fails is kept apart from the answer false, which means that the identifier
        // is not in `installed`.
        if (!canListApplications) throw Base::NotSupportedError("The package manager does not answer");
        return installed.contains(identifier);
    }

    bool hasSettings = true;
    bool canListApplications = true;
    std::set<std::string> installed;

    std::vector<std::string> openedUrls;
    std::vector<SettingsPage> openedSettings;
    std::vector<SharedItem> sharedItems;
};

}
