#pragma once

#include "template/analytics/resource_types.h"
#include "template/data/idle_enumerations.h"
#include "template/game/game_enumerations.h"
#include "template/prelude.h"

namespace Template {

class DeferredCurrencyChange;
class DeferredHardCurrencyChange;
class MetaDataStorageIdleHardCurrencyItem;
class MetaDataStorageIdleSpecialOffer;

/// The events of the idle game manager. Each is raised after the new state has been stored.
struct IdleEvents {
    Event<double /*previous*/, double /*current*/> CurrencyHasChanged;
    Event<double /*previous*/, double /*current*/> HardCurrencyHasChanged;
    Event<double /*previous*/, double /*current*/> TokensHasChanged;
    Event<> EventEntriesIncremented;
    /// The whole number that a counter is heading for, which lags the balance during a burst.
    Event<CurrencyType, double> DisplayedCurrencyHasChanged;
    Event<int /*coins*/, Vector3 /*screen position*/> ShowSoftCurrencyUIEarnEffect;
    Event<int /*coins*/, Vector3 /*screen position*/> ShowHardCurrencyUIEarnEffect;
    Event<int /*count*/, double /*value of one*/, const Ref<Engine::Object>& /*payer*/, AreaId> ProductHasProcessed;
    /// Each gain of soft currency, with where it came from, after `CurrencyHasChanged`.
    Event<double /*amount*/, ResourceItemType, const std::string& /*id*/> SoftCurrencyHasBeenEarned;

    Event<const std::string& /*upgradeId*/, AreaId, int /*level*/> AreaUpgradeHasChangedLevel;
    Event<IdleUpgrade, int /*level*/> UpgradeHasChangedLevel;
    Event<const MetaDataStorageIdleHardCurrencyItem&, int /*level*/> HardCurrencyItemHasChangedLevel;
    Event<const std::string& /*area name*/> AreaHasUnlocked;
    Event<int> ZoneHasUnlocked;
    Event<int /*previous*/, int /*current*/> ZoneHasChanged;
    Event<int /*previous*/, int /*current*/> WorldHasChanged;
    Event<> GameModifierHasChanged;

    /// The listener releases the reward. The durations are the one paid for, the real one and the longest paid for.
    Event<int, const Shared<DeferredCurrencyChange>&, int, int> OfflineHasEnded;
    Event<const Shared<DeferredHardCurrencyChange>&> SurveyRewardHasCompleted;
    Event<bool> OfflineEarningsAvailabilityHasChanged;
    Event<bool> CampaignAvailabilityHasChanged;
    Event<bool> SpinAvailabilityHasChanged;
    Event<bool> SpinMultiplierAvailabilityHasChanged;

    /// Also raised once in each run for an offer that is still running from an earlier one.
    Event<const Shared<MetaDataStorageIdleSpecialOffer>&> SpecialOfferHasStarted;
    Event<const Shared<MetaDataStorageIdleSpecialOffer>&> SpecialOfferHasEnded;
    Event<const Shared<MetaDataStorageIdleSpecialOffer>&> SpecialOfferHasBeenPurchased;
    Event<const Shared<MetaDataStorageIdleSpecialOffer>&> SpecialOfferExperimentHasChanged;

    /// After a purchase, or a restore, has made the product owned. Customise is never raised: it grants nothing.
    Event<> ManagerHasBeenPurchased;
    Event<> NoAdvertsHasBeenPurchased;
    Event<> DoubleMoneyHasBeenPurchased;
    Event<> CustomiseHasBeenPurchased;
    /// Each time the store is hidden.
    Event<> IapPanelHasClosed;

    Event<bool> UiHasCoveredScreen;
    Event<> LanguageHasChanged;
};

}
