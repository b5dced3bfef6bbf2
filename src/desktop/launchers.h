#pragma once

#include <sys/types.h>

#include "platform/device.h"

namespace Desktop {

/// Opens links and shares by mail through xdg-utils. Texts are passed as single arguments, never through a shell.
class XdgLauncher : public Platform::Launcher {
public:
    /// A text without a scheme is ignored: the opener would take it for an option or a file.
    void OpenUrl(const std::string& url) override;
    /// A desktop has neither page.
    void OpenSettings(SettingsPage page) override;
    void Share(const SharedItem& item) override;
    bool IsInstalled(const std::string&) const override { return false; }
    void Pump() override;

private:
    void Start(std::vector<std::string> arguments);

    /// Started and not yet reaped.
    std::vector<pid_t> children;
};

/// Opens nothing and keeps a list instead, for scripted play.
class RecordingLauncher : public Platform::Launcher {
public:
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void OpenSettings(SettingsPage page) override { openedSettings.push_back(page); }
    void Share(const SharedItem& item) override { sharedItems.push_back(item); }
    bool IsInstalled(const std::string&) const override { return false; }

    std::vector<std::string> openedUrls;
    std::vector<SettingsPage> openedSettings;
    std::vector<SharedItem> sharedItems;
};

}
