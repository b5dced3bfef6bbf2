#include "game/ui/menus/station_menus.h"

#include "base/reflection.h"
#include "engine/text/rich_label.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/buildings/buildings_ui_data.h"
#include "template/idle/idle_template_game_manager.h"

namespace Game {

REGISTER_TYPE(EliteUpgradesMenu);
REGISTER_TYPE(ManagementMenu);

void StationMenu::Describe(Reflect<StationMenu>& type) {
    type.Field("speechBubbleText", &StationMenu::speechBubbleText).Required();
    type.Field("descriptionText", &StationMenu::descriptionText).Required();
}

void StationMenu::Setup(IdleTemplateGameManager& idleGameManager) {
    BaseActivityMenu::Setup(idleGameManager);
    idleGameManager.LanguageHasChanged.Add(this, &StationMenu::LanguageHasChanged);
}

void StationMenu::OnMenuEnabled() {
    BaseActivityMenu::OnMenuEnabled();
    UpdateCells();
}

void StationMenu::ShowTexts(const std::string& name) {
    menuName = name;
    speechBubbleText->SetText(Localise(menuName + "_menu_title", "idle"));
    descriptionText->SetText(Localise(menuName + "_menu_description", "idle"));
}

void StationMenu::LanguageHasChanged() {
    ShowTexts(menuName);
    for (const Ref<ActivityItemCell>& cell : activityItemCells) cell->ShowTexts();
}

void EliteUpgradesMenu::Setup(IdleTemplateGameManager& idleGameManager) {
    StationMenu::Setup(idleGameManager);
    ShowTexts("elite");
    for (const std::string& id : gameManager->EliteUpgradeIds()) {
        dynamic_cast<EliteUpgradeCell&>(AddCell()).Setup(
            idleGameManager, UiData().GetSpriteForEliteUpgradeType(gameManager->GetTypeFromId(id)), id);
    }
}

void EliteUpgradesMenu::UpdateCells() {
    for (const Ref<ActivityItemCell>& cell : activityItemCells) {
        const std::string& id = cell->UpgradeId();
        const auto [cost, isSoft] = gameManager->GetEliteUpgradeCost(id);
        cell.Cast<EliteUpgradeCell>()->UpdateCell(
            gameManager->GetEliteUpgradeTotalModifier(id), gameManager->GetEliteUpgradeNextLevelModifierGain(id), cost,
            isSoft, gameManager->GetEliteUpgradeLevel(id), gameManager->GetMaximumEliteUpgradeLevel(id));
    }
}

void EliteUpgradesMenu::BuyUpgradePressed(const std::string& upgradeId, AreaId) {
    const auto [cost, isSoft] = gameManager->GetEliteUpgradeCost(upgradeId);
    if (cost <= (isSoft ? gameManager->Currency() : gameManager->HardCurrency())) {
        gameManager->UpgradeElite(upgradeId);
        Buildings().GetBuildingById(AreaId::Area_Helipad_01)->RefreshMetadata();
        FeelPurchase();
    } else {
        gameManager->ShowIapStorePanel(isSoft ? IapPanelSection::SoftCurrency : IapPanelSection::HardCurrency);
    }
    UpdateCells();
}

void ManagementMenu::Setup(IdleTemplateGameManager& idleGameManager) {
    StationMenu::Setup(idleGameManager);
    ShowTexts("management");
    for (const Ref<Building>& building : Buildings().Buildings()) {
        const AreaId area = building->GetAreaId();
        AddCell().Setup(idleGameManager, UiData().GetDataForArea(area).areaSprite, EnumName(area), area,
                        UpgradeType::AreaUnlock);
    }
}

ManagementMenu::State ManagementMenu::StateOf(const std::string& area) const {
    const AreaUnlockState state = gameManager->CanUnlockArea(area, false);
    if (state == AreaUnlockState::PreviousLocked) return State::Locked;
    if (state != AreaUnlockState::CanUnlock || gameManager->GetAreaUnlocked(area)) return State::MaxedOut;
    return gameManager->GetAreaUnlockCost(area) <= gameManager->Currency() ? State::Unlocked : State::CannotAfford;
}

void ManagementMenu::UpdateCells() {
    for (const Ref<ActivityItemCell>& cell : activityItemCells) {
        cell->UpdateCell(1, gameManager->GetAreaUnlockCost(cell->UpgradeId()), StateOf(cell->UpgradeId()), true);
    }
}

// Only what can be paid now: the money may have gone since the last refresh. During a slide the menu could not
// close, so the pan and the unlock wait for a press when it is up.
void ManagementMenu::BuyUpgradePressed(const std::string& area, AreaId areaId) {
    if (!Sliding() && StateOf(area) == State::Unlocked) {
        Close();
        gameManager->FocusOnBuilding(areaId, true);
        gameManager->UnlockArea(area);
        FeelPurchase();
    }
    UpdateCells();
}

}
