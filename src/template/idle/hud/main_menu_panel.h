#pragma once

#include "framework/ui/binding/panel.h"
#include "template/idle/idle_hud.h"
#include "template/ui/idle_main_menu_data.h"

namespace Template {

class IdleTemplateGameManager;
class OfflineDialog;

/// The heads-up display: the counters, the buttons round the screen, and the dialogs that open over the world.
class MainMenuPanel : public Ui::UiManager::Panel, public IIdleHud {
public:
    MainMenuPanel(Shared<IScene> uiScene, Shared<Ui::UiDataStorage> uiData, Ui::UiManager::SecondaryDataList secondary);

    Event<> MenuStateHasChanged;

    void Setup(IdleTemplateGameManager& idleGameManager);
    MenuState CurrentMenuState() const { return PanelData->menuStateSelector->CurrentState(); }
    void SetCurrentMenuState(MenuState state);
    void CloseAll() { SetCurrentMenuState(MenuState::None); }
    using Panel::DelayedActionBlocked;

    Ui::UiDataStorageNodeNumberCountText& Counter(CurrencyType currency) const override;
    std::vector<Ref<GameObject>> CanvasObjects() const override;
    void UpdateManagementBadges(int numberOfAreas) override;
    /// The number of goals that can be claimed, on the achievements button.
    void UpdateAchievementBadge(int achievementsCompleted);
    void SetSettingsButtonEnabled(bool enabled) override;
    void SetButtonsActive(bool active) override;
    bool DisplayingMenu() const override { return CurrentMenuState() != MenuState::None; }
    bool ShowCampaign() override;
    /// The display has none of these dialogs, so none of them opens.
    bool ShowSurveyDialog() override { return false; }
    bool ShowSpecialEventDialog() override { return false; }
    bool ShowJoinDiscord() override { return false; }
    bool ShowReviewDialog() override { return false; }
    bool ShowPopup(const std::string&, const Shared<GameObject>&, Action<>) override { return false; }

    const Shared<UiDataPanelIdleMainMenu> PanelData;

private:
    void OnBannerVisible(bool visible);
    /// Has the counters jump to the current world's balances.
    void ResetCurrency();

    Ref<IdleTemplateGameManager> gameManager;
    Shared<OfflineDialog> offlineDialog;
};

}
