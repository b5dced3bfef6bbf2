#pragma once

#include "game/ui/menus/activity_item_cell.h"
#include "game/ui/menus/game_menu.h"

namespace Engine {
class Image;
class RichLabel;
class Slider;
}

namespace Template {
class IBuilding;
}

namespace Game {

class ActivityItemData;
class Building;

/// The menu of the area whose building was current when it came up. It makes its cells anew each time it comes up,
/// one for each of the building's upgrades.
class AreaUpgradeMenu : public BaseActivityMenu {
public:
    /// One of the area's totals.
    struct UpgradeInfo {
        static void Describe(Reflect<UpgradeInfo>& type);

        UpgradeType upgradeType{};
        Ref<Engine::RichLabel> upgradeText;
        /// The line of the total, which content may show or hide with it.
        Ref<GameObject> totalObject;
    };
    struct PercentageCompleteUi {
        static void Describe(Reflect<PercentageCompleteUi>& type);

        void SetPercentage(float share) const;

        Ref<Engine::Image> percentageCompleteImage;
        Ref<Engine::RichLabel> percentageCompleteText;
    };

    static void Describe(Reflect<AreaUpgradeMenu>& type);

    void OnMenuEnabled() override;
    void OnMenuLeaving() override;
    void SetupActivityCells() override;
    void UpdateCells() override;
    /// Buys for the area shown, whatever area the cell names. The button is what stops a hold at the maximum level,
    /// so the cells are refreshed at once.
    void BuyUpgradePressed(const std::string& upgradeId, AreaId areaId) override;
    /// The completion and the totals; at enabling and after each purchase.
    virtual void UpdateAreaInfo();

    /// Takes the current building and its title.
    void UpdateMenuInfo();
    /// The cells slide out to one side and the neighbouring area's slide in from the other.
    void SwitchActivityLeft();
    void SwitchActivityRight();
    const Shared<ActivityItemData>& GetDataForUpgrade(const std::string& upgradeId) const;

protected:
    std::string Title() const;
    int LevelOf(const std::string& upgradeId) const;

    Ref<Building> building;
    AreaId currentAreaId = AreaId::Area_Null;

private:
    using State = ActivityItemCell::State;

    void ShowFirstCells() const;
    State StateOf(const std::string& id, bool isSoftCurrency) const;
    std::optional<std::string> TotalOf(UpgradeType type) const;
    Routine SwitchActivity(bool right, Ref<IBuilding> newBuilding);
    void UseUiCamera(bool use) const;

    std::vector<UpgradeInfo> upgradeInfos;
    PercentageCompleteUi percentageCompleteUi;
};

/// Adds the way to the next milestone, the area's picture and the waits of the front desk.
class OstrelAreaMenu : public AreaUpgradeMenu {
public:
    struct ProgressBarForID {
        static void Describe(Reflect<ProgressBarForID>& type);

        Ref<GameObject> progressBar;
        AreaId areaId{};
    };
    struct ReceptionistUpgradesWithIds {
        static void Describe(Reflect<ReceptionistUpgradesWithIds>& type);

        std::string upgradeId;
        Ref<Engine::RichLabel> receptionistText;
    };

    static void Describe(Reflect<OstrelAreaMenu>& type);

    void UpdateAreaInfo() override;

private:
    void ShowMilestone(const std::string& id);
    void ShowWait(const std::string& id) const;
    Routine SliderFill();

    Ref<Engine::Slider> valueMilestoneSlider;
    Ref<Engine::RichLabel> nextMilestoneBonusText, levelText, nextLevelText;
    std::vector<Ref<Engine::Image>> areaImages;
    std::vector<Ref<Engine::RichLabel>> titleTexts;
    std::vector<ProgressBarForID> progressBarsWithIds;
    std::vector<ReceptionistUpgradesWithIds> receptionistUpgrades;
    std::string ratePrefix;
    float sliderTargetValue = 0;
    RoutineHandle sliderFill;
};

}
