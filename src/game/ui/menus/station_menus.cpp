/*
 * Fills two menus whose cells are made at setup and afterwards only rewritten: one sells upgrades
 * of the whole station, the other unlocks areas. Setup writes the texts, adds cells until there is
 * one for each upgrade or building, and gives each cell its id. Refreshes and purchases then find
 * their data through that id, so the cells must be set up before they are updated.
 */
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
    // Added at setup and not taken off on closing, so one subscription serves every opening of the
    // menu.
    idleGameManager.LanguageHasChanged.Add(this, &StationMenu::LanguageHasChanged);
}

void StationMenu::OnMenuEnabled() {
    BaseActivityMenu::OnMenuEnabled();
    // Refreshes at once, so the slide in does not show the figures of the last visit until the
    // next periodic refresh.
    UpdateCells();
}

void StationMenu::ShowTexts(const std::string& newTitleKey, const std::string& newDescriptionKey) {
    // The keys are kept, not the translated texts, so that a change of language can look them up
    // again. That call passes these same members, which makes the assignments harmless
    // self-assignments.
    titleKey = newTitleKey;
    descriptionKey = newDescriptionKey;
    speechBubbleText->SetText(Localise(titleKey, "idle"));
    descriptionText->SetText(Localise(descriptionKey, "idle"));
}

void StationMenu::LanguageHasChanged() {
    ShowTexts(titleKey, descriptionKey);
    for (const Ref<ActivityItemCell>& cell : activityItemCells) cell->ShowTexts();
}

void EliteUpgradesMenu::Setup(IdleTemplateGameManager& idleGameManager) {
    StationMenu::Setup(idleGameManager);
    ShowTexts("elite_menu_title", "elite_menu_description");
    // Adds only the cells still lacking and connects each one as it is made, so no cell reports a
    // purchase twice. The cast throws if the cell template is not an `EliteUpgradeCell`.
    while (activityItemCells.size() < gameManager->EliteUpgrades().size()) {
        dynamic_cast<EliteUpgradeCell&>(AddCell()).upgradePressed.Add(this, &EliteUpgradesMenu::BuyEliteUpgradePressed);
    }
    SetupActivityCells();
}

void EliteUpgradesMenu::SetupActivityCells() {
    for (size_t i = 0; i < activityItemCells.size(); ++i) {
        // Cell `i` stands for upgrade `i` of the manager's list, so the list's order is the order
        // on screen.
        const std::string& id = gameManager->EliteUpgrades().at(i);
        activityItemCells[i].Cast<EliteUpgradeCell>()->Setup(
            *gameManager, UiData().GetSpriteForEliteUpgradeType(gameManager->GetTypeFromId(id)), Colour::White(), id);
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

void EliteUpgradesMenu::BuyEliteUpgradePressed(const std::string& upgradeId) {
    const auto [cost, isSoft] = gameManager->GetEliteUpgradeCost(upgradeId);
    // `isSoft` picks the balance to compare with. A cost equal to the balance still buys: 50 is
    // enough for a price of 50.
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
    ShowTexts("management_menu_title", "management_menu_description");
    while (std::ssize(activityItemCells) < Buildings().BuildingsCount()) AddCell();
    SetupActivityCells();
}

void ManagementMenu::SetupActivityCells() {
    for (size_t i = 0; i < activityItemCells.size(); ++i) {
        // The order of the buildings gives the order of the cells. The enumerator's name becomes
        // the cell's upgrade id, which the other methods pass to the manager as the area.
        const AreaId area = Buildings().Buildings().at(i)->GetAreaId();
        activityItemCells[i]->Setup(*gameManager, UiData().GetDataForArea(area).areaSprite, Colour::White(),
                                    EnumName(area), area, UpgradeType::AreaUnlock);
    }
}

// The checks go from the strongest reason to the weakest: a locked predecessor first, then an area
// with nothing left to unlock, and the price last. `Unlocked` therefore means that the area can be
// bought now: at a price of 500, a balance of 500 gives `Unlocked` and 499 gives `CannotAfford`.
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
    // Runs after a refused press too, so a cell that looked affordable shows its present state.
    UpdateCells();
}

}
