/*
 * Keeps the busy panel up for as long as a list of tokens is not empty. Hold adds a token and
 * shows the panel if it was hidden; Release takes the token out and hides the panel after the last
 * one. Load has to have delivered the panel before the first Hold, which writes to it directly.
 */
#include "template/game/busy_screen.h"

#include "framework/ui/binding/all_nodes.h"
#include "template/game/game_panel_data.h"

namespace Template {

BusyPanel::BusyPanel(Shared<IScene> uiScene, Shared<Ui::UiDataStorage> uiData,
                     Ui::UiManager::SecondaryDataList secondary)
    : Panel(std::move(uiScene), std::move(uiData), std::move(secondary)), PanelData(GetPanelData<UiDataPanelBusy>()) {
    SetSolid(false);
}

// The colour is the only record of this state. SetSolid writes an alpha of exactly 1 or 0.5, so
// the equality test is reliable.
bool BusyPanel::Solid() const { return PanelData->backgroundImage->colour.Value().a == 1; }

void BusyPanel::SetSolid(bool value) { PanelData->backgroundImage->colour.SetValue(Colour(0, 0, 0, value ? 1 : 0.5f)); }

void BusyPanel::SetVisible(bool value) {
    disabled = !value;
    PanelData->rootCanvas->disabled.SetValue(disabled);
    if (disabled) PanelData->messageText->text.Unset();
}

void BusyPanel::SetMessage(const std::string& key) { PanelData->messageText->text.SetValue(key); }

void BusyScreen::Load(Ui::UiManager& uiManager, const Shared<IAssetHandle>& parentHandle) {
    const auto loaded = [this](Shared<BusyPanel> panel) {
        busyPanel = panel;
        panel->Setup();
    };
    uiManager.Load<BusyPanel>("uiscene_busy", {this, loaded}, parentHandle);
}

Shared<BusyBlocker> BusyScreen::Hold(BasicTemplateGameManager& manager, bool solid,
                                     const std::optional<std::string>& message) {
    if (!Busy()) busyPanel->SetVisible(true);
    // Later holds can make the panel solid or replace the message, but not undo either: after one
    // solid and one dimmed hold it stays solid until both are released.
    if (solid) busyPanel->SetSolid(true);
    if (message) busyPanel->SetMessage(*message);
    Shared<BusyBlocker> token = MakeShared<BusyBlocker>(manager);
    busyBlockerSet.push_back(token);
    return token;
}

void BusyScreen::Release(const BusyBlocker& token) {
    // Tokens are matched by address. The list may own the last reference, so the token must not be
    // used after this line.
    std::erase_if(busyBlockerSet, [&](const Shared<BusyBlocker>& held) { return held.Get() == &token; });
    if (Busy()) return;
    busyPanel->SetVisible(false);
    busyPanel->SetSolid(false);
    busyPanel->SetMessage("");
}

}
