#pragma once

#include <algorithm>
#include <limits>

#include "template/idle/economy/economy_part.h"
#include "template/idle/economy/upgrade_map.h"

namespace Template {

class UpgradeCatalogue;

/// The levels that the player has reached, and the prices and production figures that follow from them.
class UpgradeLevels : public EconomyPart {
public:
    using EconomyPart::EconomyPart;

    /// A level that is paid in hard currency is shared by all worlds, and every level by all zones.
    int GetUpgradeLevel(AreaId areaId, const std::string& upgradeId, int world, int zone = 0) const;
    int GetUpgradeLevel(AreaId areaId, const std::string& upgradeId) const;
    Price GetUpgradeCost(AreaId areaId, const std::string& upgradeId, int world, int zone = 0) const;
    Price GetUpgradeCost(AreaId areaId, const std::string& upgradeId) const;
    bool HasUpgradeBeenBuilt(AreaId areaId, const std::string& upgradeId) const;
    int GetUpgradeVisualLevel(AreaId areaId, const std::string& upgradeId) const;
    int GetMilestonesCompleted(AreaId areaId, const std::string& upgradeId) const;
    int GetNextMilestoneLevel(AreaId areaId, const std::string& upgradeId) const;
    int GetPreviousMilestoneLevel(AreaId areaId, const std::string& upgradeId) const;
    double GetUpgradeProductValue(AreaId areaId, const std::string& upgradeId) const;
    double GetUpgradeCapacity(AreaId areaId, const std::string& upgradeId) const;
    double GetUpgradeProcessingRate(AreaId areaId, const std::string& upgradeId) const;
    double GetSpecifcUpgradeProcessingRate(AreaId areaId, const std::string& upgradeId) const;
    double GetNextLevelUpgradeProductValueGain(AreaId areaId, const std::string& upgradeId) const;
    double GetNextMilestoneProductValueGain(AreaId areaId, const std::string& upgradeId) const;
    double GetNextLevelUpgradeCapacityGain(AreaId areaId, const std::string& upgradeId) const;
    double GetNextLevelUpgradeRateGain(AreaId areaId, const std::string& upgradeId) const;
    double GetHardCurrencyMultiplier(AreaId areaId, const std::string& upgradeId) const;
    double GetNextLevelHardCurrencyMultiplier(AreaId areaId, const std::string& upgradeId) const;

    double GetAreaProductValue(AreaId areaId) const;
    double GetAreaMultiplier(AreaId areaId) const;
    double GetAreaCapacity(AreaId areaId) const;
    double GetAreaProcessingRate(AreaId areaId) const;
    double GetAreaQueueSize(AreaId areaId) const;
    /// From 0 to 1.
    float GetAreaUpgradeCompletionPercentage(AreaId areaId) const;
    int GetNumberOfUpgradesBuilt(AreaId areaId) const;
    /// Despite its name it compares upgrade ids; the achievement table relies on that.
    int GetHighestLevelOfUpgradeWithGenericId(AreaId areaId, const std::string& genericId) const;

    // Figures of production models that the station does not use: volumes and rates are unbounded, and nothing
    // takes time to build or can be upgraded this way.
    static double GetVolume(AreaId) { return unbounded; }
    static double GetRate(AreaId) { return unbounded; }
    static double GetRate(AreaId, int /*zone*/) { return unbounded; }
    double GetYield(AreaId areaId, int /*zone*/) const { return GetAreaProductValue(areaId) * unbounded; }
    /// Over the unlocked areas of every unlocked zone; 0 without zones.
    double Yield() const;
    static double GetProductValueWithoutDaily(AreaId) { return 0; }
    static double GetProductValueWithoutDaily(AreaId, int /*zone*/) { return 0; }
    static double GetUpgradeSpeed(AreaId, const std::string& /*upgradeId*/) { return 0; }
    static double GetNextLevelUpgradeSpeedGain(AreaId, const std::string& /*upgradeId*/) { return 0; }
    static double GetAreaBuildTime(AreaId) { return 0; }
    static double GetAreaBuildRushCost(AreaId) { return 1; }
    static bool CanUpgrade(AreaId, const std::string& /*upgradeId*/) { return false; }
    static void UpgradePremium(AreaId, const std::string& /*upgradeId*/) {}
    static void CompleteCycle(AreaId) {}
    static double Minimum(double left, double right) { return std::min(left, right); }

private:
    static constexpr double unbounded = std::numeric_limits<double>::max();

    /// One of the catalogue's lists by level.
    using Column = UpgradeMap<std::vector<double>> UpgradeCatalogue::*;

    double Current(Column column, AreaId areaId, const std::string& upgradeId) const;
    double AtMost(Column column, AreaId areaId, const std::string& upgradeId, int level) const;
    double Next(Column column, AreaId areaId, const std::string& upgradeId) const;
    double Sum(Column column, AreaId areaId) const;
};

}
