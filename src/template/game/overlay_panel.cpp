/*
 * Drives the banner area and the message box by writing to the overlay's nodes. Banner visibility
 * follows the game manager's event from `Setup` until `OnShutdown`. A message stays up until its
 * button hides it, and hiding raises `MessageHasClosed`, which carries the completions given to
 * `ShowMessage`. The changelog is formatted into one string and shown as such a message.
 */
#include "template/game/overlay_panel.h"

#include "framework/ui/binding/all_nodes.h"
#include "template/game/basic_template_game_manager.h"
#include "template/game/changelog_table.h"
#include "template/game/game_panel_data.h"

namespace Template {

OverlayPanel::OverlayPanel(Shared<IScene> uiScene, Shared<Ui::UiDataStorage> uiData,
                           Ui::UiManager::SecondaryDataList secondary)
    : Panel(std::move(uiScene), std::move(uiData), std::move(secondary)),
      PanelData(GetPanelData<UiDataPanelOverlay>()) {}

void OverlayPanel::Setup(BasicTemplateGameManager& owner) {
    gameManager = owner;
    SetBannerVisible(owner.BannerVisible());
    SetDebugBannerVisible(owner.showDebugAdverts);
    SetBannerBackgroundVisible(false);
    owner.BannerVisibilityHasChanged.Add(this, &OverlayPanel::SetBannerVisible);
    PanelData->messageButton->pressedAction.Add(this, [this] { SetMessageVisible(false); });
}

void OverlayPanel::OnShutdown() {
    // The manager is unset if `Setup` never ran. Otherwise its event must let go of this panel
    // before the panel shuts down.
    if (gameManager) gameManager->BannerVisibilityHasChanged.Remove(this, &OverlayPanel::SetBannerVisible);
    Panel::OnShutdown();
}

void OverlayPanel::SetBannerVisible(bool value) { PanelData->bannerEnable->enabledSelf.SetValue(value); }
void OverlayPanel::SetBannerBackgroundVisible(bool value) {
    // The node stores the opposite, so showing the background writes `false`.
    PanelData->bannerBackgroundImage->disabled.SetValue(!value);
}
void OverlayPanel::SetBannerBackgroundColour(Colour value) { PanelData->bannerBackgroundImage->colour.SetValue(value); }
// Removes the value altogether instead of writing some default colour.
void OverlayPanel::ResetBannerBackgroundColour() { PanelData->bannerBackgroundImage->colour.Unset(); }
void OverlayPanel::SetDebugBannerVisible(bool value) { PanelData->debugBannerEnable->enabledSelf.SetValue(value); }

void OverlayPanel::SetMessageVisible(bool value) {
    // Showing leaves waiting completions alone. Hiding runs them, even if no message was open.
    PanelData->messageEnable->enabledSelf.SetValue(value);
    if (value) return;
    // Taken first, so that a handler can show the next message and keep its completion.
    const Event<> closed = MessageHasClosed;
    MessageHasClosed.Clear();
    closed();
}

void OverlayPanel::SetMessageTitle(const std::string& key) { PanelData->messageTitleText->text.SetValue(key); }
void OverlayPanel::SetMessageBody(const std::string& text) { PanelData->messageBodyText->text.SetValue(text); }
void OverlayPanel::SetMessageButtonText(const std::string& key) { PanelData->messageButtonText->text.SetValue(key); }

void OverlayPanel::ShowMessage(const std::string& title, const std::string& body, const std::string& button,
                               Action<> onComplete) {
    SetMessageVisible(true);
    SetMessageTitle(title);
    SetMessageBody(body);
    SetMessageButtonText(button);
    // Added beside what already waits: if B is shown while A is open, one press of the button runs
    // the completions of A and then B is not left waiting either.
    MessageHasClosed.Add(this, std::move(onComplete));
}

std::optional<std::string> OverlayPanel::FormatChangelog(const VersionNumber& previous,
                                                         const VersionNumber& current) const {
    // This also covers a missing table, which the loop below would otherwise dereference.
    if (!ChangelogAvailable(previous, current)) return std::nullopt;
    std::string text;
    for (const auto& row : Changelog->Between(previous, current)) {
        // Version 1.2.0 gives a small, faded line `v1.2.0`, then its changes in full opacity and
        // two line breaks.
        text += "<size=75%><alpha=#7f>v" + row->Version().ToString() + "<alpha=#ff></size><br>" + row->Changes() +
                "<br><br>";
    }
    return text;
}

bool OverlayPanel::ChangelogAvailable(const VersionNumber& previous, const VersionNumber& current) const {
    return Changelog && !Changelog->Between(previous, current).empty();
}

void OverlayPanel::ShowChangelog(const VersionNumber& previous, const VersionNumber& current, Action<> onComplete) {
    if (const auto text = FormatChangelog(previous, current)) {
        // The completion waits for the message to close. With no changes it runs at once, so the
        // caller can go on either way.
        ShowMessage("loc_changelog_title", *text, "loc_changelog_button", std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

}
