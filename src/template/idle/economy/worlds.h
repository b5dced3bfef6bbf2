#pragma once

#include "template/idle/economy/economy_part.h"

namespace Template {

/// The selected world and zone, the unlocking of zones, and what their rows say.
class Worlds : public EconomyPart {
public:
    using EconomyPart::EconomyPart;

    int World() const;
    /// Only stores it; `SelectWorld` switches.
    void SetWorld(int world);
    void SelectWorld(int world);
    int WorldCount() const;
    /// The first row stands in for a world beyond the rows.
    const Shared<MetaDataStorageIdleWorld>& GetWorld(int world) const;
    bool GetWorldUnlocked(int world) const;
    int GetWorldUnlockLevel(int world) const;
    double GetStartingCurrency(int world) const;
    double GetStartingHardCurrency(int world) const;
    const std::string& GetWorldCurrencyPrefix(int world) const;
    const std::string& GetWorldHardCurrencyPrefix(int world) const;

    int Zone() const { return zone; }
    void SetZone(int value) { zone = value; }
    void SelectZone(int zone);
    int ZoneCount() const;
    bool HasZones() const { return ZoneCount() > 1; }
    const Shared<MetaDataStorageIdleZone>& GetZone(int zone) const;
    /// Empty in a game without zones.
    Shared<MetaDataStorageIdleZone> TryGetZone(int zone) const;
    bool GetZoneUnlocked(int zone) const;
    double GetZoneUnlockCost(int zone) const;
    int GetZoneUnlockLevel(int zone) const;
    bool CanUnlockZone(int zone, bool ignoreCost) const;
    void UnlockZone(int zone);

    double GetWorldRateMuliplier(IdleUpgrade upgrade, int world) const;
    double GetWorldValueMuliplier(IdleUpgrade upgrade, int world) const;
    double GetWorldCostMuliplier(IdleUpgrade upgrade, int world) const;
    double GetZoneRateMuliplier(IdleUpgrade upgrade, int zone) const;
    double GetZoneValueMuliplier(IdleUpgrade upgrade, int zone) const;
    double GetZoneCostMuliplier(IdleUpgrade upgrade, int zone) const;

private:
    /// Not saved: every launch starts in zone 0.
    int zone = 0;
};

}
