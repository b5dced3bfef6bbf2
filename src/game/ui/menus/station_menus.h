#pragma once

#include "game/ui/menus/activity_item_cell.h"
#include "game/ui/menus/game_menu.h"

namespace Game {

/// A menu of the whole station, whose cells are made once, with a speech bubble and a description at its head. As
/// they are made only once, its texts are written again when the player picks another language.
class StationMenu : public BaseActivityMenu {
public:
    static void Describe(Reflect<StationMenu>& type);

    void Setup(IdleTemplateGameManager& idleGameManager) override;
    void OnMenuEnabled() override;

protected:
    void ShowTexts(const std::string& titleKey, const std::string& descriptionKey);

private:
    void LanguageHasChanged();

    Ref<Engine::RichLabel> speechBubbleText, descriptionText;
    std::string titleKey, descriptionKey;
};

/// The upgrades of the whole station.
class EliteUpgradesMenu : public StationMenu {
public:
    void Setup(IdleTemplateGameManager& idleGameManager) override;
    void SetupActivityCells() override;
    void UpdateCells() override;
    /// Pays with the upgrade's currency, or opens the store at that currency.
    void BuyEliteUpgradePressed(const std::string& upgradeId);
};

/// Lists every area, and unlocks the next one. Each cell's upgrade id is the name of its area.
class ManagementMenu : public StationMenu {
public:
    void Setup(IdleTemplateGameManager& idleGameManager) override;
    void SetupActivityCells() override;
    void UpdateCells() override;
    /// Only what can be paid at the press, and not during a slide.
    void BuyUpgradePressed(const std::string& area, AreaId areaId) override;

private:
    using State = ActivityItemCell::State;

    State StateOf(const std::string& area) const;
};

}
