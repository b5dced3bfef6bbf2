#pragma once

#include "framework/foundation/version_number.h"
#include "framework/ui/binding/panel.h"
#include "template/prelude.h"

namespace Template {

class BasicTemplateGameManager;
class MetaDataStorageChangelog;
class UiDataPanelOverlay;

/// Lies over the game for the whole run, with the banner advert's area and a message box.
class OverlayPanel : public Ui::UiManager::Panel {
public:
    OverlayPanel(Shared<IScene> uiScene, Shared<Ui::UiDataStorage> uiData, Ui::UiManager::SecondaryDataList secondary);

    /// Its handlers are dropped each time.
    Event<> MessageHasClosed;

    void Setup(BasicTemplateGameManager& owner);
    void OnShutdown() override;

    void SetBannerVisible(bool value);
    void SetBannerBackgroundVisible(bool value);
    void SetBannerBackgroundColour(Colour value);
    void ResetBannerBackgroundColour();
    void SetDebugBannerVisible(bool value);

    void SetMessageVisible(bool value);
    void SetMessageTitle(const std::string& key);
    void SetMessageBody(const std::string& text);
    void SetMessageButtonText(const std::string& key);
    /// It replaces a message that is open, and both complete when it closes.
    void ShowMessage(const std::string& title, const std::string& body, const std::string& button, Action<> onComplete);

    /// The changes after `previous`, up to and including `current`; none when there are none.
    std::optional<std::string> FormatChangelog(const VersionNumber& previous, const VersionNumber& current) const;
    bool ChangelogAvailable(const VersionNumber& previous, const VersionNumber& current) const;
    void ShowChangelog(const VersionNumber& previous, const VersionNumber& current, Action<> onComplete);

    const Shared<UiDataPanelOverlay> PanelData;
    /// None counts as a table without rows.
    Shared<MetaDataStorageChangelog> Changelog;

private:
    Ref<BasicTemplateGameManager> gameManager;
};

}
