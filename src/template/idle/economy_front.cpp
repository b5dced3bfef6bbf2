// The idle game manager's operations that only pass a call on to one part of the economy. No rule lives here.
#include "template/idle/economy/economy.h"
#include "template/idle/idle_template_game_manager.h"

namespace Template {

// Comes from `tables`, as do the other row lists below. `Shared` is returned by reference, so a
// caller that wants a share of its own must copy it.
const Shared<MetaDataStorageIdleGlobals>& IdleTemplateGameManager::Globals() const { return economy->tables.Globals(); }

const Shared<MetaDataStorageIdleGameGlobals>& IdleTemplateGameManager::GameGlobals() const {
    return economy->tables.GameGlobals();
}

// The place of a row in this list is its world index, and that index is what the save holds.
// Moving a row therefore makes an existing save point at a different world.
const Rows<MetaDataStorageIdleWorld>& IdleTemplateGameManager::WorldList() const { return economy->tables.WorldList(); }

// Row order matters here too: row 0 is the zone that is open without a saved flag, and each later
// zone depends on the one before it in `CanUnlockZone`.
const Rows<MetaDataStorageIdleZone>& IdleTemplateGameManager::ZoneList() const { return economy->tables.ZoneList(); }

// Holds bare ids, not rows; `GetArea` turns one of them into its row.
const std::vector<AreaId>& IdleTemplateGameManager::AreaList() const { return economy->tables.AreaList(); }

double IdleTemplateGameManager::ConvertTimeToHardCurrency(int duration) const {
    return economy->tables.ConvertTimeToHardCurrency(duration);
}

// The item methods further down, such as `GetHardCurrencyItemLevel`, take a row of this type and
// not an id or an index.
const Rows<MetaDataStorageIdleHardCurrencyItem>& IdleTemplateGameManager::HardCurrencyItemList() const {
    return economy->tables.HardCurrencyItemList();
}

const Rows<MetaDataStorageIdleAchievement>& IdleTemplateGameManager::AchievementList() const {
    return economy->tables.AchievementList();
}

const Rows<MetaDataStorageIdleSpin>& IdleTemplateGameManager::SpinList() const { return economy->tables.SpinList(); }

const Rows<MetaDataStorageIdleNonConsumable>& IdleTemplateGameManager::NonConsumableList() const {
    return economy->tables.NonConsumableList();
}

const Rows<MetaDataStorageIdleIap>& IdleTemplateGameManager::IapList() const { return economy->tables.IapList(); }

std::string IdleTemplateGameManager::GetKeySuffix(int world) const { return economy->keys.GetKeySuffix(world); }

// Builds the key for the world that is passed, not for the selected one. A caller that means the
// selected world passes `World()`.
std::string IdleTemplateGameManager::GetWorldKey(const std::string& id, int world) const {
    return economy->keys.GetWorldKey(id, world);
}

// The extra area id in the middle picks this overload. Both texts have the same type, so swapping
// `id` and `areaId` would still compile.
std::string IdleTemplateGameManager::GetWorldKey(const std::string& id, const std::string& areaId, int world) const {
    return economy->keys.GetWorldKey(id, areaId, world);
}

// Takes the world first and the zone second. `GetZoneUnlockedKey` takes them the other way round.
std::string IdleTemplateGameManager::GetWorldZoneKey(const std::string& id, int world, int zone) const {
    return economy->keys.GetWorldZoneKey(id, world, zone);
}

// The order is id, area, world, zone. The last two are both `int`, so the compiler does not notice
// if they are exchanged.
std::string IdleTemplateGameManager::GetWorldZoneKey(const std::string& id, const std::string& areaId, int world,
                                                     int zone) const {
    return economy->keys.GetWorldZoneKey(id, areaId, world, zone);
}

// Hands out a reference, where the world keys above are strings by value. A caller that writes
// plain `auto` gets a copy of its own.
const std::string& IdleTemplateGameManager::GetUpgradeLevelKey(const std::string& upgradeId, AreaId areaId, int world,
                                                               int zone) const {
    return economy->keys.GetUpgradeLevelKey(upgradeId, areaId, world, zone);
}

// Takes no world, zone or area, so one upgrade id leads to one key wherever the player is.
const std::string& IdleTemplateGameManager::GetEliteUpgradeLevelKey(const std::string& upgradeId) const {
    return economy->keys.GetEliteUpgradeLevelKey(upgradeId);
}

// The zone comes first here: `GetZoneUnlockedKey(2, 0)` means zone 2 of world 0. Swapped arguments
// compile and ask about zone 0 of world 2 instead.
std::string IdleTemplateGameManager::GetZoneUnlockedKey(int zone, int world) const {
    return economy->keys.GetZoneUnlockedKey(zone, world);
}

// The area can be given as text or as `AreaId`; each form goes to the overload of `keys` with the
// same type, and no conversion happens here.
std::string IdleTemplateGameManager::GetAreaUnlockedKey(const std::string& areaId, int world) const {
    return economy->keys.GetAreaUnlockedKey(areaId, world);
}

std::string IdleTemplateGameManager::GetAreaUnlockedKey(AreaId areaId, int world) const {
    return economy->keys.GetAreaUnlockedKey(areaId, world);
}

// A key apart from that of `GetAreaUnlockedKey`: one is asked for the unlocking, the other for its
// time. Code that clears or moves one of them has to deal with the other separately.
std::string IdleTemplateGameManager::GetAreaUnlockedTimeKey(const std::string& areaId, int world) const {
    return economy->keys.GetAreaUnlockedTimeKey(areaId, world);
}

std::string IdleTemplateGameManager::GetAreaUnlockedTimeKey(AreaId areaId, int world) const {
    return economy->keys.GetAreaUnlockedTimeKey(areaId, world);
}

// Wants the whole row, because it is `keys` that decides which of its fields go into the key.
const std::string& IdleTemplateGameManager::GetHardCurrencyItemLevelKey(
    const MetaDataStorageIdleHardCurrencyItem& item) const {
    return economy->keys.GetHardCurrencyItemLevelKey(item);
}

// Reads the saved index and clamps it to the rows: a stored 7 in a game of 3 worlds comes back as
// 2, and a stored -1 as 0.
int IdleTemplateGameManager::World() const { return economy->worlds.World(); }

// Writes the index as it is, unclamped, and nothing more: no event, no analytics, and the wallet
// keeps the balances it has cached. Use `SelectWorld` for a switch that the rest of the game
// should see.
void IdleTemplateGameManager::SetWorld(int world) { economy->worlds.SetWorld(world); }

// The number of rows, so the last usable index is one less: with 3 worlds the indices are 0 to 2.
int IdleTemplateGameManager::WorldCount() const { return economy->worlds.WorldCount(); }

// Does the full switch in order: store the index, drop the cached balances, raise the event, tell
// analytics. An index beyond the rows does not throw, and the listeners hear the clamped one.
void IdleTemplateGameManager::SelectWorld(int world) { economy->worlds.SelectWorld(world); }

// An index beyond the rows yields the first world and no error, so a result here does not prove
// that the world exists. Compare with `WorldCount()` for that.
const Shared<MetaDataStorageIdleWorld>& IdleTemplateGameManager::GetWorld(int world) const {
    return economy->worlds.GetWorld(world);
}

// True whatever index is passed, even one without a row. A caller that wants to hold a world back
// by level has to compare `GetWorldUnlockLevel` itself.
bool IdleTemplateGameManager::GetWorldUnlocked(int world) const { return economy->worlds.GetWorldUnlocked(world); }

int IdleTemplateGameManager::GetWorldUnlockLevel(int world) const { return economy->worlds.GetWorldUnlockLevel(world); }

// A reference into the world's row, found through `GetWorld`, so an index beyond the rows gives
// the prefix of the first world.
const std::string& IdleTemplateGameManager::GetWorldCurrencyPrefix(int world) const {
    return economy->worlds.GetWorldCurrencyPrefix(world);
}

const std::string& IdleTemplateGameManager::GetWorldHardCurrencyPrefix(int world) const {
    return economy->worlds.GetWorldHardCurrencyPrefix(world);
}

// Only reads the amount from the row; nothing is paid into the wallet. The same fallback to the
// first world applies.
double IdleTemplateGameManager::GetStartingCurrency(int world) const {
    return economy->worlds.GetStartingCurrency(world);
}

double IdleTemplateGameManager::GetStartingHardCurrency(int world) const {
    return economy->worlds.GetStartingHardCurrency(world);
}

// Lives in memory alone, so it is 0 after each launch, while the selected world is read back from
// the save.
int IdleTemplateGameManager::Zone() const { return economy->worlds.Zone(); }

// Sets the index without asking whether the zone is open and without raising an event.
// `SelectZone` does both.
void IdleTemplateGameManager::SetZone(int zone) { economy->worlds.SetZone(zone); }

int IdleTemplateGameManager::ZoneCount() const { return economy->worlds.ZoneCount(); }

// Needs at least two rows: a table with one zone answers false, and the zone multipliers then all
// give 1.
bool IdleTemplateGameManager::HasZones() const { return economy->worlds.HasZones(); }

// Has no fallback, unlike `GetWorld`, so the index must be below `ZoneCount()`. Where the game may
// have no zones, ask `TryGetZone`.
const Shared<MetaDataStorageIdleZone>& IdleTemplateGameManager::GetZone(int zone) const {
    return economy->worlds.GetZone(zone);
}

// Null when the game has no zones. It does not cover a wrong index: with 3 zones, index 5 goes on
// to `GetZone` like any other.
Shared<MetaDataStorageIdleZone> IdleTemplateGameManager::TryGetZone(int zone) const {
    return economy->worlds.TryGetZone(zone);
}

// Throws if the zone is already open, which zone 0 is by definition, or if the soft balance falls
// short. It does not ask about the zone before it; that rule sits in `CanUnlockZone`, which
// callers ask first.
void IdleTemplateGameManager::UnlockZone(int zone) { economy->worlds.UnlockZone(zone); }

// Answers for the selected world, so the same zone can be open in one world and closed in another.
bool IdleTemplateGameManager::GetZoneUnlocked(int zone) const { return economy->worlds.GetZoneUnlocked(zone); }

// Reads the price from the zone's row whether or not the zone is open already, so it says nothing
// about whether there is still something to pay.
double IdleTemplateGameManager::GetZoneUnlockCost(int zone) const { return economy->worlds.GetZoneUnlockCost(zone); }

// Neither `CanUnlockZone` nor `UnlockZone` looks at this level; whoever wants it to count compares
// it before calling them.
int IdleTemplateGameManager::GetZoneUnlockLevel(int zone) const { return economy->worlds.GetZoneUnlockLevel(zone); }

// Throws for zone 0, so a loop over the zones has to start at 1. It does not look at the flag of
// the zone itself: an open zone can still answer true, and `UnlockZone` then throws.
bool IdleTemplateGameManager::CanUnlockZone(int zone, bool ignoreCost) const {
    return economy->worlds.CanUnlockZone(zone, ignoreCost);
}

// Throws for a closed zone and leaves the current one selected. When it succeeds, `Zone()` already
// gives the new index while the event is raised.
void IdleTemplateGameManager::SelectZone(int zone) { economy->worlds.SelectZone(zone); }

// Accepts the input, processing, output and delivery rates and throws for other upgrades. The
// world comes second, after the upgrade.
double IdleTemplateGameManager::GetWorldRateMuliplier(IdleUpgrade upgrade, int world) const {
    return economy->worlds.GetWorldRateMuliplier(upgrade, world);
}

// Accepts `Product` alone; a rate or a capacity throws.
double IdleTemplateGameManager::GetWorldValueMuliplier(IdleUpgrade upgrade, int world) const {
    return economy->worlds.GetWorldValueMuliplier(upgrade, world);
}

// Takes any upgrade: one without a cost field gives 1, which leaves a price unchanged when
// multiplied.
double IdleTemplateGameManager::GetWorldCostMuliplier(IdleUpgrade upgrade, int world) const {
    return economy->worlds.GetWorldCostMuliplier(upgrade, world);
}

// Gives 1 for each upgrade when the game has no zones. Once there are two zones, the same call
// throws for an upgrade that is not a rate, so test callers with zones as well.
double IdleTemplateGameManager::GetZoneRateMuliplier(IdleUpgrade upgrade, int zone) const {
    return economy->worlds.GetZoneRateMuliplier(upgrade, zone);
}

// As with the zone rate, the check for `Product` takes effect only in a game with zones.
double IdleTemplateGameManager::GetZoneValueMuliplier(IdleUpgrade upgrade, int zone) const {
    return economy->worlds.GetZoneValueMuliplier(upgrade, zone);
}

// Can be multiplied with `GetWorldCostMuliplier` without a test for zones, since both fall back to
// 1 and do not throw over the upgrade.
double IdleTemplateGameManager::GetZoneCostMuliplier(IdleUpgrade upgrade, int zone) const {
    return economy->worlds.GetZoneCostMuliplier(upgrade, zone);
}

// Belongs to the selected world, so the answer can change with `SelectWorld` although nothing was
// earned or spent. Hard currency and tokens are shared by all worlds.
double IdleTemplateGameManager::Currency() const { return economy->wallet.Currency(); }

// Replaces the balance; it does not add to it. A value below 0 ends as 0, and neither counters nor
// analytics hear of it, so earnings and payments go through `ChangeSoftCurrency`.
void IdleTemplateGameManager::SetCurrency(double value) { economy->wallet.SetCurrency(value); }

double IdleTemplateGameManager::HardCurrency() const { return economy->wallet.HardCurrency(); }

// Replaces the balance without the stop at 0 that soft currency has, so a caller that subtracts
// must check the result itself: 3 - 5 would be stored as -2.
void IdleTemplateGameManager::SetHardCurrency(double value) { economy->wallet.SetHardCurrency(value); }

double IdleTemplateGameManager::Tokens() const { return economy->wallet.Tokens(); }

// Follows the rule for hard currency: no stop at 0, no counters, no analytics.
void IdleTemplateGameManager::SetTokens(double value) { economy->wallet.SetTokens(value); }

// The panel, the delay and the action are accepted to fit the signature and go no further: this
// call neither waits nor runs the action. A caller that needs a follow-up step must start it
// itself. `delta` is signed and `effect` is the one display option handed on.
void IdleTemplateGameManager::ChangeSoftCurrency(double delta, ResourceItemType type, const std::string& id,
                                                 CurrencyAwardEffect effect, const Ref<Ui::UiPanel>& /*panel*/,
                                                 float /*delay*/, Action<> /*action*/) {
    economy->wallet.ChangeSoftCurrency(delta, type, id, effect);
}

// Drops the same three arguments as `ChangeSoftCurrency`, the action among them.
void IdleTemplateGameManager::ChangeHardCurrency(double delta, ResourceItemType type, const std::string& id,
                                                 CurrencyAwardEffect effect, const Ref<Ui::UiPanel>& /*panel*/,
                                                 float /*delay*/, Action<> /*action*/) {
    economy->wallet.ChangeHardCurrency(delta, type, id, effect);
}

// Here too `effect` goes on, while the panel, the delay and the action end here.
void IdleTemplateGameManager::ChangeTokens(double delta, ResourceItemType type, const std::string& id,
                                           CurrencyAwardEffect effect, const Ref<Ui::UiPanel>& /*panel*/,
                                           float /*delay*/, Action<> /*action*/) {
    economy->wallet.ChangeTokens(delta, type, id, effect);
}

// Goes to the wallet like the currencies, with the same arguments left behind, though this class
// offers no getter or setter for the entries beside those of the three balances.
void IdleTemplateGameManager::ChangeProEventTournamentEntries(double delta, ResourceItemType type,
                                                              const std::string& id, CurrencyAwardEffect effect,
                                                              const Ref<Ui::UiPanel>& /*panel*/, float /*delay*/,
                                                              Action<> /*action*/) {
    economy->wallet.ChangeProEventTournamentEntries(delta, type, id, effect);
}

// Takes a screen effect position in place of the `effect` choice of `ChangeSoftCurrency`, and
// hands it to the wallet untouched.
void IdleTemplateGameManager::AwardUICurrency(double amount, ResourceItemType type, const std::string& id,
                                              Vector3 earnEffectPosition) {
    economy->wallet.AwardUICurrency(amount, type, id, earnEffectPosition);
}

void IdleTemplateGameManager::AwardUIHardCurrency(double amount, ResourceItemType type, const std::string& id,
                                                  Vector3 earnEffectPosition) {
    economy->wallet.AwardUIHardCurrency(amount, type, id, earnEffectPosition);
}

// What is promised but not yet paid, kept apart from `Currency()`. Adding the two gives the
// balance as it will be after the release.
double IdleTemplateGameManager::DeferredCurrency() const { return economy->wallet.DeferredCurrency(); }

// Replaces the promised sum, so a second promise must be added to the first by the caller: with
// 100 outstanding and 50 new, pass 150.
void IdleTemplateGameManager::SetDeferredCurrency(double value) { economy->wallet.SetDeferredCurrency(value); }

double IdleTemplateGameManager::DeferredHardCurrency() const { return economy->wallet.DeferredHardCurrency(); }

void IdleTemplateGameManager::SetDeferredHardCurrency(double value) { economy->wallet.SetDeferredHardCurrency(value); }

// Promised tokens have this getter and their setter, but `ApplyDeferredCurrencies` does not deal
// with them.
double IdleTemplateGameManager::DeferredTokens() const { return economy->wallet.DeferredTokens(); }

void IdleTemplateGameManager::SetDeferredTokens(double value) { economy->wallet.SetDeferredTokens(value); }

// Releases the soft and hard sums left over from an earlier run. Promised tokens stay as they are.
void IdleTemplateGameManager::ApplyDeferredCurrencies() { economy->wallet.ApplyDeferredCurrencies(); }

// Reports and moves no balance. `Worlds::UnlockZone` shows the pattern: it pays first and logs the
// sink as a step of its own, so a log call without a payment leaves the two out of step.
void IdleTemplateGameManager::LogCurrencySource(ResourceItemType type, const std::string& id, double amount) const {
    economy->wallet.LogCurrencySource(type, id, amount);
}

// The cost goes in as a positive number: a zone that costs 500 is logged as 500, not as -500.
void IdleTemplateGameManager::LogCurrencySink(ResourceItemType type, const std::string& id, double cost) const {
    economy->wallet.LogCurrencySink(type, id, cost);
}

// Hard currency has its own pair of log calls, so the caller picks the method by currency; nothing
// here checks that `amount` was really in hard currency.
void IdleTemplateGameManager::LogHardCurrencySource(ResourceItemType type, const std::string& id, double amount) const {
    economy->wallet.LogHardCurrencySource(type, id, amount);
}

void IdleTemplateGameManager::LogHardCurrencySink(ResourceItemType type, const std::string& id, double cost) const {
    economy->wallet.LogHardCurrencySink(type, id, cost);
}

void IdleTemplateGameManager::LogTokensSource(ResourceItemType type, const std::string& id, double amount) const {
    economy->wallet.LogTokensSource(type, id, amount);
}

void IdleTemplateGameManager::LogTokensSink(ResourceItemType type, const std::string& id, double cost) const {
    economy->wallet.LogTokensSink(type, id, cost);
}

// A maximum for the session day in progress. `LogMaximumCurrency` starts it again, so read it
// before that call if the old value is still needed.
double IdleTemplateGameManager::MaximumDailyCurrency() const { return economy->wallet.MaximumDailyCurrency(); }

// Overwrites the maximum even with a lower value; the comparison with the present balance is not
// made at this level.
void IdleTemplateGameManager::SetMaximumDailyCurrency(double value) { economy->wallet.SetMaximumDailyCurrency(value); }

double IdleTemplateGameManager::MaximumDailyHardCurrency() const { return economy->wallet.MaximumDailyHardCurrency(); }

void IdleTemplateGameManager::SetMaximumDailyHardCurrency(double value) {
    economy->wallet.SetMaximumDailyHardCurrency(value);
}

// Reports the soft and hard maxima together and resets both, so it is to be called once, when a
// session day has ended. A second call would report the fresh maxima and not those of the ended
// day.
void IdleTemplateGameManager::LogMaximumCurrency() { economy->wallet.LogMaximumCurrency(); }

// The one call in this class that goes to `counters`. It takes the increment, not the new balance.
void IdleTemplateGameManager::OnIncrementSoftCurrency(double increment, bool animate) {
    economy->counters.OnIncrementSoftCurrency(increment, animate);
}

AreaClass IdleTemplateGameManager::GetAreaClass(AreaId areaId) const { return economy->catalogue.GetAreaClass(areaId); }

// The ids in this list are the `upgradeId` values that go with the same area in the upgrade calls
// below.
const std::vector<std::string>& IdleTemplateGameManager::GetAreaUpgrades(AreaId areaId) const {
    return economy->catalogue.GetAreaUpgrades(areaId);
}

double IdleTemplateGameManager::GetFixedIntervalFrequency(AreaId areaId) const {
    return economy->catalogue.GetFixedIntervalFrequency(areaId);
}

// Takes the upgrade type first and the area second, the reverse of the calls around it, and gives
// a `float` where most figures here are `double`.
float IdleTemplateGameManager::GetAreaCostModifier(UpgradeType upgradeType, AreaId areaId) const {
    return economy->catalogue.GetAreaCostModifier(upgradeType, areaId);
}

// Returns a `Shared` by value, so the caller holds its own share of the row. The overload for text
// serves callers that have the id only as a string.
Shared<MetaDataStorageIdleAreasList> IdleTemplateGameManager::GetArea(AreaId areaId) const {
    return economy->catalogue.GetArea(areaId);
}

Shared<MetaDataStorageIdleAreasList> IdleTemplateGameManager::GetArea(const std::string& areaId) const {
    return economy->catalogue.GetArea(areaId);
}

// A gate modifier can be looked up by area id or, in the overload below, by its index. A number
// goes to the index form and is not taken as an area.
Shared<MetaDataStorageIdleInput3Modifier> IdleTemplateGameManager::GetGateModifier(const std::string& areaId) const {
    return economy->catalogue.GetGateModifier(areaId);
}

Shared<MetaDataStorageIdleInput3Modifier> IdleTemplateGameManager::GetGateModifier(int index) const {
    return economy->catalogue.GetGateModifier(index);
}

UpgradeType IdleTemplateGameManager::GetUpgradeType(AreaId areaId, const std::string& upgradeId) const {
    return economy->catalogue.GetUpgradeType(areaId, upgradeId);
}

const std::string& IdleTemplateGameManager::GetGenericObjectId(AreaId areaId, const std::string& upgradeId) const {
    return economy->catalogue.GetGenericObjectId(areaId, upgradeId);
}

int IdleTemplateGameManager::GetUpgradeDefaultLevel(AreaId areaId, const std::string& upgradeId) const {
    return economy->catalogue.GetUpgradeDefaultLevel(areaId, upgradeId);
}

int IdleTemplateGameManager::GetMaximumUpgradeLevel(AreaId areaId, const std::string& upgradeId) const {
    return economy->catalogue.GetMaximumUpgradeLevel(areaId, upgradeId);
}

// The level is an argument, so it can be asked about a level not yet reached, for instance to show
// which currency the next one takes.
bool IdleTemplateGameManager::IsHardCurrencyUpgrade(AreaId areaId, const std::string& upgradeId, int level) const {
    return economy->catalogue.IsHardCurrencyUpgrade(areaId, upgradeId, level);
}

// Works from the level that is passed. `GetMilestonesCompleted` has no such argument and goes to
// `upgrades`, which also answers `GetUpgradeLevel`.
int IdleTemplateGameManager::GetMilestonesCompletedAtLevel(AreaId areaId, const std::string& upgradeId,
                                                           int level) const {
    return economy->catalogue.GetMilestonesCompletedAtLevel(areaId, upgradeId, level);
}

// One of the catalogue calls that take a level: use it for a preview, and
// `GetSpecifcUpgradeProcessingRate` for the upgrade as it stands.
double IdleTemplateGameManager::GetSpecificUpgradeProcessingRateAtLevel(AreaId areaId, const std::string& upgradeId,
                                                                        int level) const {
    return economy->catalogue.GetSpecificUpgradeProcessingRateAtLevel(areaId, upgradeId, level);
}

// Takes a level but no upgrade id, unlike the other calls by level; `GetAreaCapacity` is the form
// without a level.
double IdleTemplateGameManager::GetAreaCapacityAtLevel(AreaId areaId, int level) const {
    return economy->catalogue.GetAreaCapacityAtLevel(areaId, level);
}

// World and zone are named by the caller, so this can ask about a place that is not selected. The
// order is world, then zone, both `int`.
int IdleTemplateGameManager::GetUpgradeLevel(AreaId areaId, const std::string& upgradeId, int world, int zone) const {
    return economy->upgrades.GetUpgradeLevel(areaId, upgradeId, world, zone);
}

// Leaves world and zone to `upgrades`; to ask about a particular place, use the longer overload.
int IdleTemplateGameManager::GetUpgradeLevel(AreaId areaId, const std::string& upgradeId) const {
    return economy->upgrades.GetUpgradeLevel(areaId, upgradeId);
}

// The result carries both an amount and the currency it is in. Check `isSoftCurrency` before
// comparing the amount with a balance, as `Wallet::BalanceFor` does, since 20 of one currency is
// not 20 of the other.
Price IdleTemplateGameManager::GetUpgradeCost(AreaId areaId, const std::string& upgradeId, int world, int zone) const {
    return economy->upgrades.GetUpgradeCost(areaId, upgradeId, world, zone);
}

Price IdleTemplateGameManager::GetUpgradeCost(AreaId areaId, const std::string& upgradeId) const {
    return economy->upgrades.GetUpgradeCost(areaId, upgradeId);
}

bool IdleTemplateGameManager::HasUpgradeBeenBuilt(AreaId areaId, const std::string& upgradeId) const {
    return economy->upgrades.HasUpgradeBeenBuilt(areaId, upgradeId);
}

int IdleTemplateGameManager::GetUpgradeVisualLevel(AreaId areaId, const std::string& upgradeId) const {
    return economy->upgrades.GetUpgradeVisualLevel(areaId, upgradeId);
}

int IdleTemplateGameManager::GetMilestonesCompleted(AreaId areaId, const std::string& upgradeId) const {
    return economy->upgrades.GetMilestonesCompleted(areaId, upgradeId);
}

int IdleTemplateGameManager::GetNextMilestoneLevel(AreaId areaId, const std::string& upgradeId) const {
    return economy->upgrades.GetNextMilestoneLevel(areaId, upgradeId);
}

int IdleTemplateGameManager::GetPreviousMilestoneLevel(AreaId areaId, const std::string& upgradeId) const {
    return economy->upgrades.GetPreviousMilestoneLevel(areaId, upgradeId);
}

// The whole present value. The `Gain` calls below answer how much a step would add, so the two
// kinds must not be mixed in one sum without care for that.
double IdleTemplateGameManager::GetUpgradeProductValue(AreaId areaId, const std::string& upgradeId) const {
    return economy->upgrades.GetUpgradeProductValue(areaId, upgradeId);
}

double IdleTemplateGameManager::GetUpgradeCapacity(AreaId areaId, const std::string& upgradeId) const {
    return economy->upgrades.GetUpgradeCapacity(areaId, upgradeId);
}

double IdleTemplateGameManager::GetUpgradeProcessingRate(AreaId areaId, const std::string& upgradeId) const {
    return economy->upgrades.GetUpgradeProcessingRate(areaId, upgradeId);
}

double IdleTemplateGameManager::GetSpecifcUpgradeProcessingRate(AreaId areaId, const std::string& upgradeId) const {
    return economy->upgrades.GetSpecifcUpgradeProcessingRate(areaId, upgradeId);
}

double IdleTemplateGameManager::GetNextLevelUpgradeProductValueGain(AreaId areaId, const std::string& upgradeId) const {
    return economy->upgrades.GetNextLevelUpgradeProductValueGain(areaId, upgradeId);
}

// The step here reaches to the next milestone, not to the next level as in
// `GetNextLevelUpgradeProductValueGain`.
double IdleTemplateGameManager::GetNextMilestoneProductValueGain(AreaId areaId, const std::string& upgradeId) const {
    return economy->upgrades.GetNextMilestoneProductValueGain(areaId, upgradeId);
}

double IdleTemplateGameManager::GetNextLevelUpgradeCapacityGain(AreaId areaId, const std::string& upgradeId) const {
    return economy->upgrades.GetNextLevelUpgradeCapacityGain(areaId, upgradeId);
}

double IdleTemplateGameManager::GetNextLevelUpgradeRateGain(AreaId areaId, const std::string& upgradeId) const {
    return economy->upgrades.GetNextLevelUpgradeRateGain(areaId, upgradeId);
}

// Shares its name with three overloads further down that go to `items`. The area and upgrade id
// send this one to `upgrades`, so the arguments decide which part answers.
double IdleTemplateGameManager::GetHardCurrencyMultiplier(AreaId areaId, const std::string& upgradeId) const {
    return economy->upgrades.GetHardCurrencyMultiplier(areaId, upgradeId);
}

double IdleTemplateGameManager::GetNextLevelHardCurrencyMultiplier(AreaId areaId, const std::string& upgradeId) const {
    return economy->upgrades.GetNextLevelHardCurrencyMultiplier(areaId, upgradeId);
}

double IdleTemplateGameManager::GetAreaProductValue(AreaId areaId) const {
    return economy->upgrades.GetAreaProductValue(areaId);
}

double IdleTemplateGameManager::GetAreaMultiplier(AreaId areaId) const {
    return economy->upgrades.GetAreaMultiplier(areaId);
}

double IdleTemplateGameManager::GetAreaCapacity(AreaId areaId) const {
    return economy->upgrades.GetAreaCapacity(areaId);
}

double IdleTemplateGameManager::GetAreaProcessingRate(AreaId areaId) const {
    return economy->upgrades.GetAreaProcessingRate(areaId);
}

double IdleTemplateGameManager::GetAreaQueueSize(AreaId areaId) const {
    return economy->upgrades.GetAreaQueueSize(areaId);
}

float IdleTemplateGameManager::GetAreaUpgradeCompletionPercentage(AreaId areaId) const {
    return economy->upgrades.GetAreaUpgradeCompletionPercentage(areaId);
}

int IdleTemplateGameManager::GetNumberOfUpgradesBuilt(AreaId areaId) const {
    return economy->upgrades.GetNumberOfUpgradesBuilt(areaId);
}

int IdleTemplateGameManager::GetHighestLevelOfUpgradeWithGenericId(AreaId areaId, const std::string& genericId) const {
    return economy->upgrades.GetHighestLevelOfUpgradeWithGenericId(areaId, genericId);
}

// Calls the class `UpgradeLevels` by name and does not go through `economy`, as do `GetRate` and
// several others below. Such a call has no use for the economy object held here.
double IdleTemplateGameManager::GetVolume(AreaId areaId) { return UpgradeLevels::GetVolume(areaId); }

double IdleTemplateGameManager::GetRate(AreaId areaId) { return UpgradeLevels::GetRate(areaId); }

double IdleTemplateGameManager::GetRate(AreaId areaId, int zone) { return UpgradeLevels::GetRate(areaId, zone); }

// Goes through the `economy` object although `GetRate` with the same arguments does not, so the
// two are not interchangeable in code that runs without an economy.
double IdleTemplateGameManager::GetYield(AreaId areaId, int zone) const {
    return economy->upgrades.GetYield(areaId, zone);
}

// The form without an area or a zone; `GetYield` is the one for a single area and zone.
double IdleTemplateGameManager::Yield() const { return economy->upgrades.Yield(); }

// The name sets it apart from `GetAreaProductValue`, which is answered by the economy object and
// not by the class.
double IdleTemplateGameManager::GetProductValueWithoutDaily(AreaId areaId) {
    return UpgradeLevels::GetProductValueWithoutDaily(areaId);
}

double IdleTemplateGameManager::GetProductValueWithoutDaily(AreaId areaId, int zone) {
    return UpgradeLevels::GetProductValueWithoutDaily(areaId, zone);
}

double IdleTemplateGameManager::GetUpgradeSpeed(AreaId areaId, const std::string& upgradeId) {
    return UpgradeLevels::GetUpgradeSpeed(areaId, upgradeId);
}

double IdleTemplateGameManager::GetNextLevelUpgradeSpeedGain(AreaId areaId, const std::string& upgradeId) {
    return UpgradeLevels::GetNextLevelUpgradeSpeedGain(areaId, upgradeId);
}

double IdleTemplateGameManager::GetAreaBuildTime(AreaId areaId) { return UpgradeLevels::GetAreaBuildTime(areaId); }

double IdleTemplateGameManager::GetAreaBuildRushCost(AreaId areaId) {
    return UpgradeLevels::GetAreaBuildRushCost(areaId);
}

// Answered by the class, while `CanAffordUpgrade` asks `progression`. They are separate questions
// to separate code, and a yes from one does not stand for the other.
bool IdleTemplateGameManager::CanUpgrade(AreaId areaId, const std::string& upgradeId) {
    return UpgradeLevels::CanUpgrade(areaId, upgradeId);
}

// Goes to the class as well, unlike the two `Upgrade` overloads below, which reach `progression`.
void IdleTemplateGameManager::UpgradePremium(AreaId areaId, const std::string& upgradeId) {
    UpgradeLevels::UpgradePremium(areaId, upgradeId);
}

void IdleTemplateGameManager::CompleteCycle(AreaId areaId) { UpgradeLevels::CompleteCycle(areaId); }

double IdleTemplateGameManager::Minimum(double left, double right) { return UpgradeLevels::Minimum(left, right); }

// Gives ids, not rows; each can be passed to the elite calls below as `upgradeId`.
const std::vector<std::string>& IdleTemplateGameManager::EliteUpgrades() const {
    return economy->elite.EliteUpgradeIds();
}

// Builds a list by value, so a loop that needs it more than once does well to keep it in a
// variable.
std::vector<std::string> IdleTemplateGameManager::GetEliteUpgradesOfType(EliteUpgradeType type) const {
    return economy->elite.GetEliteUpgradesOfType(type);
}

EliteUpgradeType IdleTemplateGameManager::GetTypeFromId(const std::string& upgradeId) const {
    return economy->elite.GetTypeFromId(upgradeId);
}

int IdleTemplateGameManager::GetEliteUpgradeLevel(const std::string& upgradeId) const {
    return economy->elite.GetEliteUpgradeLevel(upgradeId);
}

int IdleTemplateGameManager::GetEliteUpgradeDefaultLevel(const std::string& upgradeId) const {
    return economy->elite.GetEliteUpgradeDefaultLevel(upgradeId);
}

int IdleTemplateGameManager::GetMaximumEliteUpgradeLevel(const std::string& upgradeId) const {
    return economy->elite.GetMaximumEliteUpgradeLevel(upgradeId);
}

// A `Price`, so the currency is part of the answer here too.
Price IdleTemplateGameManager::GetEliteUpgradeCost(const std::string& upgradeId) const {
    return economy->elite.GetEliteUpgradeCost(upgradeId);
}

// The total for one upgrade, while `GetEliteModifierOfType` takes a type, which several ids may
// share. `GetTypeFromId` leads from one to the other.
double IdleTemplateGameManager::GetEliteUpgradeTotalModifier(const std::string& upgradeId) const {
    return economy->elite.GetEliteUpgradeTotalModifier(upgradeId);
}

double IdleTemplateGameManager::GetEliteUpgradeNextLevelModifierGain(const std::string& upgradeId) const {
    return economy->elite.GetEliteUpgradeNextLevelModifierGain(upgradeId);
}

double IdleTemplateGameManager::GetEliteModifierOfType(EliteUpgradeType type) const {
    return economy->elite.GetEliteModifierOfType(type);
}

void IdleTemplateGameManager::UpgradeElite(const std::string& upgradeId) { economy->elite.UpgradeElite(upgradeId); }

int IdleTemplateGameManager::GetHardCurrencyItemLevel(const MetaDataStorageIdleHardCurrencyItem& item) const {
    return economy->items.GetHardCurrencyItemLevel(item);
}

double IdleTemplateGameManager::GetHardCurrencyItemUpgradeCost(const MetaDataStorageIdleHardCurrencyItem& item) const {
    return economy->items.GetHardCurrencyItemUpgradeCost(item);
}

double IdleTemplateGameManager::GetHardCurrencyItemMultiplier(const MetaDataStorageIdleHardCurrencyItem& item) const {
    return economy->items.GetHardCurrencyItemMultiplier(item);
}

double IdleTemplateGameManager::GetHardCurrencyItemOffset(const MetaDataStorageIdleHardCurrencyItem& item) const {
    return economy->items.GetHardCurrencyItemOffset(item);
}

// The row is passed as const and cannot carry the new level, which is kept under the key from
// `GetHardCurrencyItemLevelKey`.
void IdleTemplateGameManager::UpgradeHardCurrencyItem(const MetaDataStorageIdleHardCurrencyItem& item) {
    economy->items.UpgradeHardCurrencyItem(item);
}

// Three forms go to `items`: by upgrade, by modifier and by a text identifier. `GetCostModifier`
// leads from an upgrade to a modifier that fits the second form.
double IdleTemplateGameManager::GetHardCurrencyMultiplier(IdleUpgrade upgrade) const {
    return economy->items.GetHardCurrencyMultiplier(upgrade);
}

double IdleTemplateGameManager::GetHardCurrencyMultiplier(IdleModifier modifier) const {
    return economy->items.GetHardCurrencyMultiplier(modifier);
}

double IdleTemplateGameManager::GetHardCurrencyMultiplier(std::string_view identifier) const {
    return economy->items.GetHardCurrencyMultiplier(identifier);
}

// Whole numbers here, while the form that takes an identifier gives a `double` and can carry a
// fraction.
int IdleTemplateGameManager::GetHardCurrencyOffset(IdleUpgrade upgrade) const {
    return economy->items.GetHardCurrencyOffset(upgrade);
}

double IdleTemplateGameManager::GetHardCurrencyOffset(std::string_view identifier) const {
    return economy->items.GetHardCurrencyOffset(identifier);
}

IdleModifier IdleTemplateGameManager::GetCostModifier(IdleUpgrade upgrade) const {
    return economy->items.GetCostModifier(upgrade);
}

// The `bool` picks the currency, and nothing here checks it against `GetUpgradeCost`. A caller can
// take it from the price: hard when `isSoftCurrency` is false.
void IdleTemplateGameManager::Upgrade(const std::string& upgradeId, AreaId areaId, bool isHardCurrency) {
    economy->progression.Upgrade(upgradeId, areaId, isHardCurrency);
}

// Names the world and zone and has no currency flag, so the choice of currency is left to
// `progression`.
void IdleTemplateGameManager::Upgrade(const std::string& upgradeId, AreaId areaId, int world, int zone) {
    economy->progression.Upgrade(upgradeId, areaId, world, zone);
}

// `hcAmount` is passed on as given; no range or balance is checked at this level.
void IdleTemplateGameManager::UpgradeWithSoftAndHardCurrency(const std::string& upgradeId, AreaId areaId,
                                                             double hcAmount) {
    economy->progression.UpgradeWithSoftAndHardCurrency(upgradeId, areaId, hcAmount);
}

bool IdleTemplateGameManager::CanAffordUpgrade(AreaId areaId, const std::string& upgradeId) const {
    return economy->progression.CanAffordUpgrade(areaId, upgradeId);
}

double IdleTemplateGameManager::GetHowMuchCurrencyNeededForUpgrade(AreaId areaId, const std::string& upgradeId) const {
    return economy->progression.GetHowMuchCurrencyNeededForUpgrade(areaId, upgradeId);
}

void IdleTemplateGameManager::DebugUpgrade(const std::string& upgradeId, AreaId areaId, int world, int zone) {
    economy->progression.DebugUpgrade(upgradeId, areaId, world, zone);
}

void IdleTemplateGameManager::ResetUpgrade(AreaId areaId, const std::string& upgradeId) {
    economy->progression.ResetUpgrade(areaId, upgradeId);
}

// Text and `AreaId` forms exist for most area calls in this group, and each goes to the matching
// overload of `progression`.
bool IdleTemplateGameManager::GetAreaUnlocked(const std::string& areaId) const {
    return economy->progression.GetAreaUnlocked(areaId);
}

bool IdleTemplateGameManager::GetAreaUnlocked(AreaId areaId) const {
    return economy->progression.GetAreaUnlocked(areaId);
}

Shared<MetaDataStorageIdleAreasModifier> IdleTemplateGameManager::GetLastArea() const {
    return economy->progression.GetLastArea();
}

double IdleTemplateGameManager::GetAreaUnlockCost(const std::string& areaId) const {
    return economy->progression.GetAreaUnlockCost(areaId);
}

double IdleTemplateGameManager::GetAreaUnlockCost(AreaId areaId) const {
    return economy->progression.GetAreaUnlockCost(areaId);
}

// Returns a state and not a `bool`, unlike `CanUnlockZone`, so compare it with the enumerator that
// is meant.
AreaUnlockState IdleTemplateGameManager::CanUnlockArea(const std::string& areaId, bool ignoreCost) const {
    return economy->progression.CanUnlockArea(areaId, ignoreCost);
}

void IdleTemplateGameManager::UnlockArea(const std::string& areaId) { economy->progression.UnlockArea(areaId); }

// Unlocking with both currencies has its own call; `hcCost` is the hard part and is handed on
// unchecked.
void IdleTemplateGameManager::UnlockAreaWithHardAndSoftCurrency(const std::string& areaId, double hcCost) {
    economy->progression.UnlockAreaWithHardAndSoftCurrency(areaId, hcCost);
}

void IdleTemplateGameManager::DebugUnlockArea(const std::string& areaId) {
    economy->progression.DebugUnlockArea(areaId);
}

// Takes the present building by reference, so there must be one; a caller that holds a `Ref` has
// to make sure it is set before it dereferences it.
Ref<IBuilding> IdleTemplateGameManager::GetNextBuilding(const IBuilding& currentBuilding) const {
    return economy->progression.GetNextBuilding(currentBuilding);
}

Ref<IBuilding> IdleTemplateGameManager::GetPreviousBuilding(const IBuilding& currentBuilding) const {
    return economy->progression.GetPreviousBuilding(currentBuilding);
}

// Unlike the plain forwards around it, this one can stop early. The product is then dropped: it is
// neither paid nor kept for later, and the caller gets no sign of it, since the result is void.
void IdleTemplateGameManager::ProcessProduct(AreaId areaId, int count, const Ref<Engine::Object>& reference, int zone,
                                             const std::string& upgradeId) {
    // The world lasts a frame longer than its initialiser when the game restarts, and has nowhere to pay then.
    if (!GetTemplateInitialiser()) return;
    economy->production.ProcessProduct(areaId, count, reference, zone, upgradeId);
}

void IdleTemplateGameManager::LogAccumulatedProduct() { economy->production.LogAccumulatedProduct(); }

double IdleTemplateGameManager::OfflineEarnings120sMovingAverage() const {
    return economy->production.OfflineEarnings120sMovingAverage();
}

// Overwrites the stored average with a finished value; a new sample has to be worked into the
// average before it comes here.
void IdleTemplateGameManager::SetOfflineEarnings120sMovingAverage(double value) {
    economy->production.SetOfflineEarnings120sMovingAverage(value);
}

const Rows<MetaDataStorageIdleSpecialOffer>& IdleTemplateGameManager::SpecialOfferList() const {
    return economy->offers.SpecialOfferList();
}

const Rows<MetaDataStorageIdleSpecialOffer>& IdleTemplateGameManager::SpecialOfferAreaList() const {
    return economy->offers.SpecialOfferAreaList();
}

void IdleTemplateGameManager::RegenerateSpecialOfferList() { economy->offers.RegenerateSpecialOfferList(); }

bool IdleTemplateGameManager::HasSpecialOffer() const { return economy->offers.HasSpecialOffer(); }

// Not const, while `HasSpecialOffer` and `CurrentSpecialOfferId` are. Code that holds a const
// manager can ask for the id but not for the offer.
Shared<MetaDataStorageIdleSpecialOffer> IdleTemplateGameManager::CurrentSpecialOffer() {
    return economy->offers.CurrentSpecialOffer();
}

void IdleTemplateGameManager::SetCurrentSpecialOffer(const Shared<MetaDataStorageIdleSpecialOffer>& offer) {
    economy->offers.SetCurrentSpecialOffer(offer);
}

std::string IdleTemplateGameManager::CurrentSpecialOfferId() const { return economy->offers.CurrentSpecialOfferId(); }

// The current offer can be set by id here or by row in `SetCurrentSpecialOffer`. Both go to
// `offers`, which has the one record of it.
void IdleTemplateGameManager::SetCurrentSpecialOfferId(const std::string& id) {
    economy->offers.SetCurrentSpecialOfferId(id);
}

bool IdleTemplateGameManager::StartedSpecialOffer() const { return economy->offers.StartedSpecialOffer(); }

void IdleTemplateGameManager::SetStartedSpecialOffer(bool value) { economy->offers.SetStartedSpecialOffer(value); }

double IdleTemplateGameManager::SpecialOfferStartTime() const { return economy->offers.SpecialOfferStartTime(); }

// The start and end times have separate setters, and nothing here compares them, so a caller that
// moves one must see to it that the end still follows the start.
void IdleTemplateGameManager::SetSpecialOfferStartTime(double value) {
    economy->offers.SetSpecialOfferStartTime(value);
}

double IdleTemplateGameManager::SpecialOfferEndTime() const { return economy->offers.SpecialOfferEndTime(); }

void IdleTemplateGameManager::SetSpecialOfferEndTime(double value) { economy->offers.SetSpecialOfferEndTime(value); }

int IdleTemplateGameManager::TimeSinceSpecialOfferStart() const { return economy->offers.TimeSinceSpecialOfferStart(); }

int IdleTemplateGameManager::TimeSinceSpecialOfferEnd() const { return economy->offers.TimeSinceSpecialOfferEnd(); }

// A reference, so nothing is copied. To change the set, copy it, edit the copy and pass it to
// `SetCompletedSpecialOfferSet`, which replaces the whole.
const OrderedSet<std::string>& IdleTemplateGameManager::CompletedSpecialOfferSet() const {
    return economy->offers.CompletedSpecialOfferSet();
}

// Takes the set by value and moves it on, so a caller that is done with its own set can move it in
// and avoid a copy. Ids missing from the new set are no longer in it afterwards; it is not a
// merge.
void IdleTemplateGameManager::SetCompletedSpecialOfferSet(OrderedSet<std::string> ids) {
    economy->offers.SetCompletedSpecialOfferSet(std::move(ids));
}

const OrderedSet<std::string>& IdleTemplateGameManager::PurchasedSpecialOfferSet() const {
    return economy->offers.PurchasedSpecialOfferSet();
}

// Kept apart from the completed set: replacing one does not touch the other here.
void IdleTemplateGameManager::SetPurchasedSpecialOfferSet(OrderedSet<std::string> ids) {
    economy->offers.SetPurchasedSpecialOfferSet(std::move(ids));
}

void IdleTemplateGameManager::CheckSpecialOffer() { economy->offers.CheckSpecialOffer(); }

void IdleTemplateGameManager::StartSpecialOffer() { economy->offers.StartSpecialOffer(); }

void IdleTemplateGameManager::CompleteSpecialOffer() { economy->offers.CompleteSpecialOffer(); }

// An offer can be expired by row, by id or by the area it unlocks. The three overloads differ in
// argument type alone, so a piece of text is taken as an offer id, not as an area id.
void IdleTemplateGameManager::ExpireSpecialOffer(const Shared<MetaDataStorageIdleSpecialOffer>& offer) {
    economy->offers.ExpireSpecialOffer(offer);
}

void IdleTemplateGameManager::ExpireSpecialOffer(const std::string& id) { economy->offers.ExpireSpecialOffer(id); }

void IdleTemplateGameManager::ExpireSpecialOffer(AreaId unlockArea) { economy->offers.ExpireSpecialOffer(unlockArea); }

// Has a near namesake in `OnSpecialOfferPurchased`. Each reaches its own method of `offers`, so
// they cannot be swapped for one another.
void IdleTemplateGameManager::SpecialOfferPurchased(const Shared<MetaDataStorageIdleSpecialOffer>& offer) {
    economy->offers.SpecialOfferPurchased(offer);
}

void IdleTemplateGameManager::OnSpecialOfferPurchased(const Shared<MetaDataStorageIdleSpecialOffer>& offer) {
    economy->offers.OnSpecialOfferPurchased(offer);
}

// Takes the row by reference, so the offer must exist; `CurrentSpecialOffer` gives a pointer that
// the caller tests first.
bool IdleTemplateGameManager::HasPuchasedSpecialOffer(const MetaDataStorageIdleSpecialOffer& offer) const {
    return economy->offers.HasPuchasedSpecialOffer(offer);
}

bool IdleTemplateGameManager::IsSpecialOfferArea(const std::string& areaId) const {
    return economy->offers.IsSpecialOfferArea(areaId);
}

// Asks by area id where the method above asks by offer.
bool IdleTemplateGameManager::HasPuchasedSpecialOfferArea(const std::string& areaId) const {
    return economy->offers.HasPuchasedSpecialOfferArea(areaId);
}

// Goes to `progression`, like the other area unlocks, and not to `offers`, whose calls surround
// it.
void IdleTemplateGameManager::UnlockIAPArea(const std::string& areaId) { economy->progression.UnlockIAPArea(areaId); }

int IdleTemplateGameManager::DaysPlayed() const { return economy->sessions.DaysPlayed(); }

int IdleTemplateGameManager::FirstLaunchDay() const { return economy->sessions.FirstLaunchDay(); }

void IdleTemplateGameManager::SetFirstLaunchDay(int value) { economy->sessions.SetFirstLaunchDay(value); }

int IdleTemplateGameManager::DailySessionCount() const { return economy->sessions.DailySessionCount(); }

double IdleTemplateGameManager::DailyLaunchTime() const { return economy->sessions.DailyLaunchTime(); }

bool IdleTemplateGameManager::IsFirstBoot() const { return economy->sessions.IsFirstBoot(); }

// Takes a `DateTime`, while `SetFirstLaunchDay` takes a day number; setting one here does not set
// the other.
void IdleTemplateGameManager::SetFirstBootDate(DateTime value) { economy->sessions.SetFirstBootDate(value); }

double IdleTemplateGameManager::GetOfflineReward(int duration, bool useWelcomeBackMultiplier) const {
    return economy->offline.GetOfflineReward(duration, useWelcomeBackMultiplier);
}

// The returned reward is the caller's own share. `NewOfflineReward` hands out a reference instead,
// which must be copied if it is to keep the reward alive.
Shared<DeferredCurrencyChange> IdleTemplateGameManager::UpdateOfflineEarnings(int duration) {
    return economy->offline.UpdateOfflineEarnings(duration);
}

const Shared<DeferredCurrencyChange>& IdleTemplateGameManager::NewOfflineReward() const {
    return economy->offline.NewOfflineReward();
}

// Empty means that there is no such reward, which is not the same as a reward of 0. Test
// `has_value()` before reading it; a bare `value_or(0)` loses the difference.
std::optional<double> IdleTemplateGameManager::GetManagedOfflineReward() const {
    return economy->offline.GetManagedOfflineReward();
}

double IdleTemplateGameManager::MaximumOfflineReward() const { return economy->offline.MaximumOfflineReward(); }

double IdleTemplateGameManager::MaximumManagedOfflineReward() const {
    return economy->offline.MaximumManagedOfflineReward();
}

double IdleTemplateGameManager::OfflineAdvertMultiplier() const { return economy->offline.OfflineAdvertMultiplier(); }

// The callback receives a flag and a reward. It is moved on, so a reward and a callback are both
// with `offline` once this returns.
void IdleTemplateGameManager::OfflineRewardAdvert(const Shared<DeferredCurrencyChange>& reward,
                                                  Action<bool, const Shared<DeferredCurrencyChange>&> onComplete) {
    economy->offline.OfflineRewardAdvert(reward, std::move(onComplete));
}

int IdleTemplateGameManager::MaximumOfflineTime() const { return economy->offline.MaximumOfflineTime(); }

int IdleTemplateGameManager::MaximumManagedOfflineTime() const { return economy->offline.MaximumManagedOfflineTime(); }

int IdleTemplateGameManager::MaximumCampaignOfflineTime() const {
    return economy->offline.MaximumCampaignOfflineTime();
}

double IdleTemplateGameManager::Uptime() const { return economy->offline.Uptime(); }

// Answered by `sessions`, as is `SessionDay`, though the time calls around them go to `offline`.
int IdleTemplateGameManager::CurrentDay() const { return economy->sessions.CurrentDay(); }

int IdleTemplateGameManager::SessionDay() const { return economy->sessions.SessionDay(); }

// Time and uptime are separate figures with separate setters. Take the difference of two times or
// of two uptimes, not of one and the other.
double IdleTemplateGameManager::OfflineTime() const { return economy->offline.OfflineTime(); }

double IdleTemplateGameManager::OfflineUptime() const { return economy->offline.OfflineUptime(); }

double IdleTemplateGameManager::OnlineTime() const { return economy->offline.OnlineTime(); }

double IdleTemplateGameManager::OnlineUptime() const { return economy->offline.OnlineUptime(); }

bool IdleTemplateGameManager::HasBeenOffline() const { return economy->offline.HasBeenOffline(); }

int IdleTemplateGameManager::MinimumOfflineTime() const { return economy->offline.MinimumOfflineTime(); }

int IdleTemplateGameManager::TotalMaximumOfflineTime() const { return economy->offline.TotalMaximumOfflineTime(); }

// Can be empty, and 0 is a value in its own right. Keep the two apart when showing or restoring
// it.
std::optional<int> IdleTemplateGameManager::DebugMinimumOfflineTime() const {
    return economy->offline.DebugMinimumOfflineTime();
}

int IdleTemplateGameManager::DebugOffline() const { return economy->offline.DebugOffline(); }

double IdleTemplateGameManager::DebugTimeTotal() const { return economy->offline.DebugTimeTotal(); }

double IdleTemplateGameManager::DebugTimeOffline() const { return economy->offline.DebugTimeOffline(); }

double IdleTemplateGameManager::DebugTimeSinceOffline() const { return economy->offline.DebugTimeSinceOffline(); }

double IdleTemplateGameManager::DebugTimeSinceOnline() const { return economy->offline.DebugTimeSinceOnline(); }

double IdleTemplateGameManager::DebugUptimeTotal() const { return economy->offline.DebugUptimeTotal(); }

double IdleTemplateGameManager::DebugUptimeOffline() const { return economy->offline.DebugUptimeOffline(); }

double IdleTemplateGameManager::DebugUptimeSinceOffline() const { return economy->offline.DebugUptimeSinceOffline(); }

double IdleTemplateGameManager::DebugUptimeSinceOnline() const { return economy->offline.DebugUptimeSinceOnline(); }

DateTime IdleTemplateGameManager::FirstBootDate() const { return economy->sessions.FirstBootDate(); }

void IdleTemplateGameManager::SetSessionDay(int value) { economy->sessions.SetSessionDay(value); }

void IdleTemplateGameManager::SetDailySessionCount(int value) { economy->sessions.SetDailySessionCount(value); }

void IdleTemplateGameManager::SetDailyLaunchTime(double value) { economy->sessions.SetDailyLaunchTime(value); }

void IdleTemplateGameManager::SetOfflineTime(double value) { economy->offline.SetOfflineTime(value); }

void IdleTemplateGameManager::SetOfflineUptime(double value) { economy->offline.SetOfflineUptime(value); }

void IdleTemplateGameManager::SetOnlineTime(double value) { economy->offline.SetOnlineTime(value); }

void IdleTemplateGameManager::SetOnlineUptime(double value) { economy->offline.SetOnlineUptime(value); }

void IdleTemplateGameManager::SetHasBeenOffline(bool value) { economy->offline.SetHasBeenOffline(value); }

// Passing `std::nullopt` clears the value, while passing 0 sets it to 0.
void IdleTemplateGameManager::SetDebugMinimumOfflineTime(std::optional<int> value) {
    economy->offline.SetDebugMinimumOfflineTime(value);
}

void IdleTemplateGameManager::SetDebugOffline(int value) { economy->offline.SetDebugOffline(value); }

void IdleTemplateGameManager::DebugRemoveMinimumOfflineTime() { economy->offline.DebugRemoveMinimumOfflineTime(); }

void IdleTemplateGameManager::DebugRestoreMinimumOfflineTime() { economy->offline.DebugRestoreMinimumOfflineTime(); }

const Shared<MetaDataStorageIdleRewardedVideo>& IdleTemplateGameManager::GetRewardedVideoData(PowerUpType type) const {
    return economy->placements.GetRewardedVideoData(type);
}

// The three callbacks are moved on and are empty or unspecified here afterwards, so nothing may be
// added after this call that uses them. The `bool` from `placements` is returned as it is.
bool IdleTemplateGameManager::ShowOpportunityAdvert(Action<> completeAction, Action<> cancelledAction,
                                                    AdvertFailureAction failedAction, const std::string& placement) {
    return economy->placements.ShowOpportunityAdvert(std::move(completeAction), std::move(cancelledAction),
                                                     std::move(failedAction), placement);
}

double IdleTemplateGameManager::OpportunityShownTime() const { return economy->placements.OpportunityShownTime(); }

// The callback takes a `bool`, so it has to look at the result and not treat being called as
// success.
void IdleTemplateGameManager::CampaignAdvert(Action<bool> onComplete) {
    economy->campaign.CampaignAdvert(std::move(onComplete));
}

int IdleTemplateGameManager::CampaignCount() const { return economy->campaign.CampaignCount(); }

int IdleTemplateGameManager::CampaignTimeRemaining() const { return economy->campaign.CampaignTimeRemaining(); }

double IdleTemplateGameManager::MaximumCampaignEndTime() const { return economy->campaign.MaximumCampaignEndTime(); }

double IdleTemplateGameManager::CampaignEndTime() const { return economy->campaign.CampaignEndTime(); }

void IdleTemplateGameManager::SetCampaignEndTime(double value) { economy->campaign.SetCampaignEndTime(value); }

int IdleTemplateGameManager::CampaignOfflineTime() const { return economy->campaign.CampaignOfflineTime(); }

void IdleTemplateGameManager::SetCampaignOfflineTime(int value) { economy->campaign.SetCampaignOfflineTime(value); }

double IdleTemplateGameManager::CampaignBonusAwardTime() const { return economy->campaign.CampaignBonusAwardTime(); }

void IdleTemplateGameManager::SetCampaignBonusAwardTime(double value) {
    economy->campaign.SetCampaignBonusAwardTime(value);
}

// Not const, unlike `SpinDay`, so it cannot be asked through a const manager.
int IdleTemplateGameManager::DailySpinCount() { return economy->spins.DailySpinCount(); }

// Sets the count and leaves the day alone; `SetSpinDay` is a separate step.
void IdleTemplateGameManager::SetDailySpinCount(int value) { economy->spins.SetDailySpinCount(value); }

int IdleTemplateGameManager::SpinDay() const { return economy->spins.SpinDay(); }

void IdleTemplateGameManager::SetSpinDay(int value) { economy->spins.SetSpinDay(value); }

// Success and failure come back through two callbacks without arguments, where `CampaignAdvert`
// has one callback with a flag.
void IdleTemplateGameManager::SpinAdvert(Action<> onComplete, Action<> onFailed, bool multiplier) {
    economy->spins.SpinAdvert(std::move(onComplete), std::move(onFailed), multiplier);
}

// Takes the balance before and after, in that order, so the part can tell a gain from a loss: from
// 100 to 150 is a gain of 50.
void IdleTemplateGameManager::OnCurrencyChangedReview(double from, double to) {
    economy->prompts.OnCurrencyChangedReview(from, to);
}

// Returns nothing, while the survey and special event forms below return a `bool` that the caller
// can act on.
void IdleTemplateGameManager::ShowDialog() { economy->prompts.ShowDialog(); }

bool IdleTemplateGameManager::ShowSurveyDialog() { return economy->prompts.ShowSurveyDialog(); }

bool IdleTemplateGameManager::ShowSpecialEventDialog() { return economy->prompts.ShowSpecialEventDialog(); }

int IdleTemplateGameManager::SurveyLastSeenDay() const { return economy->prompts.SurveyLastSeenDay(); }

// Stores a day number, whereas `SurveySeenToday` gives a yes or no. `SurveySeenCount` is set apart
// from both, so marking a survey as seen by hand takes two calls.
void IdleTemplateGameManager::SetSurveyLastSeenDay(int value) { economy->prompts.SetSurveyLastSeenDay(value); }

bool IdleTemplateGameManager::SurveySeenToday() const { return economy->prompts.SurveySeenToday(); }

int IdleTemplateGameManager::SpecialEventLastSeenDay() const { return economy->prompts.SpecialEventLastSeenDay(); }

void IdleTemplateGameManager::SetSpecialEventLastSeenDay(int value) {
    economy->prompts.SetSpecialEventLastSeenDay(value);
}

bool IdleTemplateGameManager::SpecialEventSeenToday() const { return economy->prompts.SpecialEventSeenToday(); }

int IdleTemplateGameManager::ReviewLastSeenDay() const { return economy->prompts.ReviewLastSeenDay(); }

void IdleTemplateGameManager::SetReviewLastSeenDay(int value) { economy->prompts.SetReviewLastSeenDay(value); }

bool IdleTemplateGameManager::ReviewSeenToday() const { return economy->prompts.ReviewSeenToday(); }

int IdleTemplateGameManager::SurveySeenCount() const { return economy->prompts.SurveySeenCount(); }

void IdleTemplateGameManager::SetSurveySeenCount(int value) { economy->prompts.SetSurveySeenCount(value); }

bool IdleTemplateGameManager::SurveyRewardGiven() const { return economy->prompts.SurveyRewardGiven(); }

void IdleTemplateGameManager::SetSurveyRewardGiven(bool value) { economy->prompts.SetSurveyRewardGiven(value); }

bool IdleTemplateGameManager::SeenJoinDiscord() const { return economy->prompts.SeenJoinDiscord(); }

void IdleTemplateGameManager::SetSeenJoinDiscord(bool value) { economy->prompts.SetSeenJoinDiscord(value); }

// The value is not looked at: passing false does the same as passing true, and there is no way to
// take the request back through this call.
void IdleTemplateGameManager::SetDebugForceDiscordDialog(bool /*value*/) { economy->prompts.DebugForceDiscordDialog(); }

// Acts on each call whatever the value, like the one above.
void IdleTemplateGameManager::SetDebugForceReviewDialog(bool /*value*/) { economy->prompts.DebugForceReviewDialog(); }

}
