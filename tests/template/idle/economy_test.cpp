/*
 * Runs the economy on small tables and checks the balances, saved keys, events and analytics lines
 * that result. Start makes an economy over the current save and performs the steps of a launch in
 * order; Restart pauses, saves and does so again, which is how tests show what survives. Many
 * tests write a saved key directly and then read through the economy, so they depend on the exact
 * spelling of the keys. Expected figures are worked out from the two tables in SetUp, and changing
 * a row there can change them in several tests.
 */
#include "economy_fixture.h"

REGISTER_TYPE(Template::PreferenceSaves);

namespace Template {

using testing::ElementsAre;

void EconomyTest::SetUp() {
    // Rows of one itemId are its levels from 0 up, and a row that is not active takes no number:
    // pay has levels 0 to 2 with values 0, 4 and 10. A row's cost is the price of leaving that
    // level, so the first pay upgrade is priced from 100. seats begins at level 1, its default
    // row, which is also its last.
    AddFile(
        "levels.csv",
        R"(itemId,upgradeType,isActiveLevel,isDefaultState,isMilestone,isHardCurrencyCost,cost,totalValue,totalAmount,totalMultiplier
pay,Value,true,,true,,100,0,,
pay,Value,true,,,,200,4,,
pay,Value,false,,,,1,99,,
pay,Value,true,,true,,400,10,,
seats,CapacityAndRate,true,,,,10,,0,
seats,CapacityAndRate,true,true,,,20,,2,
boost,ValueMult,true,,,true,20,,,0
boost,ValueMult,true,,,true,30,,,0.5
)");
    // The name levels refers to the file above. Fields left out matter too: Area_Sniper_01 has no
    // cost, and offer b names an area without unlockAreaHasValue.
    AddFile("tables.json", R"({"type": "MetaDataStorageIdleAsset", "sheets": {
"MetaDataStorageIdleGlobals": [{"minimumOfflineTime": 120, "maximumOfflineTime": 7200, "offlineAdvertMultiplier": 3,
    "estimatedEarningsMultiplier": 0.5, "welcomeBackEarningsModifier": 0.8}],
"MetaDataStorageIdleWorld": [{"initialCurrency": 1000, "initialHardCurrency": 50}, {"initialCurrency": 7}],
"MetaDataStorageIdleZone": [{}, {"cost": 100}],
"MetaDataStorageIdleAreasList": [
    {"areaId": "Area_FrontDesk_01", "defaultUnlock": true, "trackEarnings": true, "baseValue": 5, "valueModifier": 2,
     "baseCapacity": 1, "valueCostModifier": 1.5, "maxValueLevel": 2.7, "maxHcMultiplierLevel": 1,
     "hcMutltiplierCostModifier": 2},
    {"areaId": "Area_Helipad_01", "cost": 600, "baseCapacity": 4},
    {"areaId": "Area_Dogs_01", "cost": 5000, "trackEarnings": true},
    {"areaId": "Area_Sniper_01"}],
"MetaDataStorageIdlePoliceUpgrades": "levels",
"MetaDataStorageIdleEliteUpgrades": [
    {"itemId": "cheap", "upgradeType": "Elite_UpgradeCosts", "isActiveLevel": true, "cost": 100},
    {"itemId": "cheap", "upgradeType": "Elite_UpgradeCosts", "isActiveLevel": true, "totalModifier": 0.25},
    {"itemId": "heli", "upgradeType": "Elite_HeliCapacity", "isActiveLevel": true, "totalModifier": 3},
    {"itemId": "idle", "upgradeType": "Elite_IdleEarnings", "isActiveLevel": true, "totalModifier": 0.25},
    {"itemId": "away", "upgradeType": "Elite_OfflineEarnings", "isActiveLevel": true, "totalModifier": 0.5}],
"MetaDataStorageIdleHardCurrencyItem": [
    {"id": "boots", "type1Id": "walkspeed", "type2Upgrade": "ProcessingRate",
     "levelList": [{"cost": 50, "multiplier": 1}, {"multiplier": 2, "offset": 1}]},
    {"id": "tools", "type1Id": "hidden", "type1Upgrade": "ProcessingRate",
     "levelList": [{"cost": 51, "multiplier": 1.5, "offset": 2}, {}]}],
"MetaDataStorageIdleSpecialOffer": [
    {"id": "a", "oneOff": true, "delay": 600, "duration": 100, "currency": 5, "hardCurrency": 6, "unlockArea": "Area_Sniper_01",
     "unlockAreaHasValue": true},
    {"id": "b", "delay": 10, "duration": 100, "unlockArea": "Area_Helipad_01"}, {"id": "c", "delay": 10, "duration": 100}],
"MetaDataStorageIdleNonConsumable": [
    {"id": "MMA", "iap": "badge", "unlockArea": "Area_Dogs_01", "unlockAreaHasValue": true},
    {"id": "DoubleMoney", "iap": "star", "unlockArea": "Area_Helipad_01"}]}})");
    Start();
}

void EconomyTest::Start() {
    // Booting comes first because Saves() looks up the manager that it sets up.
    Boot<PreferenceSaves>();
    tables = Build(R"({"MetaDataStorageIdle": {"asset": "tables"}})")->GetComponent<DataStorage>();
    economy.emplace(*this, *this, events);
    economy->catalogue.LoadAreas();
    // Only the desk gets upgrade rows here, so the helipad and the dogs have none unless a test
    // adds them.
    economy->catalogue.AddArea(desk, AreaClass::Area_Entrance,
                               tables->GetDataStorage<MetaDataStorageIdleAreaUpgrades>());
    economy->elite.AddEliteUpgrade(tables->GetDataStorage<MetaDataStorageIdleEliteUpgrades>());
    // Reading and writing back stores the value that a first launch gets by default, so that later
    // launches find the same one. The offer's end time below is treated alike.
    economy->sessions.SetFirstLaunchDay(economy->sessions.FirstLaunchDay());
    economy->offers.SetSpecialOfferEndTime(economy->offers.SpecialOfferEndTime());
    events.SpecialOfferHasBeenPurchased.Add(&economy->offers, &SpecialOffers::OnSpecialOfferPurchased);
    // Currency still promised in the save is paid here, once the economy has its tables and areas.
    economy->wallet.ApplyDeferredCurrencies();
    economy->production.StartEarningsAverage();
    economy->offline.Online();
}

void EconomyTest::Pause() {
    economy->offline.Offline();
    economy->campaign.StoreOfflineTime();
}

void EconomyTest::Restart(Duration away) {
    Pause();
    // The save has to be written while the old economy and its manager still exist, and the
    // economy has to go before Relaunch, since it works on the old run's manager and tables.
    Saves().Save();
    economy.reset();
    Relaunch(away);
    // Handlers that a test added to events stay on, since events is not made anew.
    Start();
}

TEST_F(EconomyTest, KeysKeepTheirSavedSpelling) {
    const EconomyKeys& keys = economy->keys;
    // The last argument, 3, does not show in the key, and some keys below repeat the manager's
    // name or an underscore. Saved values are found by exactly these spellings, so a tidier one
    // would lose them.
    EXPECT_EQ(keys.GetUpgradeLevelKey("desk", desk, 0, 3), "IdleGameManager_Area_FrontDesk_01_desk_0_0");
    EXPECT_EQ(keys.GetEliteUpgradeLevelKey("speed"), "IdleGameManager_speed_0_0");
    EXPECT_EQ(keys.GetZoneUnlockedKey(2, 0), "IdleGameManager_IdleGameManager_ZoneUnlocked_2_0");
    EXPECT_EQ(keys.GetAreaUnlockedKey(helipad, 0), "IdleGameManager_IdleGameManager_AreaUnlocked__Area_Helipad_01_0");

    economy->tables.Globals()->useWorldId = true;
    economy->worlds.GetWorld(1)->id = "city";
    // World 1's id is joined on without an underscore. World 2 has no row in the table, so it
    // falls back to its number.
    EXPECT_EQ(keys.GetWorldKey("X", 1), "IdleGameManager_Xcity");
    EXPECT_EQ(keys.GetWorldKey("X", 2), "IdleGameManager_X_2");
}

TEST_F(EconomyTest, PricesAndFiguresFollowTheLevels) {
    const UpgradeLevels& upgrades = economy->upgrades;
    EXPECT_EQ(upgrades.GetUpgradeLevel(desk, "seats"), 1);
    // Level 0 of pay costs 100, times the desk's valueCostModifier of 1.5.
    EXPECT_EQ(upgrades.GetUpgradeCost(desk, "pay").amount, 150);

    economy->progression.Upgrade("pay", desk, false);
    economy->progression.Upgrade("boost", desk, true);
    economy->elite.UpgradeElite("cheap");
    moneyMultiplier = 2;
    // 1000 - 150 for pay - 100 for cheap leaves 750, and 50 - 20 * 2 for boost leaves 10 in hard
    // currency.
    EXPECT_EQ(Saves().GetDouble("IdleGameManager_SoftCurrency_0"), 750);
    EXPECT_EQ(Saves().GetDouble("IdleGameManager_HardCurrency_0"), 10);
    // pay now stands at level 1, whose cost is 200, and cheap takes a quarter off. The hard
    // currency price below is 30 * 2 with nothing off.
    EXPECT_EQ(upgrades.GetUpgradeCost(desk, "pay").amount, 200 * 1.5 * 0.75);
    EXPECT_EQ(upgrades.GetUpgradeCost(desk, "boost").amount, 60);
    // From left to right: the money multiplier, boost's 1 + 0.5, the elite upgrade idle's 1 +
    // 0.25, and then pay's value 4 times valueModifier 2, plus baseValue 5. That makes 3.75 * 13 =
    // 48.75.
    EXPECT_EQ(upgrades.GetAreaProductValue(desk), 2 * 1.5 * 1.25 * (4 * 2 + 5));
    // baseCapacity 1 plus 2 from seats. The helipad has no upgrade rows, but its 4 gains 3 from
    // the elite upgrade heli.
    EXPECT_EQ(upgrades.GetAreaCapacity(desk), 3);
    EXPECT_EQ(upgrades.GetAreaCapacity(helipad), 7);
    EXPECT_EQ(upgrades.GetNextMilestoneLevel(desk, "pay"), 2);
    EXPECT_EQ(upgrades.GetUpgradeVisualLevel(desk, "pay"), 1);
    // Levels are summed before dividing: pay at 1 of 2, seats at 1 of 1 and boost at 1 of 1 make 3
    // of 4. An area without upgrade rows gives 0.
    EXPECT_EQ(upgrades.GetAreaUpgradeCompletionPercentage(desk), 0.75f);
    EXPECT_EQ(upgrades.GetAreaUpgradeCompletionPercentage(helipad), 0);

    // Prices that the areas table leaves out.
    for (const UpgradeType type : {UpgradeType::Value, UpgradeType::AreaCapacity, UpgradeType::Rate})
        EXPECT_EQ(economy->catalogue.GetAreaCostModifier(type, helipad), 1);
    // A listed area without a cost takes 1, whereas an area that is not listed gives 0.
    EXPECT_EQ(economy->progression.GetAreaUnlockCost(AreaId::Area_Sniper_01), 1);
    EXPECT_EQ(economy->progression.GetAreaUnlockCost(AreaId::Area_Tech_01), 0);
    // An area is found by its name as it is written, and by nothing else that would parse as one.
    EXPECT_EQ(economy->progression.GetAreaUnlockCost("Area_Helipad_01"), 600);
    for (const std::string& text : {std::to_string(static_cast<int>(helipad)), std::string(" Area_Helipad_01")}) {
        EXPECT_FALSE(economy->catalogue.GetArea(text)) << text;
        EXPECT_EQ(economy->progression.GetAreaUnlockCost(text), 0) << text;
    }

    // Far above the highest level, 2, so pay counts with that row's value: 10 * 2 = 20, without
    // the desk's baseValue.
    Saves().SetInt("IdleGameManager_Area_FrontDesk_01_pay_0_0", 25);
    EXPECT_EQ(upgrades.GetUpgradeProductValue(desk, "pay"), 20);
}

// The helipad's own table may list unlocks for an area that the areas table does not name.
TEST_F(EconomyTest, UnlocksAndCombinedUpgradesCountTheirOwnRows) {
    constexpr AreaId tech = AreaId::Area_Tech_01;
    economy->catalogue.AddArea(tech, AreaClass::Area_ActivityBasic,
                               tables->GetDataStorage<MetaDataStorageIdleAreaUpgrades>());
    // seats has two rows, so its highest level is 1 even with no row for this area in the areas
    // table. The same question about pay throws.
    EXPECT_EQ(economy->catalogue.GetMaximumUpgradeLevel(tech, "seats"), 1);
    EXPECT_EQ(economy->upgrades.GetUpgradeLevel(tech, "seats"), 1);
    EXPECT_THROW(economy->catalogue.GetMaximumUpgradeLevel(tech, "pay"), KeyNotFoundError);

    // The level itself is included: levels 0 and 2 of pay are milestones. An unknown upgrade, or
    // an area with no upgrade rows, counts none and does not throw.
    EXPECT_EQ(economy->catalogue.GetMilestonesCompletedAtLevel(desk, "pay", 2), 2);
    EXPECT_EQ(economy->catalogue.GetMilestonesCompletedAtLevel(desk, "none", 2), 0);
    EXPECT_EQ(economy->catalogue.GetMilestonesCompletedAtLevel(dogs, "pay", 2), 0);
}

// The tables are read once, and the rows of one upgrade come together: an id that comes back is refused.
TEST_F(EconomyTest, AnUpgradeIsReadOnceAndFromConsecutiveRows) {
    Rows<MetaDataStorageIdleAreaUpgrades> table = tables->GetDataStorage<MetaDataStorageIdleAreaUpgrades>();
    EXPECT_THROW(economy->catalogue.AddArea(desk, AreaClass::Area_Entrance, table), ArgumentError);
    // pay now comes back after boost, so the table is refused even for an area that had no
    // upgrades yet.
    table.push_back(table.front());
    EXPECT_THROW(economy->catalogue.AddArea(dogs, AreaClass::Area_ActivityBasic, table), ArgumentError);
    EXPECT_THROW(economy->elite.AddEliteUpgrade(tables->GetDataStorage<MetaDataStorageIdleEliteUpgrades>()),
                 ArgumentError);
    // Two rows of cheap make one upgrade, and the refused second reading has not added it again.
    EXPECT_THAT(economy->elite.GetEliteUpgradesOfType(EliteUpgradeType::Elite_UpgradeCosts), ElementsAre("cheap"));
}

// A saved game is outside input: a level, count or index beyond its range is brought into it.
TEST_F(EconomyTest, SavedLevelsAndWorldsBeyondTheirRangeAreBroughtIntoIt) {
    const auto& boots = *economy->tables.HardCurrencyItemList().at(0);
    const int pay = economy->catalogue.GetMaximumUpgradeLevel(desk, "pay");
    const int cheap = economy->elite.GetMaximumEliteUpgradeLevel("cheap");
    // Levels are read from the save when asked for, so writing the key is enough to move pay to a
    // level.
    const auto costAt = [&](int level) {
        Saves().SetInt("IdleGameManager_Area_FrontDesk_01_pay_0_0", level);
        return economy->upgrades.GetUpgradeCost(desk, "pay").amount;
    };
    const double lowest = costAt(0), highest = costAt(pay);
    const struct {
        int saved;
        bool atTop;
        int world;
    } cases[] = {{-1, false, 0}, {INT_MIN, false, 0}, {INT_MAX, true, 1}};
    for (const auto& [saved, atTop, world] : cases) {
        SCOPED_TRACE(saved);
        Saves().SetInt("IdleGameManager_Area_FrontDesk_01_pay_0_0", saved);
        // pay is checked before the world is changed, because its key carries the world's number.
        EXPECT_EQ(economy->upgrades.GetUpgradeLevel(desk, "pay"), atTop ? pay : 0);
        EXPECT_EQ(economy->upgrades.GetUpgradeCost(desk, "pay").amount, atTop ? highest : lowest);
        Saves().SetInt("IdleGameManager_cheap_0_0", saved);
        Saves().SetInt("IdleGameManager_HardCurrencyItemLevel_boots", saved);
        EXPECT_EQ(economy->elite.GetEliteUpgradeLevel("cheap"), atTop ? cheap : 0);
        // boots has two levels with multipliers 1 and 2, so the answer shows to which end the
        // saved level was brought.
        EXPECT_EQ(economy->items.GetHardCurrencyItemMultiplier(boots), atTop ? 2 : 1);

        Saves().SetInt("IdleGameManager_World", saved);
        EXPECT_EQ(economy->worlds.World(), world);
        EXPECT_EQ(economy->worlds.GetStartingCurrency(economy->worlds.World()), atTop ? 7 : 1000);
        // Both keys would reach into the next case: another world looks for pay under another key,
        // and a level of cheap lowers its cost.
        Saves().DeleteKey("IdleGameManager_World");
        Saves().DeleteKey("IdleGameManager_cheap_0_0");
    }
}

// Day numbers are subtracted and counts grow, so saved ones at the limits of an integer must not overflow.
TEST_F(EconomyTest, SavedDaysAndCountsAtTheLimitsNeitherWrapNorGoBelowZero) {
    Sessions& sessions = economy->sessions;
    for (const int day : {INT_MIN, INT_MAX}) {
        SCOPED_TRACE(day);
        sessions.SetFirstLaunchDay(day);
        EXPECT_EQ(sessions.DaysPlayed() > 0, day < 0);
        // A difference that wrapped could land anywhere in the range of an integer; this bound of
        // 51240 days keeps it within two spans of seventy years.
        EXPECT_LT(std::abs(sessions.DaysPlayed()), 2 * 366 * 70);
    }

    // Marks the stored count as today's. One more session then has to leave it at INT_MAX instead
    // of wrapping to a negative number.
    sessions.SetSessionDay(sessions.CurrentDay());
    sessions.SetDailySessionCount(INT_MAX);
    sessions.CountSession();
    EXPECT_EQ(sessions.DailySessionCount(), INT_MAX);
    sessions.SetDailySessionCount(-5);
    EXPECT_EQ(sessions.DailySessionCount(), 0);
}

TEST_F(EconomyTest, WorldsShareOnlyWhatIsPaidInHardCurrency) {
    economy->progression.Upgrade("pay", desk, false);
    economy->progression.Upgrade("boost", desk, true);
    // World 1 starts with its own 7 and its own level of pay, which was bought with soft currency.
    // Hard currency stays at 50 - 40 = 10, and boost, bought with it, keeps level 1.
    economy->worlds.SelectWorld(1);
    EXPECT_EQ(Soft(), 7);
    EXPECT_EQ(Hard(), 10);
    EXPECT_EQ(economy->upgrades.GetUpgradeLevel(desk, "pay"), 0);
    EXPECT_EQ(economy->upgrades.GetUpgradeLevel(desk, "boost"), 1);
}

TEST_F(EconomyTest, HardCurrencyOfOldSavesIsMergedOnce) {
    Saves().SetDouble("IdleGameManager_HardCurrency_0", 10);
    Saves().SetDouble("IdleGameManager_HardCurrency_1", 5);
    // Start has already run when the keys are written, so the merge of 10 and 5 shows on reading.
    // Adding world 1's 5 again after the restart would give 20.
    EXPECT_EQ(Hard(), 15);
    Restart(0s);
    EXPECT_EQ(Hard(), 15);
}

TEST_F(EconomyTest, RefusedPurchasesChangeNothing) {
    Progression& shop = economy->progression;
    const auto& items = economy->tables.HardCurrencyItemList();
    // boots costs the whole 50 of hard currency, and 99 is one short of the elite upgrade cheap
    // and of zone 1, which cost 100 each. These steps come before the snapshot, so that it holds
    // what the refusals must leave alone.
    economy->items.UpgradeHardCurrencyItem(*items[0]);
    economy->wallet.SetCurrency(99);
    const auto saved = platform.preferences.values;
    log.clear();

    // seats and the elite upgrade heli already stand at their last level, as boots does after its
    // purchase. Area_Sniper_01 is held back by offer a and is refused for that rather than for its
    // price.
    const std::pair<Action<>, std::string> refusals[] = {
        {[&] { shop.Upgrade("pay", desk, false); }, "Insufficient currency to upgrade: pay: have: 99: require: 150"},
        {[&] { shop.Upgrade("seats", desk, false); }, "maximum level"},
        {[&] { shop.UpgradeWithSoftAndHardCurrency("pay", desk, 1); }, "have: 0: require: 1"},
        {[&] { shop.UpgradeWithSoftAndHardCurrency("boost", desk, 0); }, "have: 0: require: 40"},
        {[&] { shop.UnlockArea("Area_FrontDesk_01"); }, "Area Area_FrontDesk_01 is already unlocked"},
        {[&] { shop.UnlockArea("Area_Helipad_01"); }, "Insufficient currency to unlock area"},
        {[&] { shop.UnlockArea("Area_Sniper_01"); }, "special offer"},
        {[&] { shop.UnlockAreaWithHardAndSoftCurrency("Area_Helipad_01", 1); }, "Insufficient currency"},
        {[&] { economy->elite.UpgradeElite("cheap"); }, "Insufficient currency"},
        {[&] { economy->elite.UpgradeElite("heli"); }, "maximum level"},
        {[&] { economy->worlds.UnlockZone(1); }, "Insufficient currency to unlock zone: 1"},
        {[&] { economy->items.UpgradeHardCurrencyItem(*items[0]); }, "maximum level"},
        {[&] { economy->items.UpgradeHardCurrencyItem(*items[1]); }, "Cannot afford this upgrade"}};
    for (const auto& [purchase, message] : refusals) {
        EXPECT_THAT(purchase, testing::ThrowsMessage<InvalidOperationError>(testing::HasSubstr(message)));
    }
    // Comparing the whole of the preferences also catches a price taken or a level written before
    // the throw.
    EXPECT_TRUE(platform.preferences.values == saved);
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(EconomyTest, AreasUnlockInOrder) {
    Progression& shop = economy->progression;
    events.AreaHasUnlocked.Add(this, [&](const std::string& area) { log.push_back("event " + area); });
    EXPECT_EQ(shop.CanUnlockArea("Area_Dogs_01", true), AreaUnlockState::PreviousLocked);
    economy->wallet.SetCurrency(600);
    shop.UnlockArea("Area_Helipad_01");
    EXPECT_EQ(Soft(), 0);
    // The event is the last line, after the analytics of the purchase.
    EXPECT_EQ(log.back(), "event Area_Helipad_01");
    // With false the price is left out: the balance is 0 and Area_Dogs_01 costs 5000.
    EXPECT_EQ(shop.CanUnlockArea("Area_Dogs_01", false), AreaUnlockState::CanUnlock);

    // Neighbours wrap round the list of built buildings, here the desk and the helipad. A locked
    // building is not in that list, and asking from it throws.
    EXPECT_EQ(shop.GetNextBuilding(world.buildings[1])->GetAreaId(), desk);
    EXPECT_EQ(shop.GetPreviousBuilding(world.buildings[0])->GetAreaId(), helipad);
    EXPECT_THAT([&] { shop.GetNextBuilding(world.buildings[2]); },
                testing::ThrowsMessage<Error>("No built building has the area Area_Dogs_01"));
}

TEST_F(EconomyTest, ProductsArePaidAtOnceAndReportedBeforeTheNextSink) {
    economy->production.ProcessProduct(desk, 3, {});
    economy->production.ProcessProduct(dogs, 1, {});
    // 1000 + 3 * 12.5. FakeWorld finds no building for the dogs, so their product adds nothing.
    EXPECT_EQ(Soft(), 1037.5);
    economy->progression.Upgrade("pay", desk, false);
    // Earnings come first, so that analytics is told of the money before the sink that spends it.
    EXPECT_THAT(
        log, ElementsAre("Source Earnings Area_FrontDesk_01 37.5 SoftCurrency", "Source Earnings 4 37.5 SoftCurrency",
                         "Sink Upgrade Area_FrontDesk_01 150 SoftCurrency", "Sink Upgrade pay 150 SoftCurrency",
                         "upgrade pay 1", "interstitial"));

    // The average goes on from the one that the last session saved.
    economy->production.SetOfflineEarnings120sMovingAverage(1.5);
    Restart(0s);
    economy->production.ProcessProduct(desk, 3, {});
    economy->production.AdvanceEarningsWindow(120);
    economy->production.AdvanceEarningsWindow(0);
    // The saved average stands for eleven parts and the new window for one: (16.5 + 37.5) / 12 =
    // 4.5.
    EXPECT_EQ(economy->production.OfflineEarnings120sMovingAverage(), (11 * 1.5 + 37.5) / 12);
}

// What scripted play adds up by source: each gain once, with its source, and nothing that is spent.
TEST_F(EconomyTest, EachGainIsToldWithWhereItCameFrom) {
    std::vector<std::string> gains;
    events.SoftCurrencyHasBeenEarned.Add(this, [&](double amount, ResourceItemType type, const std::string& id) {
        gains.push_back(Concat(EnumName(type), " ", id, " ", amount));
    });
    economy->production.ProcessProduct(desk, 3, {});
    economy->wallet.ChangeSoftCurrency(-10, ResourceItemType::Upgrade, "pay");
    // 1e-46 is smaller than the smallest positive float, about 1.4e-45, and counts as no change.
    // Like the spending above, it leaves no entry in gains.
    economy->wallet.ChangeSoftCurrency(1e-46, ResourceItemType::Gift, "");
    // Money released from a promise is told as Offline with an empty id, hence the two spaces in
    // the expected text.
    MakeShared<DeferredCurrencyChange>(economy->wallet, 100)->Release(CurrencyAwardEffect::None);
    economy->wallet.AwardUICurrency(4, ResourceItemType::Gift, "Area_Dogs_01", {});
    EXPECT_THAT(gains, ElementsAre("Earnings Area_FrontDesk_01 37.5", "Offline  100", "Gift Area_Dogs_01 4"));
}

TEST_F(EconomyTest, OnlySoftCurrencyStopsAtZero) {
    economy->wallet.ChangeSoftCurrency(500, ResourceItemType::Gift, "");
    log.clear();
    events.CurrencyHasChanged.Add(this, [&](double from, double to) { log.push_back(Concat(from, " to ", to)); });
    economy->wallet.ChangeSoftCurrency(1e-46, ResourceItemType::Gift, "");
    economy->wallet.ChangeSoftCurrency(-1e-46, ResourceItemType::Gift, "");
    EXPECT_THAT(log, ElementsAre());
    // The balance stops at 0, and the warning shows the -500 it would have had. The sink line
    // still names the 2000 asked for, not the 1500 that were there. Hard currency has no such
    // floor: 50 - 60 = -10.
    economy->wallet.ChangeSoftCurrency(-2000, ResourceItemType::Gift, "");
    economy->wallet.ChangeHardCurrency(-60, ResourceItemType::Gift, "");
    EXPECT_EQ(Soft(), 0);
    EXPECT_EQ(Hard(), -10);
    EXPECT_EQ(economy->wallet.MaximumDailyCurrency(), 1500);
    EXPECT_THAT(log,
                ElementsAre("Currency went negative. Current currency = -500 Previous currency =  1500 Stack Trace ",
                            "1500 to 0", "Sink Gift  2000 SoftCurrency", "Sink Gift  60 HardCurrency"));

    // Tiny but not ignored, since 1e-40 is still above zero as a float. The balance has to be 0
    // here, because beside 1500 such a sum would vanish in rounding.
    economy->wallet.ChangeSoftCurrency(1e-40, ResourceItemType::Gift, "");
    EXPECT_EQ(Soft(), 1e-40);
}

TEST_F(EconomyTest, TheDaysHighestBalancesAreReportedWithTheDaysSinceTheFirstLaunch) {
    Sessions& sessions = economy->sessions;
    // These leave soft currency at 300 after a peak of 1500, and hard currency at 75, its peak.
    economy->wallet.ChangeSoftCurrency(500, ResourceItemType::Gift, "");
    economy->wallet.ChangeSoftCurrency(-1200, ResourceItemType::Gift, "");
    economy->wallet.ChangeHardCurrency(25, ResourceItemType::Gift, "");
    sessions.SetSessionDay(0);
    log.clear();
    economy->wallet.LogMaximumCurrency();
    EXPECT_THAT(log, ElementsAre()) << "without a session day";

    // The 4 in both expected lines is 104 - 100.
    sessions.SetFirstLaunchDay(100);
    sessions.SetSessionDay(104);
    economy->wallet.LogMaximumCurrency();
    EXPECT_THAT(log, ElementsAre("MaxCurrency 4 1500", "MaxHardCurrency 4 75"));
    // After the report the peak starts again from the present balance, 300, instead of the
    // reported 1500.
    EXPECT_EQ(economy->wallet.MaximumDailyCurrency(), 300);
    EXPECT_EQ(economy->wallet.MaximumDailyHardCurrency(), 75);
}

// Entries are not a balance: a change is only announced, and told to analytics as tokens.
TEST_F(EconomyTest, TournamentEntriesAreAnnouncedAndLoggedAsTokens) {
    int announced = 0;
    events.EventEntriesIncremented.Add(this, [&] { ++announced; });
    log.clear();
    economy->wallet.ChangeProEventTournamentEntries(1e-46, ResourceItemType::Event, "cup");
    economy->wallet.ChangeProEventTournamentEntries(3, ResourceItemType::Event, "cup", CurrencyAwardEffect::Burst);
    economy->wallet.ChangeProEventTournamentEntries(-2, ResourceItemType::Event, "cup");
    // The first change is too small to count, which leaves one announcement for the gain and one
    // for the loss.
    EXPECT_EQ(announced, 2) << "once each, without a burst of tickets";
    EXPECT_EQ(economy->wallet.Tokens(), 0);
    EXPECT_THAT(log, ElementsAre("Source Event cup 3 Tokens", "Sink Event cup 2 Tokens"));
}

// A balance that would overflow stays the largest there is, since a saved infinity would be read as the start again.
// The game writes a real that is not finite as a tagged text, which any save may then hold in place of a balance.
TEST_F(EconomyTest, ABalanceOrAmountThatIsNotFiniteIsItsDefault) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const std::pair<const char*, double> saved[] = {{"IdleGameManager_SoftCurrency_0", NAN},
                                                    {"IdleGameManager_HardCurrency_0", -infinity},
                                                    {"IdleGameManager_Tokens_0", infinity},
                                                    {"IdleGameManager_DeferredSoftCurrency_0", NAN},
                                                    {"IdleGameManager_DeferredHardCurrency_0", infinity},
                                                    {"IdleGameManager_MaximumDailyCurrency", NAN},
                                                    {"OfflineEarnings120sMovingAverage", infinity}};
    for (const auto& [key, value] : saved) Saves().SetDouble(key, value);
    Restart(0s);
    EXPECT_EQ(Soft(), 1000);
    EXPECT_EQ(Hard(), 50);
    EXPECT_EQ(economy->wallet.Tokens(), 0);
    // The day's peak falls back to the balance. The two promised amounts count as nothing, or the
    // balances above would not be their starting 1000 and 50.
    EXPECT_EQ(economy->wallet.MaximumDailyCurrency(), 1000);
    EXPECT_EQ(economy->production.OfflineEarnings120sMovingAverage(), 0);
    // A NaN left in the balance would swallow this gain, since adding to NaN gives NaN.
    economy->wallet.ChangeSoftCurrency(5, ResourceItemType::Earnings, "");
    EXPECT_EQ(Soft(), 1005);
}

// Only the soft balance: hard currency and tokens may be saved below zero.
TEST_F(EconomyTest, ASavedSoftBalanceBelowZeroReadsAsNone) {
    for (const double saved : {-1.0, -std::numeric_limits<double>::max()}) {
        Saves().SetDouble("IdleGameManager_SoftCurrency_0", saved);
        Saves().SetDouble("IdleGameManager_HardCurrency_0", -5);
        Restart(0s);
        EXPECT_EQ(Soft(), 0) << saved;
        EXPECT_EQ(Hard(), -5);
        // The gain has to start from 0: added to a saved -1 it would give 4, and added to the
        // lowest real it would vanish.
        economy->wallet.ChangeSoftCurrency(5, ResourceItemType::Earnings, "");
        EXPECT_EQ(Soft(), 5) << saved;
    }
}

TEST_F(EconomyTest, BalancesStopAtTheLargestReal) {
    constexpr double largest = std::numeric_limits<double>::max();
    Saves().SetDouble("IdleGameManager_SoftCurrency_0", largest);
    Saves().SetDouble("IdleGameManager_DeferredSoftCurrency_0", largest);
    Saves().SetDouble("IdleGameManager_HardCurrency_0", -largest);
    Saves().SetDouble("IdleGameManager_HardCurrency_1", -largest);
    // Launching pays the promised soft currency on top of a full balance, and hard currency merges
    // two balances of -largest. Both sums would be infinite without a limit.
    Restart(0s);
    EXPECT_EQ(Soft(), largest);
    EXPECT_EQ(Hard(), -largest) << "the worlds' hard currency merged";
    economy->wallet.ChangeHardCurrency(-largest, ResourceItemType::Upgrade, "");
    EXPECT_EQ(Hard(), -largest);
    economy->wallet.ChangeTokens(largest, ResourceItemType::Upgrade, "");
    economy->wallet.ChangeTokens(largest, ResourceItemType::Upgrade, "");
    EXPECT_EQ(economy->wallet.Tokens(), largest);
    // A further launch must read the limits back as ordinary balances, not as defaults.
    Restart(0s);
    EXPECT_EQ(Saves().GetDouble("IdleGameManager_SoftCurrency_0"), largest);
    EXPECT_EQ(Saves().GetDouble("IdleGameManager_HardCurrency_0"), -largest);

    Saves().SetDouble("OfflineEarnings120sMovingAverage", largest);
    Restart(0s);
    economy->production.AdvanceEarningsWindow(120);
    economy->production.AdvanceEarningsWindow(0);
    // With no new earnings about eleven twelfths of the saved average should remain, though 11
    // times the average is itself too large for a real. A fall back to 0 would fail here.
    EXPECT_GT(economy->production.OfflineEarnings120sMovingAverage(), largest / 20);
}

TEST_F(EconomyTest, BalancesAreSavedUnderTheKeysOfTheirWorld) {
    economy->worlds.SelectWorld(1);
    economy->wallet.ChangeSoftCurrency(5, ResourceItemType::Gift, "");
    economy->wallet.ChangeHardCurrency(1, ResourceItemType::Gift, "");
    economy->wallet.ChangeTokens(2, ResourceItemType::Gift, "", CurrencyAwardEffect::Burst);
    EXPECT_EQ(economy->counters.RosetteCurrencyDisplay(), 2) << "without a token burst, shown at once";
    // These promises are dropped without being released, and what they promised stays in the save.
    MakeShared<DeferredCurrencyChange>(economy->wallet, 3);
    MakeShared<DeferredHardCurrencyChange>(economy->wallet, 4);
    MakeShared<DeferredTokensChange>(economy->wallet, 6);
    economy->progression.DebugUnlockArea("Area_Helipad_01");

    // Soft currency and its promises carry world 1's number, while hard currency and tokens are
    // kept under world 0. A promise of hard currency still goes by world: the 4 is under _1
    // although the balance of 51 is under _0. The day's peak of 12 is that of world 1, not the
    // 1000 of the world before.
    const std::pair<const char*, double> saved[] = {
        {"IdleGameManager_World", 1},
        {"IdleGameManager_SoftCurrency_1", 12},
        {"IdleGameManager_HardCurrency_0", 51},
        {"IdleGameManager_Tokens_0", 2},
        {"IdleGameManager_DeferredSoftCurrency_1", 3},
        {"IdleGameManager_DeferredHardCurrency_1", 4},
        {"IdleGameManager_DeferredTokens_0", 6},
        {"IdleGameManager_MaximumDailyCurrency", 12},
        {"IdleGameManager_MaximumDailyHardCurrency", 51},
        {"HardCurrencyPatched_1.5.0", 1},
        {"IdleGameManager_IdleGameManager_AreaUnlocked__Area_Helipad_01_1", 1}};
    for (const auto& [key, value] : saved) {
        EXPECT_TRUE(Saves().HasKey(key)) << key;
        // The keys hold values of different types. Each getter serves as the default of the one
        // around it, so a real, an integer or a boolean comes through, with true read as 1.
        EXPECT_EQ(Saves().GetDouble(key, Saves().GetInt(key, Saves().GetBoolean(key))), value) << key;
    }
    EXPECT_FALSE(Saves().GetString("IdleGameManager_IdleGameManager_AreaUnlockedTime__Area_Helipad_01_1").empty());
}

TEST_F(EconomyTest, EachPurchaseLogsItsSinksTwice) {
    economy->wallet.SetHardCurrency(100);
    log.clear();
    economy->progression.Upgrade("boost", desk, true);
    economy->elite.UpgradeElite("cheap");
    economy->items.UpgradeHardCurrencyItem(*economy->tables.HardCurrencyItemList()[0]);
    economy->progression.UnlockArea("Area_Helipad_01");
    economy->worlds.UnlockZone(1);
    EXPECT_THAT(
        log, ElementsAre("Sink Upgrade Area_FrontDesk_01 40 HardCurrency", "Sink Upgrade boost 40 SoftCurrency",
                         "upgrade boost 1", "interstitial", "Sink Upgrade cheap 100 SoftCurrency",
                         "Sink Upgrade cheap 100 SoftCurrency", "Upgrade cheap 2 100", "interstitial",
                         "Sink Upgrade boots 50 HardCurrency", "Sink Upgrade boots 50 HardCurrency",
                         "Sink Unlock Area_Helipad_01 600 SoftCurrency", "Sink Unlock Area_Helipad_01 600 SoftCurrency",
                         "interstitial", "unlock Area_Helipad_01", "Sink Unlock  100 SoftCurrency",
                         "Sink Unlock 1 100 SoftCurrency", "interstitial"));
    // cheap is saved as level 1, while its analytics line above says 2.
    EXPECT_EQ(Saves().GetInt("IdleGameManager_cheap_0_0"), 1);
    // 1000 - 100 - 600 - 100: the quarter off from cheap touches neither the area's price nor the
    // zone's. Hard currency goes from 100 to 10 by 40 for boost and 50 for boots.
    EXPECT_EQ(Soft(), 200);
    EXPECT_EQ(Hard(), 10);
}

TEST_F(EconomyTest, AnAwardFliesAPieceForEachWholeUnitUpToFive) {
    events.ShowSoftCurrencyUIEarnEffect.Add(this, [&](int pieces, Vector3) { log.push_back(ToText(pieces)); });
    // The pieces are the amount rounded down and then held between 1 and 5, so 3.7 gives 3, 0.5
    // gives 1 and 250 gives 5. An amount of 0 is neither flown nor logged.
    for (const double amount : {3.7, 0.5, 250.0, 0.0})
        economy->wallet.AwardUICurrency(amount, ResourceItemType::Gift, "", {});
    EXPECT_THAT(log, ElementsAre("Source Gift  3.7 SoftCurrency", "3", "Source Gift  0.5 SoftCurrency", "1",
                                 "Source Gift  250 SoftCurrency", "5"));
}

TEST_F(EconomyTest, DeferredAwardsArePaidOnceOnReleaseOrAtTheNextLaunch) {
    const auto reward = MakeShared<DeferredCurrencyChange>(economy->wallet, 100);
    // Made from another promise, bonus is linked to it: the save holds 300 for the two, and
    // releasing bonus pays reward as well.
    const auto bonus = MakeShared<DeferredCurrencyChange>(reward, 200);
    MakeShared<DeferredHardCurrencyChange>(economy->wallet, 5);
    EXPECT_EQ(bonus->LinkedAmount(), 300);
    EXPECT_EQ(Saves().GetDouble("IdleGameManager_DeferredSoftCurrency_0"), 300);

    bonus->Release(CurrencyAwardEffect::Burst);
    // Already paid through bonus, so this adds nothing.
    reward->Release(CurrencyAwardEffect::None);
    EXPECT_EQ(Soft(), 1300);
    EXPECT_EQ(Hard(), 50);
    Restart(0s);
    // The 5 in hard currency were promised but not released, so the first launch pays them. The
    // second shows that the payment also cleared the promise, or the balance would reach 60.
    Restart(0s);
    EXPECT_EQ(Soft(), 1300);
    EXPECT_EQ(Hard(), 55);
}

// What a previous run left promised is still counted as promised while the balances announce its payment.
TEST_F(EconomyTest, LeftoversArePaidBeforeTheyStopBeingPromised) {
    const auto soft = MakeShared<DeferredCurrencyChange>(economy->wallet, 7);
    const auto hard = MakeShared<DeferredHardCurrencyChange>(economy->wallet, 5);
    EXPECT_EQ(soft->DeferredValue(), 7);
    EXPECT_EQ(hard->Value(), 50);
    std::vector<double> promised;
    // Each handler notes what is still promised at the moment its balance changes. Clearing the
    // promise before paying would put 0 in the list.
    events.CurrencyHasChanged.Add(this,
                                  [&](double, double) { promised.push_back(economy->wallet.DeferredCurrency()); });
    events.HardCurrencyHasChanged.Add(
        this, [&](double, double) { promised.push_back(economy->wallet.DeferredHardCurrency()); });
    economy->wallet.ApplyDeferredCurrencies();
    EXPECT_THAT(promised, ElementsAre(7, 5));
    EXPECT_EQ(soft->DeferredValue(), 0);
    EXPECT_EQ(hard->DeferredValue(), 0);

    // SetValue replaces the balance, which stood at 55 after the payment, rather than adding to
    // it.
    hard->SetValue(80, CurrencyAwardEffect::None);
    EXPECT_EQ(Hard(), 80);
}

TEST_F(EconomyTest, ItemsCombineOneOfEachSide) {
    HardCurrencyItems& items = economy->items;
    items.UpgradeHardCurrencyItem(*economy->tables.HardCurrencyItemList()[0]);
    EXPECT_EQ(Saves().GetInt("IdleGameManager_HardCurrencyItemLevel_boots"), 1);
    EXPECT_EQ(items.GetHardCurrencyMultiplier("walkspeed"), 2);
    // tools carries the id hidden together with a type1Upgrade, and its 1.5 shows under the
    // upgrade instead of the id.
    EXPECT_EQ(items.GetHardCurrencyMultiplier("hidden"), 1);
    // boots now has multiplier 2 and offset 1, and tools, still at its first level, has 1.5 and 2.
    // Multipliers are multiplied, 2 * 1.5, while offsets are added, 1 + 2.
    EXPECT_EQ(items.GetHardCurrencyMultiplier(IdleUpgrade::ProcessingRate), 3);
    EXPECT_EQ(items.GetHardCurrencyOffset(IdleUpgrade::ProcessingRate), 3);
    EXPECT_EQ(items.GetCostModifier(IdleUpgrade::Input3Modifier), IdleModifier::Input3ModifierCost);
    EXPECT_THROW(items.GetCostModifier(IdleUpgrade::RaidHQCapacity), NotImplementedError);
}

TEST_F(EconomyTest, OffersRotateAcrossLaunches) {
    events.SpecialOfferHasStarted.Add(this, [&](const auto& offer) { log.push_back("+" + offer->id); });
    events.SpecialOfferHasEnded.Add(this, [&](const auto& offer) { log.push_back("-" + offer->id); });
    const auto checkAfter = [&](Duration time) {
        Pass(time);
        economy->offers.CheckSpecialOffer();
    };
    // Offer a has a delay of 600 seconds, which must be exceeded, so nothing starts yet. One
    // second later the store is not ready, and the start waits for it.
    checkAfter(600s);
    storeInitialised = false;
    checkAfter(1s);
    EXPECT_THAT(log, ElementsAre());

    storeInitialised = true;
    checkAfter(0s);
    checkAfter(1s);
    // a is still running after the launch and is announced again, which gives the second +a.
    Restart(0s);
    checkAfter(1s);
    // 102 seconds outlast both the duration of 100 and the delay of 10, so each check ends an
    // offer or starts the next. a is a one-off, so b follows c.
    for (int check = 0; check < 7; ++check) checkAfter(102s);
    EXPECT_THAT(log, ElementsAre("+a", "+a", "-a", "+b", "-b", "+c", "-c", "+b", "-b"));
}

TEST_F(EconomyTest, ABoughtOfferIsGrantedAndItsAreaStaysUnlocked) {
    economy->offers.SpecialOfferPurchased(economy->offers.SpecialOfferList().front());
    EXPECT_EQ(log.back(), "unlock Area_Sniper_01");
    // The 5 and 6 of offer a and its area are looked at after a launch, to show that they last.
    // The one-off a is used up, so b is current.
    Restart(0s);
    EXPECT_EQ(Soft(), 1005);
    EXPECT_EQ(Hard(), 56);
    EXPECT_EQ(economy->offers.CurrentSpecialOfferId(), "b");
    EXPECT_TRUE(economy->progression.GetAreaUnlocked(AreaId::Area_Sniper_01));
}

// An offer whose row names an area without saying that it has one neither holds that area back nor opens it.
TEST_F(EconomyTest, AnOfferOpensNoAreaWhereItsRowSaysItHasNone) {
    SpecialOffers& offers = economy->offers;
    EXPECT_FALSE(offers.IsSpecialOfferArea("Area_Helipad_01"));
    EXPECT_FALSE(offers.SpecialOfferList().at(1)->UnlockArea());
    // Expiring goes by area. Offer b names this one but does not count as having it, so no offer
    // is completed.
    offers.ExpireSpecialOffer(AreaId::Area_Helipad_01);
    EXPECT_TRUE(offers.CompletedSpecialOfferSet().empty());

    offers.SpecialOfferPurchased(offers.SpecialOfferList().at(1));
    EXPECT_FALSE(offers.HasPuchasedSpecialOfferArea("Area_Helipad_01"));
    EXPECT_FALSE(economy->progression.GetAreaUnlocked(AreaId::Area_Helipad_01));
    EXPECT_THAT(log, testing::Not(testing::Contains("unlock Area_Helipad_01")));
}

// A product's area counts once the product is owned, and only where the row says that it has one.
TEST_F(EconomyTest, AnOwnedProductOpensTheAreaOfItsRowOnlyWhereTheRowHasOne) {
    EXPECT_FALSE(economy->offers.HasPuchasedSpecialOfferArea("Area_Dogs_01"));
    // Ownership is asked by iap, here badge and star, not by the row's id. The row of badge has
    // Area_Dogs_01, while that of star names the helipad without unlockAreaHasValue.
    ownedProducts = {"badge", "star"};
    EXPECT_TRUE(economy->offers.HasPuchasedSpecialOfferArea("Area_Dogs_01"));
    EXPECT_FALSE(economy->offers.HasPuchasedSpecialOfferArea("Area_Helipad_01"));
    EXPECT_FALSE(economy->tables.NonConsumableList().at(1)->UnlockArea());
}

TEST_F(EconomyTest, AnOfferIsAnnouncedBeforeItCountsAsStartedAndCompletesUnderItsSavedId) {
    std::vector<bool> startedWhenAnnounced;
    events.SpecialOfferHasStarted.Add(
        this, [&](const auto&) { startedWhenAnnounced.push_back(economy->offers.StartedSpecialOffer()); });
    Pass(601s);
    economy->offers.CheckSpecialOffer();
    // The flag is set after the event, so a listener that asks StartedSpecialOffer while handling
    // it gets false.
    EXPECT_THAT(startedWhenAnnounced, ElementsAre(false));
    EXPECT_TRUE(economy->offers.StartedSpecialOffer());

    // Offer a is the one that started. Completing goes by the saved id, so c is what gets
    // recorded.
    economy->offers.SetCurrentSpecialOfferId("c");
    economy->offers.CompleteSpecialOffer();
    EXPECT_THAT(economy->offers.CompletedSpecialOfferSet().ToList(), ElementsAre("c"));
}

}
