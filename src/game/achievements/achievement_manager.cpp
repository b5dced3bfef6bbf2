/*
 * Keeps a set of goals active, measures progress towards them with saved counters, and pays the
 * reward when one is claimed. Initialise must run first: it stores the game manager, through which
 * saves, the goal table and currencies are reached, then loads the counters and subscribes to game
 * events. Those events raise counters and recount the badge, which shows how many active goals are
 * complete. A claim pays out, records the goal as rewarded and deactivates it, and
 * CheckActiveAchievements then fills the free slot.
 */
#include "game/achievements/achievement_manager.h"

#include "base/maths.h"
#include "base/reflection.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "game/world/idle_game_manager.h"
#include "template/analytics/resource_types.h"
#include "template/data/reward_rows.h"

REGISTER_TYPE(Game::AchievementManager);

namespace Game {

namespace {

using Achievement = MetaDataStorageIdleAchievement;

// The keys have no class prefix; saved games already use them so.
constexpr const char* totalEarnedCurrencyKey = "TotalEarnedCurrency";
constexpr const char* totalAdsWatchedKey = "TotalAdsWatched";
constexpr const char* totalRecruitsKey = "TotalRecruitsCompletedAnyActivity";
constexpr const char* totalDeploymentsKey = "TotalDeployments";
constexpr const char* areaRecruitsKey = "TotalRecruitsCompletedSpecificArea_";

std::string DeltaKeyOf(const Achievement& row) { return AchievementManager::DeltaKey + row.id; }

// A counter stops at its limit rather than wrapping. Only the currency total may fall below zero (spending
// lowers it); a saved count of anything else below zero is damage.
int Plus(int counter, int count) { return Saturate(double(counter) + count); }

}

int AchievementManager::SavedCount(const std::string& key) const { return std::max(Saves().GetInt(key), 0); }

SaveGameManager& AchievementManager::Saves() const { return *idleGameManager->GetSaveGameManager(); }

void AchievementManager::Initialise(IdleTemplateGameManager& gameManager) {
    idleGameManager = gameManager;
    activeAchievements.clear();
    ungroupedAchievements.clear();
    const auto stored = Saves().GetDictionary<std::string, bool>(rewardedAchievementKey);
    rewardedAchievements = stored ? *stored : OrderedMap<std::string, bool>();
    totalEarnedCurrency = Saves().GetInt(totalEarnedCurrencyKey);
    totalAdsWatched = SavedCount(totalAdsWatchedKey);
    totalRecruitsThatHaveCompletedAnyActivity = SavedCount(totalRecruitsKey);
    totalDeploymentsComplete = SavedCount(totalDeploymentsKey);

    // Subscribing comes after loading, because the handlers add to the counters and save the
    // result; a counter not yet loaded would overwrite the stored total.
    gameManager.CurrencyHasChanged.Add(this, &AchievementManager::HandleCurrencyHasChanged);
    gameManager.AreaHasUnlocked.Add(this, &AchievementManager::HandleAreaUnlocked);
    gameManager.AreaUpgradeHasChangedLevel.Add(this, &AchievementManager::HandleUpgradeLevelChange);
    gameManager.ProductHasProcessed.Add(this, &AchievementManager::HandleRecruitTrained);
    CheckActiveAchievements();
    BadgeAchievementButton();
}

// Compares addresses, not ids, so the row must be the table's own and not a copy.
bool AchievementManager::IsActive(const Achievement& row) const {
    return std::ranges::any_of(activeAchievements, [&](const Row& active) { return active.Get() == &row; });
}

// Fills free slots in table order: first up to two goals of group 1, then the remaining slots with
// at most one goal of group 2 and otherwise repeatable ones. With two of group 1 running and
// nothing else, the next slot takes a waiting goal of group 2 and the one after it a repeatable
// goal.
void AchievementManager::CheckActiveAchievements() {
    const Rows<Achievement>& table = idleGameManager->AchievementList();
    const auto waiting = [&](const Row& row, const char* group) {
        return row->groupingID == group && !HasAchievementBeenRewarded(row->id) && !IsActive(*row);
    };

    const int firsts = static_cast<int>(std::ranges::count(currentGroups, "1"));
    for (int slot = firsts; slot < 2; ++slot) {
        const auto found = std::ranges::find_if(table, [&](const Row& row) { return waiting(row, "1"); });
        if (found != table.end()) ActivateAchievement(*found, false);
    }
    // Counted after the first loop, so a place that group 1 could not fill is open to the other
    // kinds.
    const int active = std::ssize(activeAchievements);
    for (int slot = active; slot < maximumActiveAchievements; ++slot) {
        const auto found = std::ranges::find_if(table, [&](const Row& row) {
            return waiting(row, "2") && std::ranges::find(currentGroups, row->groupingID) == currentGroups.end();
        });
        if (found != table.end()) {
            ActivateAchievement(*found, false);
        } else {
            // Reached when group 2 is already represented or has no goal waiting.
            FindRepeatableAchievement();
        }
    }
}

void AchievementManager::ActivateAchievement(const Row& row, bool ignoreGroups) {
    activeAchievements.push_back(row);
    if (ignoreGroups) {
        // Remembered apart, so that DeactivateAchievement knows this goal holds no entry in
        // currentGroups, even if its row names a group.
        ungroupedAchievements.push_back(row);
    } else {
        currentGroups.push_back(row->groupingID);
    }
    // The start value has to be stored before the badge is counted. Otherwise a Delta goal would
    // be measured without it, and everything counted before activation could pass for progress.
    HandleDeltaAchievementActivated(*row);
    BadgeAchievementButton();
    achievementActivated(row);
}

// A repeatable goal takes no grouping entry when it is activated, so it gives none back: the counts stay exact.
void AchievementManager::DeactivateAchievement(const Row& row) {
    const auto found = std::ranges::find(activeAchievements, row);
    if (found == activeAchievements.end()) return;
    activeAchievements.erase(found);
    if (const auto ungrouped = std::ranges::find(ungroupedAchievements, row);
        ungrouped != ungroupedAchievements.end()) {
        ungroupedAchievements.erase(ungrouped);
    } else if (const auto group = std::ranges::find(currentGroups, row->groupingID); group != currentGroups.end()) {
        // Removes a single entry, since two goals of group 1 hold one each.
        currentGroups.erase(group);
    }
    // Refilling waits until both the goal and its group entry are gone; before that, the slot and
    // the group would still look taken.
    CheckActiveAchievements();
    BadgeAchievementButton();
}

// Whether the goal was rewarded before does not matter here, unlike for the grouped goals;
// HandleDeltaAchievementActivated starts a Delta goal's new round.
void AchievementManager::FindRepeatableAchievement() {
    for (const Row& row : idleGameManager->AchievementList()) {
        if (row->isRepeatable && !IsActive(*row)) return ActivateAchievement(row, true);
    }
}

// Upgrade goals compare the highest level reached and Complete goals the counted progress, both
// against the row's value. Unlock goals ignore the value.
bool AchievementManager::CheckAchievementComplete(const Achievement& row) const {
    switch (row.condition) {
        case Condition::Upgrade:
            return idleGameManager->GetHighestLevelOfUpgradeWithGenericId(row.areaID, row.itemName) >= row.value;
        case Condition::Unlock: return idleGameManager->GetAreaUnlocked(row.areaID);
        case Condition::Complete: return GetDeltaCurrentValue(row) >= row.value;
    }
    return false;
}

// An empty result means the action has no counter, which differs from a counter at zero: no start
// value is saved for it.
std::optional<int> AchievementManager::CounterOf(const Achievement& row) const {
    switch (row.achievementAction) {
        case AchievementAction::Deployments: return totalDeploymentsComplete;
        case AchievementAction::TrainRecruits_Any: return totalRecruitsThatHaveCompletedAnyActivity;
        case AchievementAction::TrainRecruits_Specific: return totalRecruitsCompletedSpecificActivity(row.areaID);
        case AchievementAction::WatchRVs_Any: return totalAdsWatched;
        default: return std::nullopt;
    }
}

// Progress is the counter less the start saved at activation: a counter of 120 with a start of 100
// gives 20. An action without a counter never rises above 0.
int AchievementManager::GetDeltaCurrentValue(const Achievement& row) const {
    const int start = SavedCount(DeltaKeyOf(row));
    return Saturate(static_cast<double>(CounterOf(row).value_or(0)) - start);
}

void AchievementManager::HandleDeltaAchievementActivated(const Achievement& row) {
    if (row.achievementValueType != AchievementValueType::Delta) return;
    const std::string key = DeltaKeyOf(row);
    // A repeatable goal that was already rewarded begins afresh: its old start and its reward
    // record go, and the present counter becomes the new start. If it needs 20 and comes back at
    // 130, it completes at 150.
    if (row.isRepeatable && HasAchievementBeenRewarded(row.id)) {
        Saves().DeleteKey(key);
        rewardedAchievements.Remove(row.id);
        StoreRewardedAchievements();
    }
    // A start that is already saved stays, so progress made before the game was closed is kept
    // when the goal is activated again.
    if (Saves().HasKey(key)) return;
    if (const std::optional<int> counter = CounterOf(row)) Saves().SetInt(key, *counter);
}

void AchievementManager::BadgeAchievementButton() {
    const auto complete =
        std::ranges::count_if(activeAchievements, [this](const Row& row) { return CheckAchievementComplete(*row); });
    // The cast gives null when the manager is of another kind, and then there is no badge to
    // update.
    if (const Ref<IdleGameManager> game = idleGameManager.As<IdleGameManager>())
        game->UpdateAchievementUi(static_cast<int>(complete));
}

double AchievementManager::CashReward(const MetaDataStorageIdleAchievement& row) const {
    // The duration is cut to whole seconds, so 90.7 pays 90 seconds of offline earnings on top of
    // the fixed sum, and anything under one second adds nothing.
    const int seconds = Saturate(std::trunc(row.scRewardDuration));
    return row.scReward + (seconds > 0 ? idleGameManager->GetOfflineReward(seconds, false) : 0);
}

void AchievementManager::HandleAchievementClaimed(const Row& row) {
    // A goal with a hard currency reward pays only that; its cash reward is not added.
    if (row->hcReward > 0) {
        idleGameManager->ChangeHardCurrency(row->hcReward, ResourceItemType::Achievement, "",
                                            CurrencyAwardEffect::Burst);
    } else {
        idleGameManager->ChangeSoftCurrency(CashReward(*row), ResourceItemType::Achievement, "",
                                            CurrencyAwardEffect::Burst);
    }
    // Recorded before the goal is deactivated, because the refill skips rewarded ids and could
    // otherwise pick this same grouped goal again.
    AddToRewardedAchievements(row->id);
    DeactivateAchievement(row);
    achievementClaimed(row->id);
}

void AchievementManager::AddToRewardedAchievements(const std::string& id) {
    rewardedAchievements.Set(id, true);
    StoreRewardedAchievements();
    BadgeAchievementButton();
}

bool AchievementManager::HasAchievementBeenRewarded(const std::string& id) const {
    // Presence of the id is what counts; the stored bool is not read.
    return rewardedAchievements.Contains(id);
}

void AchievementManager::ResetRewardedAchievements() {
    rewardedAchievements.Clear();
    StoreRewardedAchievements();
    // Goals rewarded earlier can be chosen again, but only for empty slots; those already active
    // stay.
    CheckActiveAchievements();
    BadgeAchievementButton();
}

void AchievementManager::StoreRewardedAchievements() {
    // The save receives a copy, so later changes to the member reach it only through another call.
    Saves().SetDictionary(rewardedAchievementKey, MakeShared<OrderedMap<std::string, bool>>(rewardedAchievements));
}

// Writes the field and its saved value together, so the two cannot drift apart.
void AchievementManager::StoreCounter(const char* key, int& counter, int value) {
    counter = value;
    Saves().SetInt(key, value);
}

void AchievementManager::SetTotalEarnedCurrency(int value) {
    StoreCounter(totalEarnedCurrencyKey, totalEarnedCurrency, value);
}

// The sum is taken in 64 bits and kept within the counter's range, so a long game cannot wrap it.
void AchievementManager::AddToTotalEarnedCurrency(int value) {
    SetTotalEarnedCurrency(Plus(totalEarnedCurrency, value));
}

// A counter can complete a goal while the balance stands still, and the badge must count that goal at once.
void AchievementManager::SetTotalAdsWatched(int value) {
    StoreCounter(totalAdsWatchedKey, totalAdsWatched, value);
    BadgeAchievementButton();
}

void AchievementManager::AddToTotalAdsWatched(int count) { SetTotalAdsWatched(Plus(totalAdsWatched, count)); }

void AchievementManager::AddToDeploymentsComplete(int count) {
    StoreCounter(totalDeploymentsKey, totalDeploymentsComplete, Plus(totalDeploymentsComplete, count));
    BadgeAchievementButton();
}

void AchievementManager::AddToRecruitsTrained(int count, AreaId areaId) {
    // Front desk recruits stay out of the overall total but still count for their own area below.
    if (areaId != AreaId::Area_FrontDesk_01) {
        totalRecruitsThatHaveCompletedAnyActivity = Plus(totalRecruitsThatHaveCompletedAnyActivity, count);
    }
    Saves().SetInt(totalRecruitsKey, totalRecruitsThatHaveCompletedAnyActivity);
    // The count for an area lives only in the save, so it is read, raised and written back. Its
    // key contains the enumerator's name, and renaming an area would cut it off from its saved
    // count.
    Saves().SetInt(areaRecruitsKey + EnumName(areaId), Plus(totalRecruitsCompletedSpecificActivity(areaId), count));
    BadgeAchievementButton();
}

int AchievementManager::totalRecruitsCompletedSpecificActivity(AreaId areaId) const {
    return SavedCount(areaRecruitsKey + EnumName(areaId));
}

void AchievementManager::HandleCurrencyHasChanged(double previous, double current) {
    // The change is added with its sign, so a balance going from 500 to 300 lowers the total by
    // 200.
    AddToTotalEarnedCurrency(Saturate(current - previous));
    BadgeAchievementButton();
}

void AchievementManager::HandleAreaUnlocked(const std::string&) {
    // An unlock can complete an active goal at once. ActivateAchievement recounts for each goal
    // the refill then adds.
    BadgeAchievementButton();
    CheckActiveAchievements();
}

void AchievementManager::HandleUpgradeLevelChange(const std::string&, AreaId, int) { BadgeAchievementButton(); }

void AchievementManager::HandleRecruitTrained(int, double, const Ref<Engine::Object>&, AreaId areaId) {
    // Each event counts as one recruit, whatever its other arguments say.
    AddToRecruitsTrained(1, areaId);
}

}
