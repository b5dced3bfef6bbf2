/*
 * Keeps a list of cards in step with the achievement manager's active goals and works out what
 * each card says. Cards come from Setup, from FollowGoalsInPlay when the menu is enabled, and from
 * SpawnLater a while after a goal is activated; all three go through AddCell, and UpdateCells must
 * follow to fill in the texts. A press arrives in ClaimPressed, which either pays through the
 * manager or takes the player towards the goal. A claimed card moves from achievementCells to
 * achievementCellsToDestroy, which Close empties.
 */
#include "game/ui/menus/achievements_menu.h"

#include "base/format.h"
#include "base/number_format.h"
#include "base/reflection.h"
#include "base/text.h"
#include "engine/scene/routine.h"
#include "engine/text/rich_label.h"
#include "engine/ui/image.h"
#include "framework/foundation/device/haptic_feedback.h"
#include "framework/ui/binding/ui_manager.h"
#include "game/achievements/achievement_manager.h"
#include "game/ui/menus/achievements_cell.h"
#include "template/data/reward_rows.h"
#include "template/idle/idle_template_game_manager.h"

REGISTER_TYPE(Game::AchievementsMenu);

namespace Game {

namespace {

using Achievement = MetaDataStorageIdleAchievement;
using Action = AchievementManager::AchievementAction;
using Ui::UiManager;

// Cut from a front desk's item name to leave the part that tells the desks apart:
// "entrance_capacityandrate_2" is shown as "2".
constexpr std::string_view frontDeskPrefix = "entrance_capacityandrate_";

std::string Plain(double number) { return FormatNumber(number); }

}

void AchievementsMenu::Describe(Reflect<AchievementsMenu>& type) {
    type.Field("prefabAchievementCell", &AchievementsMenu::prefabAchievementCell).Required();
    type.Field("achievementsCompleteText", &AchievementsMenu::achievementsCompleteText).Required();
    type.Field("achievementsCompleteTransform", &AchievementsMenu::achievementsCompleteTransform).Required();
    type.Field("achievementSpawnRate", &AchievementsMenu::achievementSpawnRate);
    type.Field("taglineText", &AchievementsMenu::taglineText).Required();
    type.Field("descriptionText", &AchievementsMenu::descriptionText);
}

AchievementManager& AchievementsMenu::GetAchievementManager() const {
    return *gameManager->GetAchievementManager().Cast<AchievementManager>();
}

void AchievementsMenu::Setup(IdleTemplateGameManager& idleGameManager) {
    GameMenu::Setup(idleGameManager);
    achievementCellsToDestroy.clear();
    for (const Row& row : GetAchievementManager().activeAchievementList()) {
        // A row with an empty id never gets a card; FollowGoalsInPlay and SpawnLater keep the same
        // rule.
        if (!row->id.empty()) AddCell(row);
    }
    UpdateCells();
    GetAchievementManager().achievementActivated.Add(this, &AchievementsMenu::AchievementActivated);
}

void AchievementsMenu::AddCell(const Row& row) {
    // The card must be created under the menu, because its OnInstantiate searches its parents for
    // the menu and throws without one.
    const Ref<AchievementsCell> cell =
        Engine::Instantiate(*prefabAchievementCell, {.parent = cellsParent->GetGameObject()});
    achievementCells.push_back(cell);
    cell->claimPressed.Add(this, &AchievementsMenu::ClaimPressed);
    cell->OnInstantiate(row);
}

bool AchievementsMenu::HasCell(const Row& row) const {
    return std::ranges::any_of(achievementCells,
                               [&](const Ref<AchievementsCell>& cell) { return cell->AchievementData() == row; });
}

bool AchievementsMenu::IsInPlay(const Row& row) const {
    // Both calls must yield the same list, since iterators of two different containers cannot be
    // compared.
    return std::ranges::find(GetAchievementManager().activeAchievementList(), row) !=
           GetAchievementManager().activeAchievementList().end();
}

// A goal that came into play while the menu was away has had no card yet, and one that left it keeps a stale card.
void AchievementsMenu::FollowGoalsInPlay() {
    // The predicate also destroys the object of a card it drops, so the list and the scene change
    // together.
    std::erase_if(achievementCells, [this](const Ref<AchievementsCell>& cell) {
        if (IsInPlay(cell->AchievementData())) return false;
        Engine::Destroy(cell->GetGameObject());
        return true;
    });
    for (const Row& row : GetAchievementManager().activeAchievementList()) {
        if (!row->id.empty() && !HasCell(row)) AddCell(row);
    }
}

void AchievementsMenu::OnMenuEnabled() {
    GameMenu::OnMenuEnabled();
    titleText->SetText(Localise("title", "achievements"));
    taglineText->SetText(Localise("tagline", "achievements"));
    if (descriptionText) descriptionText->SetText(Localise("subtitle", "achievements"));
    // Cards are added and dropped before the update, because a new card has no texts until
    // UpdateCells runs.
    FollowGoalsInPlay();
    UpdateCells();
}

void AchievementsMenu::UpdateCells() {
    for (const Ref<AchievementsCell>& cell : achievementCells) UpdateCell(*cell, 0);
    // The notice that everything is claimed shows exactly when no card is left at this point.
    achievementsCompleteTransform->SetActive(achievementCells.empty());
    if (achievementCells.empty()) achievementsCompleteText->SetText(Localise("all_claimed", "achievements"));
}

// Returns an empty string when the area has no building, which UpdateCell takes as the sign to try
// a counter title.
std::string AchievementsMenu::AreaTitle(AreaId areaId) const {
    const Ref<IBuildingsController> buildings = gameManager->GetBuildingsController();
    if (!buildings || !buildings->FindBuilding(areaId)) return "";
    const std::string name = EnumName(areaId);
    // The enumerator's name is both key and source of the number: Area_Hole_3 looks up
    // "Area_Hole_3_title" and puts "3" in place of "{}".
    return Replace(Localise(name + "_title", "activities"), "{}", Replace(name, "Area_Hole_", ""));
}

// Works out progress by the goal's condition, then pushes progress, title, description and reward
// to the card. The progress label and bar are written directly; the rest goes through the card's
// own UpdateCell.
void AchievementsMenu::UpdateCell(AchievementsCell& aCell, int) {
    const Achievement& row = *aCell.AchievementData();
    // These values, 0 of 1, stand if no case below applies, so such a goal does not count as
    // reached.
    int current = 0;
    int target = 1;
    switch (row.condition) {
        case AchievementCondition::Complete:
            current = GetAchievementManager().GetDeltaCurrentValue(row);
            target = row.value;
            break;
        case AchievementCondition::Unlock:
            current = gameManager->GetAreaUnlocked(row.areaID) ? 1 : 0;
            target = row.value >= 2 ? row.value : 1;
            break;
        case AchievementCondition::Upgrade:
            current = gameManager->GetHighestLevelOfUpgradeWithGenericId(row.areaID, row.itemName);
            target = row.value;
            break;
    }

    std::string title = AreaTitle(row.areaID);
    aCell.progressText->SetText(UiManager::ShortValue(current, "0") + "/" + UiManager::ShortValue(target, "0"));
    // Progress of 3 towards 4 fills 0.75 and 6 towards 4 is clamped to 1; the test for zero avoids
    // a division by zero.
    aCell.progressSliderImage->SetFillAmount(
        target == 0 ? 0 : std::clamp(static_cast<float>(current) / static_cast<float>(target), 0.0f, 1.0f));
    // This has to come before the card's UpdateCell at the end, which reads the finished flag to
    // choose between "claim" and "goto". The second test keeps it to one call per card.
    if (current >= target && !aCell.AchievementFinished()) aCell.AchievementComplete();

    // The reward shown is the one that is paid: gems first, and coins as they are, whatever boost is owned.
    const std::string reward =
        row.hcReward > 0 ? gameManager->GetWorldHardCurrencyPrefix(0) + UiManager::ShortValue(row.hcReward, "0.##")
                         : gameManager->GetWorldCurrencyPrefix(0) +
                               UiManager::ShortValue(GetAchievementManager().CashReward(row), "0.##");

    // Goals that only count something, such as adverts watched, belong to no area, so their button
    // has nowhere to lead and stays dead until the goal is reached.
    bool goToActive = true;
    if (title.empty()) {
        const char* counterTitle = row.achievementAction == Action::WatchRVs_Any        ? "watch_ad_title"
                                   : row.achievementAction == Action::TrainRecruits_Any ? "recruits_any_title"
                                   : row.achievementAction == Action::Deployments       ? "deployment_title"
                                                                                        : nullptr;
        if (counterTitle) {
            goToActive = false;
            title = Localise(counterTitle, "achievements");
        }
    }
    aCell.UpdateCell(title, GetDynamicAchievementLocalisation(row), reward, goToActive);
}

// Picks a text by the goal's action and fills its placeholders in order, so the arguments must
// match the order in the localised text. An action without a case gives an empty description.
std::string AchievementsMenu::GetDynamicAchievementLocalisation(const Achievement& row) const {
    const std::string area = AreaTitle(row.areaID);
    const auto text = [this](const char* key) { return Localise(key, "achievements"); };
    const auto objectTitle = [&] {
        return Localise(gameManager->GetGenericObjectId(row.areaID, row.itemName) + "_title", "objects");
    };
    switch (row.achievementAction) {
        case Action::Unlock_Activity: return Substitute(text("text_activity_unlock"), area);
        case Action::Upgrade_Helipad: {
            const UpgradeType type = gameManager->GetUpgradeType(row.areaID, row.itemName);
            std::string amount, unit;
            // The target level is turned into what the player gets at that level; only a rate
            // carries the unit "s".
            if (type == UpgradeType::AreaCapacity) {
                amount = Plain(gameManager->GetAreaCapacityAtLevel(row.areaID, row.value));
            } else if (type == UpgradeType::Rate) {
                amount =
                    Plain(gameManager->GetSpecificUpgradeProcessingRateAtLevel(row.areaID, row.itemName, row.value));
                unit = "s";
            }
            return Substitute(text("text_helipad_any"), objectTitle(), amount, unit);
        }
        case Action::Upgrade_FrontDesk: {
            std::string desk = row.itemName;
            if (desk.starts_with(frontDeskPrefix)) desk.erase(0, frontDeskPrefix.size());
            // Level 1 means building the desk, so that text names no rate; higher levels also show
            // the rate reached there.
            if (row.value == 1) return Substitute(text("text_frontdesk_capacityandrate_build"), desk, area);
            const double rate =
                gameManager->GetSpecificUpgradeProcessingRateAtLevel(row.areaID, row.itemName, row.value);
            return Substitute(text("text_frontdesk_capacityandrate_improve"), desk, Plain(rate), area);
        }
        case Action::Upgrade_ActivityBasic: {
            const UpgradeType type = gameManager->GetUpgradeType(row.areaID, row.itemName);
            if (type == UpgradeType::AreaCapacity || type == UpgradeType::QueueCapacity)
                return Substitute(text("text_activity_capacities"), objectTitle(), area, Plain(row.value));
            if (type == UpgradeType::Value) {
                // The goal's level is shown as a milestone stage counted from one: with two
                // milestones completed at that level, the text says 3.
                const int milestones = gameManager->GetMilestonesCompletedAtLevel(row.areaID, row.itemName, row.value);
                return Substitute(text("text_activity_value"), area, Plain(milestones + 1));
            }
            return "";
        }
        case Action::Deployments: return text("text_deployments");
        case Action::TrainRecruits_Any: return Substitute(text("text_trainrecruits_any"), Plain(row.value));
        case Action::TrainRecruits_Specific:
            return Substitute(text("text_trainrecruits_specific"), Plain(row.value), area);
        case Action::WatchRVs_Any: return Substitute(text("text_watchRVs_any"), Plain(row.value));
    }
    return "";
}

void AchievementsMenu::AchievementActivated(const Row& row) { StartRoutine(SpawnLater(row)); }

// The row is taken by value, because the routine outlives the call that started it and a reference
// could dangle after the wait.
Routine AchievementsMenu::SpawnLater(Row row) {
    co_await Seconds(achievementSpawnRate);
    // Tested after the wait, as the cards may have changed meanwhile: enabling the menu can
    // already have added this goal. With three cards on show the goal is passed over here, and
    // FollowGoalsInPlay adds it when the menu is next enabled, if it is still in play.
    if (achievementCells.size() > 2 || row->id.empty() || HasCell(row)) co_return;
    AddCell(row);
    UpdateCells();
}

// A card pays once: it leaves the cards on show as soon as its claim is paid, and a press that comes after is ignored.
void AchievementsMenu::ClaimPressed(AchievementsCell& aCell) {
    const auto found = std::ranges::find(achievementCells, Ref<AchievementsCell>(aCell));
    // A copy of the row, so that it stays at hand for the payment after the card has been sent
    // away.
    const Row row = aCell.AchievementData();
    if (found == achievementCells.end() || !IsInPlay(row)) return;
    // The manager's own check decides on payment, not the card's finished flag, which dates from
    // the last update.
    if (!GetAchievementManager().CheckAchievementComplete(*row)) return GoToAchievement(*row);

    // Copied before the erase, which invalidates the iterator. The card itself lives on in the
    // scene, so aCell can still be used below.
    achievementCellsToDestroy.push_back(*found);
    achievementCells.erase(found);
    aCell.Remove();
    GetAchievementManager().HandleAchievementClaimed(row);
    HapticFeedback::ImpactVibrate(HapticFeedback::ImpactStyle::Light);
}

void AchievementsMenu::GoToAchievement(const Achievement& row) {
    // A goal without an area has nothing to open.
    if (row.areaID == AreaId::Area_Null) return;
    if (gameManager->GetAreaUnlocked(row.areaID)) {
        gameManager->OpenPanel(row.areaID);
        // The area may be anywhere on the map, so the view goes there, as it does to an area just built.
        gameManager->FocusOnBuilding(row.areaID, false);
    } else {
        // A locked area is neither opened nor focused; the player lands in the Management panel
        // instead.
        gameManager->OpenPanel("Management");
    }
}

// Searches only the cards on show, so the id of a goal already claimed throws just like an unknown
// one.
Ui::ZelvoranButton& AchievementsMenu::GetAchievementButtonFromId(const std::string& achievementId) const {
    for (const Ref<AchievementsCell>& cell : achievementCells) {
        if (cell->AchievementData()->id == achievementId) return cell->ClaimButtonTransform();
    }
    throw KeyNotFoundError("no achievement found with id " + achievementId);
}

void AchievementsMenu::Close() {
    // A call during a slide does nothing at all, so the claimed cards also stay listed until a
    // later Close.
    if (Sliding()) return;
    GameMenu::Close();
    for (auto cell = achievementCellsToDestroy.rbegin(); cell != achievementCellsToDestroy.rend(); ++cell) {
        // Claimed cards normally destroy themselves shortly after Remove, so a reference may be
        // empty by now; this catches those still there.
        if (*cell) Engine::Destroy((*cell)->GetGameObject());
    }
    achievementCellsToDestroy.clear();
}

}
