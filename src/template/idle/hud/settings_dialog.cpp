/*
 * Fills the settings pages of the main menu and carries out their buttons. The constructor binds
 * the buttons and sets the switches from the game manager; the privacy and notification parts wait
 * for callbacks from the advert and notification managers. Language cells are cloned once and then
 * only relabelled. Support goes either to a web page, whose mail links are caught while it is
 * open, or straight to an email. Most ways out end in Close, which puts the menu state back to
 * None.
 */
#include "template/idle/hud/settings_dialog.h"

#include "framework/content/localisation/localisation_helper.h"
#include "framework/foundation/device/locale.h"
#include "framework/foundation/device/sharing.h"
#include "framework/ui/binding/all_nodes.h"
#include "platform/product.h"
#include "template/adverts/template_advert_manager.h"
#include "template/data/template_data_manager.h"
#include "template/idle/hud/main_menu_panel.h"
#include "template/idle/idle_template_game_manager.h"
#include "template/startup/runtime_configuration.h"
#include "template/ui/template_nodes.h"
#include "template/ui/template_ui_manager.h"
#include "template/ui/web_view.h"

namespace Template {
namespace {

// OnSupportMailTo both tests for this prefix and cuts it off by its length.
constexpr std::string_view mailTo = "mailto:";

}

SettingsDialog::SettingsDialog(MainMenuPanel& panel, IdleTemplateGameManager& gameManager)
    : panel(panel), gameManager(gameManager), nodes(panel.PanelData) {
    nodes->settingSelector->SetState(SettingsLayout::Haptic);
    if (gameManager.SupportsSound()) nodes->settingSelector->SetState(SettingsLayout::Sound);
    // The privacy entry is not set up here but when the advert manager calls back, so until then
    // its button has no handler from this class.
    gameManager.GetAdvertManager()->RegisterActivatedAction(Bind(this, &SettingsDialog::SetupPrivacy));
    nodes->settingSelector->SetState(SettingsLayout::Discord,
                                     !gameManager.GetRuntimeConfiguration()->discordUrl.empty());
    nodes->languageButton->pressedAction.Add(this, &SettingsDialog::OpenLanguage);
    nodes->supportButton->pressedAction.Add(this, &SettingsDialog::OpenSupport);
    nodes->discordButton->pressedAction.Add(this, &SettingsDialog::OpenDiscord);
    nodes->soundEnabledSelector->SetCurrentBooleanState(gameManager.SoundEnabled());
    nodes->hapticEnabledSelector->SetCurrentBooleanState(gameManager.HapticEnabled());

    SetupLanguages();

    nodes->soundButton->pressedAction.Add(this, [this] {
        this->gameManager->SetSoundEnabled(!this->gameManager->SoundEnabled());
        nodes->soundEnabledSelector->SetCurrentBooleanState(this->gameManager->SoundEnabled());
    });
    nodes->hapticButton->pressedAction.Add(this, [this] {
        this->gameManager->SetHapticEnabled(!this->gameManager->HapticEnabled());
        nodes->hapticEnabledSelector->SetCurrentBooleanState(this->gameManager->HapticEnabled());
    });
    nodes->showNotificationsSelector->SetCurrentBooleanState(false);
    // The press handler for notifications is bound only in this callback, so a press before the
    // manager is ready flips nothing.
    gameManager.WhenNotificationManagerInitialised(Bind(this, &SettingsDialog::SetupNotifications));
}

void SettingsDialog::OpenLanguage() { panel->SetCurrentMenuState(MenuState::Language); }

// With neither law in force nothing is switched on and no press is bound. Under GDPR alone the
// button keeps the texts it already has; under CCPA, even when both apply, the two texts are
// replaced. Both cases share one button and lead to ShowGdpr.
void SettingsDialog::SetupPrivacy() {
    const bool ccpa = gameManager->CcpaApplicable();
    if (!gameManager->GdprApplicable() && !ccpa) return;
    nodes->settingSelector->SetState(SettingsLayout::Gdpr);
    nodes->gdprButton->pressedAction.Add(this, &SettingsDialog::ShowGdpr);
    if (!ccpa) return;
    nodes->reviewGdprText->text.SetValue(LocalisationHelper::FormatLocalisationKey("idle", "review_ccpa"));
    nodes->gdprButtonText->text.SetValue("CCPA");
}

// Builds one cell per supported language and keeps each with its code, so that a later change of
// language rewrites the labels without cloning the list again.
void SettingsDialog::SetupLanguages() {
    nodes->languageButton->pressedAction.Add(this, [this] { panel->SetCurrentMenuState(MenuState::Language); });
    // The back key, which presses without a touch, goes back to the settings that the list was opened from.
    nodes->languageCloseButton->pressedActionWithData.Add(this, [this](const Engine::PointerEvent* touch) {
        panel->SetCurrentMenuState(touch ? MenuState::None : MenuState::Settings);
    });
    const Ref<TemplateDataManager> data = gameManager->GetDataManager();
    for (const std::string& code : data->SupportedLanguages()) {
        const auto cell = gameManager->GetUiManager()->CloneListElement<Ui::UiDataStorageNodeCell>(
            *panel, *nodes->languageList, code);
        // The code is captured by value because the handler outlives the loop and its reference.
        cell->FindNode(nodes->languageCellButton)->pressedAction.Add(this, [this, code] {
            // The language changes before the labels are redrawn, since ShowLanguages compares
            // each code with Locale::Language() to find the one to colour.
            gameManager->SetLanguage(code);
            ShowLanguages();
            Close();
        });
        languageCells.emplace_back(code, cell);
    }
    ShowLanguages();
}

// Rewrites the text of every cell, which also takes the colour tag off the language that was in
// use before. A supported language without an entry in the name map throws, and as SetupLanguages
// calls this from the constructor, such a gap in the data stops the dialog from being built at
// all.
void SettingsDialog::ShowLanguages() {
    const Ref<TemplateDataManager> data = gameManager->GetDataManager();
    for (const auto& [code, cell] : languageCells) {
        const std::string* name = data->LanguageNameMap().Find(code);
        if (!name) throw KeyNotFoundError("No name is given for the language " + code);
        cell->FindNode(nodes->languageCellText)
            ->text.SetValue(code == Locale::Language() ? "<color=#ffd54a>" + *name + "</color>" : *name);
    }
}

void SettingsDialog::SetupNotifications() {
    nodes->showNotificationsSelector->SetCurrentBooleanState(false);
    UpdateNotificationsButton();
    nodes->notificationsButton->pressedAction.Add(this, [this] {
        gameManager->SetNotificationsEnabled(!gameManager->NotificationsEnabled());
        UpdateNotificationsButton();
    });
}

// Reads the setting back from the manager, both at setup and after each flip, so the switch shows
// what was really stored and not what was asked for.
void SettingsDialog::UpdateNotificationsButton() {
    nodes->notificationsEnabledSelector->SetCurrentBooleanState(gameManager->NotificationsEnabled());
}

void SettingsDialog::ShowGdpr() {
    gameManager->ShowGdprSettings();
    Close();
}

// A support page wins over an address: the email is used only when supportUrl is empty. With both
// empty the press does nothing.
void SettingsDialog::OpenSupport() {
    const Shared<RuntimeConfiguration> configuration = gameManager->GetRuntimeConfiguration();
    if (configuration->supportUrl.empty()) {
        if (!configuration->supportEmail.empty()) SendSupportEmail(configuration->supportEmail);
        return;
    }
    const Ref<WebView> view =
        WebView::OpenWebView(configuration->supportUrl, ::Platform::productName, "Close", true, true, -1, true, "");
    // Without a view there are no events to listen to, so the handlers below are skipped.
    if (!view) return;
    // The page's handlers live from its opening to its closing.
    auto tokens = std::make_shared<std::array<EventToken, 3>>();
    auto& [opened, mail, closed] = *tokens;
    opened = view->HasOpened.Add(this, [this, view, tokens](const std::string&) {
        auto& [opened, mail, closed] = *tokens;
        // The handler removes itself first, so a second opening event on the same view cannot add
        // another mail handler and send each mail twice.
        view->HasOpened.Remove(opened);
        mail = view->MailToHasOpened.Add(this, &SettingsDialog::OnSupportMailTo);
        closed = view->HasClosed.Add(this, [view, tokens](const std::string&) {
            auto& [opened, mail, closed] = *tokens;
            view->HasClosed.Remove(closed);
            view->MailToHasOpened.Remove(mail);
        });
    });
}

// The rest of the link is handed on as it stands: the mail hand-off takes only the address from it.
void SettingsDialog::OnSupportMailTo(const std::string& link) {
    // The size test drops a bare "mailto:", which has nothing after its 7 characters. Links with
    // another prefix are ignored.
    if (link.starts_with(mailTo) && link.size() > mailTo.size()) SendSupportEmail(link.substr(mailTo.size()));
}

// Device and version are read from the nodes of the settings panel, so the subject holds whatever
// those nodes have been given by the time of the press.
void SettingsDialog::SendSupportEmail(const std::string& address) {
    const std::string subject = std::string("Support for ") + ::Platform::productName + " on " +
                                nodes->deviceSelector->CurrentStateString() + " (" +
                                nodes->versionText->AssignedText() + ")";
    Helper::EmailHelper::SendEmail(address, subject, "");
}

// The dialog closes whether or not a view was opened, since the result is not looked at.
void SettingsDialog::OpenDiscord() {
    WebView::OpenWebView(gameManager->GetRuntimeConfiguration()->discordUrl, ::Platform::productName, "Close", true,
                         true, -1, false, "");
    Close();
}

void SettingsDialog::Close() { panel->SetCurrentMenuState(MenuState::None); }

}
