#pragma once

#include "base/colour.h"
#include "template/data/idle_tables.h"

namespace Engine {
class Sprite;
}

namespace Template {

/// A product that pays `value` in hard currency, or else the earnings of `offlineSeconds`.
class MetaDataStorageIdleIap : public MetaDataStorageNodeIdle {
public:
    static void Describe(Reflect<MetaDataStorageIdleIap>& type);

    std::string GetDisplayName(int index, const DataStorageNodeList& nodeList) const override;

    std::string id;
    double value = 0;
    double offlineSeconds = 0;
    std::string banner;
    Colour bannerColour1;
    Colour bannerColour2;
    bool disabled = false;
};

/// A product that is bought once.
class MetaDataStorageIdleNonConsumable : public MetaDataStorageNodeIdle {
public:
    using NonConsumable = Template::NonConsumable;

    static void Describe(Reflect<MetaDataStorageIdleNonConsumable>& type);

    std::string GetDisplayName(int index, const DataStorageNodeList& nodeList) const override;
    std::optional<AreaId> UnlockArea() const {
        return unlockAreaHasValue ? std::optional<AreaId>(unlockArea) : std::nullopt;
    }

    NonConsumable id{};
    std::string iap;
    double currency = 0;
    double hardCurrency = 0;
    /// Counts only where `unlockAreaHasValue` is set.
    AreaId unlockArea{};
    bool unlockAreaHasValue = false;
    Shared<GameObject> uiPrefab;
    Shared<Engine::Sprite> sprite;
};

/// A bundle that is on sale for `duration` seconds, `delay` seconds after the one before it ended.
class MetaDataStorageIdleSpecialOffer : public MetaDataStorageNodeIdle {
public:
    static void Describe(Reflect<MetaDataStorageIdleSpecialOffer>& type);

    std::string GetDisplayName(int index, const DataStorageNodeList& nodeList) const override;
    std::optional<AreaId> UnlockArea() const {
        return unlockAreaHasValue ? std::optional<AreaId>(unlockArea) : std::nullopt;
    }

    std::string id;
    std::string iap;
    bool oneOff = false;
    double delay = 0;
    double duration = 0;
    double currency = 0;
    double hardCurrency = 0;
    /// Counts only where `unlockAreaHasValue` is set.
    AreaId unlockArea{};
    bool unlockAreaHasValue = false;
    Shared<GameObject> uiPrefab;
};

/// A segment of the spin wheel.
class MetaDataStorageIdleSpin : public MetaDataStorageNodeIdle {
public:
    using Type = SpinType;

    static void Describe(Reflect<MetaDataStorageIdleSpin>& type);

    std::string GetDisplayName(int index, const DataStorageNodeList& nodeList) const override;

    Type type{};
    int value = 0;
    int probability = 0;
    Shared<Engine::Sprite> icon;
    Colour backgroundColour;
    Shared<GameObject> rewardPrefab;
    Shared<GameObject> rewardMultipliedPrefab;
};

/// A power-up that is offered for a video.
class MetaDataStorageIdleRewardedVideo : public MetaDataStorageNodeIdle {
public:
    using Type = PowerUpType;

    static void Describe(Reflect<MetaDataStorageIdleRewardedVideo>& type);

    std::string GetDisplayName(int index, const DataStorageNodeList& nodeList) const override;
    Type GetChainTrigger() const { return chainTrigger.empty() ? Type::Undefined : ParseEnum<Type>(chainTrigger); }
    /// Stacking is switched off, whatever the table says.
    bool AllowStack() const { return false; }

    Type type{};
    int offerDuration = 0;
    int duration1 = 0;
    int duration2 = 0;
    int lockout = 0;
    float multiplier = 0;
    float multiplier2 = 0;
    float multiplier3 = 0;
    std::string chainTrigger;
    bool allowStack = false;
};

class MetaDataStorageIdleOpportunity : public MetaDataStorageNodeIdle {
public:
    static void Describe(Reflect<MetaDataStorageIdleOpportunity>& type);

    std::string GetDisplayName(int index, const DataStorageNodeList& nodeList) const override;

    int offerDuration = 0;
    int duration = 0;
    int lockout = 0;
    float multiplier = 0;
};

class MetaDataStorageRewardedVideo : public MetaDataStorageIdleOpportunity {
public:
    using Type = BoostType;

    static void Describe(Reflect<MetaDataStorageRewardedVideo>& type);

    std::string GetDisplayName(int index, const DataStorageNodeList& nodeList) const override;
    std::string Placement() const;

    Type type{};
};

class MetaDataStorageIdleAchievement : public MetaDataStorageNodeIdle {
public:
    static void Describe(Reflect<MetaDataStorageIdleAchievement>& type);

    std::string GetDisplayName(int index, const DataStorageNodeList& nodeList) const override;

    std::string id;
    std::string groupingID;
    std::string genericDialogueID;
    std::string activeDialogueID;
    std::string completedDialogueID;
    AchievementCondition condition{};
    AchievementAction achievementAction{};
    AchievementValueType achievementValueType{};
    bool isRepeatable = false;
    AreaId areaID = AreaId::Area_Null;
    std::string itemName;
    int value = 0;
    double scReward = 0;
    /// Seconds of the station's earnings at the claim, paid on top of `scReward`: a goal comes when the player gets
    /// to it, so only a share of the earnings is worth the same whenever that is.
    double scRewardDuration = 0;
    double hcReward = 0;
};

}
