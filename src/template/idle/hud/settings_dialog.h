#pragma once

#include "template/ui/idle_main_menu_data.h"

namespace Template {

class IdleTemplateGameManager;
class MainMenuPanel;

/// The settings: the switches, which store nothing themselves but flip the game manager's settings and show what it
/// then reads back, the privacy choices, the language list, support and the community page.
class SettingsDialog : public Tracked {
public:
    SettingsDialog(MainMenuPanel& panel, IdleTemplateGameManager& gameManager);

    void OpenLanguage();
    /// Mails the support address, or opens the support page, whose mail links it then sends itself.
    void OpenSupport();
    /// The subject names the game, the device and the version, so a reply needs no questions back.
    void SendSupportEmail(const std::string& address);
    void OpenDiscord();
    /// These three only close the dialog: no button leads to them.
    void OpenFacebook() { Close(); }
    void OpenTwitter() { Close(); }
    void OpenInstagram() { Close(); }
    void ShowGdpr();
    void UpdateNotificationsButton();

private:
    void SetupPrivacy();
    void SetupLanguages();
    /// Each language by its own name, the one in use in gold.
    void ShowLanguages();
    void SetupNotifications();
    void OnSupportMailTo(const std::string& link);
    void Close();

    Ref<MainMenuPanel> panel;
    Ref<IdleTemplateGameManager> gameManager;
    Shared<UiDataPanelIdleMainMenu> nodes;
    std::vector<std::pair<std::string, Shared<Ui::UiDataStorageNodeCell>>> languageCells;
};

}
