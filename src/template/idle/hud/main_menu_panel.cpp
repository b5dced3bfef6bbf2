#include "template/idle/hud/main_menu_panel.h"

#include "engine/ui/canvas.h"
#include "framework/ui/binding/all_nodes.h"
#include "framework/ui/binding/ui_panel.h"
#include "template/idle/hud/offline_dialog.h"
#include "template/idle/idle_template_game_manager.h"

namespace Template {

MainMenuPanel::MainMenuPanel(Shared<IScene> uiScene, Shared<Ui::UiDataStorage> uiData,
                             Ui::UiManager::SecondaryDataList secondary)
    : Panel(std::move(uiScene), std::move(uiData), std::move(secondary)),
      PanelData(GetPanelData<UiDataPanelIdleMainMenu>()) {}

void MainMenuPanel::Setup(IdleTemplateGameManager& idleGameManager) {
    gameManager = idleGameManager;
    offlineDialog = MakeShared<OfflineDialog>(*this, idleGameManager);
    OnBannerVisible(gameManager->BannerVisible());
    gameManager->BannerVisibilityHasChanged.Add(this, &MainMenuPanel::OnBannerVisible);
    ResetCurrency();
    gameManager->WorldHasChanged.Add(this, [this](int, int) { ResetCurrency(); });
    UpdateManagementBadges(0);

    PanelData->closeMenuButton->pressedAction.Add(this, &MainMenuPanel::CloseAll);
    PanelData->managementMenuButton->pressedAction.Add(this, [this] { gameManager->OpenPanel("Management"); });
    PanelData->modifierMenuButton->pressedAction.Add(
        this, [this] { gameManager->GetGameMenuController()->ShowMenu("EliteUpgradeMenu"); });
    PanelData->achievementsMenuActiveSelector->SetCurrentBooleanState(true);
    PanelData->achievementsMenuButton->pressedAction.Add(
        this, [this] { gameManager->GetGameMenuController()->ShowMenu("Achievements"); });
    UpdateAchievementBadge(0);
    gameManager->SetHud(this);
}

void MainMenuPanel::SetCurrentMenuState(MenuState state) {
    const bool changes = state != CurrentMenuState();
    PanelData->menuStateSelector->SetCurrentState(state);
    if (changes) MenuStateHasChanged();
}

Ui::UiDataStorageNodeNumberCountText& MainMenuPanel::Counter(CurrencyType currency) const {
    return currency == CurrencyType::Soft ? *PanelData->currencyText : *PanelData->hardCurrencyText;
}

std::vector<Ref<GameObject>> MainMenuPanel::CanvasObjects() const {
    std::vector<Ref<GameObject>> objects;
    for (const auto& canvas : View()->CanvasList()) objects.emplace_back(canvas->GetGameObject());
    return objects;
}

void MainMenuPanel::UpdateManagementBadges(int numberOfAreas) {
    PanelData->managementBadgeToggle->SetCurrentBooleanState(numberOfAreas > 0);
    PanelData->managementBadgeText->text.SetValue(std::to_string(numberOfAreas));
}

void MainMenuPanel::UpdateAchievementBadge(int achievementsCompleted) {
    PanelData->achievementsUnclaimedText->text.SetValue(std::to_string(achievementsCompleted));
    PanelData->achievementsUnclaimedSelector->SetCurrentBooleanState(achievementsCompleted > 0);
}

void MainMenuPanel::SetSettingsButtonEnabled(bool enabled) {
    PanelData->settingsButton->pressEnabled.SetValue(enabled);
}

void MainMenuPanel::SetButtonsActive(bool active) {
    PanelData->uAButtonsActiveSelector->SetCurrentBooleanState(active);
}

bool MainMenuPanel::ShowCampaign() {
    if (DisplayingMenu()) return false;
    offlineDialog->ShowCampaign();
    return true;
}

void MainMenuPanel::OnBannerVisible(bool visible) {
    PanelData->bannerSelector->SetCurrentBooleanState(visible);
    PanelData->bannerLayoutElement->preferredHeight.SetValue(gameManager->BannerHeight());
}

void MainMenuPanel::ResetCurrency() {
    PanelData->currencyPrefixString->Override(gameManager->GetWorldCurrencyPrefix(gameManager->World()));
    PanelData->hardCurrencyPrefixString->Override(gameManager->GetWorldHardCurrencyPrefix(gameManager->World()));
    PanelData->currencyText->SetCountValues(gameManager->Currency(), gameManager->Currency());
    PanelData->hardCurrencyText->SetCountValues(gameManager->HardCurrency(), gameManager->HardCurrency());
}

}
