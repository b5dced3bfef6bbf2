#pragma once

#include "template/idle/economy/economy_part.h"

namespace Template {

/// Sells upgrade levels and areas.
class Progression : public EconomyPart {
public:
    using EconomyPart::EconomyPart;

    /// Every purchase that is refused throws `InvalidOperationError`, and changes nothing.
    void Upgrade(const std::string& upgradeId, AreaId areaId, bool isHardCurrency);
    void Upgrade(const std::string& upgradeId, AreaId areaId, int world, int zone);
    /// The hard currency makes up for whatever soft currency is missing.
    void UpgradeWithSoftAndHardCurrency(const std::string& upgradeId, AreaId areaId, double hcAmount);
    bool CanAffordUpgrade(AreaId areaId, const std::string& upgradeId) const;
    /// An empty `upgradeId` asks about unlocking the area.
    double GetHowMuchCurrencyNeededForUpgrade(AreaId areaId, const std::string& upgradeId) const;
    void DebugUpgrade(const std::string& upgradeId, AreaId areaId, int world, int zone = 0);
    void ResetUpgrade(AreaId areaId, const std::string& upgradeId);

    bool GetAreaUnlocked(const std::string& areaId) const;
    bool GetAreaUnlocked(AreaId areaId) const { return GetAreaUnlocked(EnumName(areaId)); }
    double GetAreaUnlockCost(const std::string& areaId) const;
    double GetAreaUnlockCost(AreaId areaId) const { return GetAreaUnlockCost(EnumName(areaId)); }
    /// Only the order of the areas counts, never the price.
    AreaUnlockState CanUnlockArea(const std::string& areaId, bool ignoreCost) const;
    void UnlockArea(const std::string& areaId);
    void UnlockAreaWithHardAndSoftCurrency(const std::string& areaId, double hcCost);
    void DebugUnlockArea(const std::string& areaId);
    /// Announces an area that a purchase in the store has unlocked.
    void UnlockIAPArea(const std::string& areaId);
    /// The last unlocked area that has a modifier row, or else empty.
    Shared<MetaDataStorageIdleAreasModifier> GetLastArea() const;
    /// Among the built ones, wrapping round.
    Ref<IBuilding> GetNextBuilding(const IBuilding& currentBuilding) const { return Neighbour(currentBuilding, 1); }
    Ref<IBuilding> GetPreviousBuilding(const IBuilding& currentBuilding) const {
        return Neighbour(currentBuilding, -1);
    }

private:
    int NextLevel(const std::string& upgradeId, AreaId areaId, int world) const;
    void GrantLevel(const std::string& upgradeId, AreaId areaId, int world, int level, double price);
    void RequireForSale(const std::string& areaId) const;
    void StoreUnlock(const std::string& areaId);
    void BuyArea(const std::string& areaId, double price);
    void AnnounceUnlock(const std::string& areaId);
    Ref<IBuilding> Neighbour(const IBuilding& building, int step) const;
};

}
