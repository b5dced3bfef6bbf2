/*
 * Drives the battle dialog from choosing troops to collecting the reward. Setup connects the
 * buttons, OpenBattleDialog fills in one battle, and the plus and minus buttons then change the
 * player's count. Launch hands both counts to the listeners of launchPressed; the fight itself is
 * reported back through UnitDestroyed and BattleOverUi. The two counter nodes are the only store
 * of the troop numbers, so they must be set before anything that shows the win chance.
 */
#include "template/ui/battle_menu.h"

#include "base/reflection.h"
#include "framework/foundation/device/haptic_feedback.h"
#include "framework/ui/binding/all_nodes.h"

namespace Template {
namespace {

using Counter = Ui::UiDataStorageNodeNumberCountText;
using AnimateState = Ui::UiDataStorageNodeAnimate::State;

// Reads the target, not the number on screen, so quick presses add up correctly while the counter
// is still moving.
int CountOf(const Counter& counter) { return Saturate(counter.TargetValue()); }

void Animate(Counter& counter, AnimateState state) {
    if (counter.animateCountDataStorage) counter.animateCountDataStorage->SetAnimateState(state);
}

void SetSpeed(Counter& counter, float speed) {
    if (counter.animateCountDataStorage) counter.animateCountDataStorage->SetAnimationTimeScale(speed);
}

// Counts on from the number now showing, so a new target in mid-count causes no jump back.
void CountTo(Counter& counter, int target) {
    counter.SetCountValues(counter.CurrentValue(), target);
    Animate(counter, AnimateState::Start);
    Animate(counter, AnimateState::Forward);
}

void JumpTo(Counter& counter, int target) {
    counter.SetCountValues(0, target);
    Animate(counter, AnimateState::End);
}

void Tick() { HapticFeedback::ImpactVibrate(HapticFeedback::ImpactStyle::Light); }

}

void BattleMenu::Describe(Reflect<BattleMenu>& type) { BATTLE_MENU_NODES(DESCRIBE_NODES); }

// Sums the chance that the smaller side loses its last troop at exactly the given exchange, while
// the larger side still has some left. For 2 troops against 1 enemy the terms are 0.5 and 0.25,
// giving 0.75; with the sides swapped the result is 1 - 0.75 = 0.25. Equal sides are even by
// symmetry and skip the sum.
float BattleMenu::CalculateWinPercentage(int playerTroops, int enemies) {
    if (playerTroops == enemies) return 0.5f;
    if (enemies <= 0) return 1;
    if (playerTroops <= 0) return 0;
    // Each term comes from the last, in logarithms: factorials overflow at a few dozen troops.
    const int fewer = std::min(playerTroops, enemies);
    double logTerm = fewer * std::log(0.5);
    double smallerSideLoses = 0;
    for (int exchanges = fewer; exchanges < playerTroops + enemies; ++exchanges) {
        smallerSideLoses += std::exp(logTerm);
        // Moves from one exchange to the next: one more toss halves the term, and the fraction
        // accounts for the added orders in which the earlier losses can fall.
        logTerm += std::log(0.5 * exchanges / (exchanges - fewer + 1));
    }
    // The clamp takes off rounding error that could push the sum just past 0 or 1.
    return Clamp01(static_cast<float>(enemies < playerTroops ? smallerSideLoses : 1 - smallerSideLoses));
}

void BattleMenu::Setup() {
    launchMission->pressedAction.Add(this, &BattleMenu::Launch);
    attackerAddButton->pressedAction.Add(this, &BattleMenu::AddTroop);
    attackerMinusButton->pressedAction.Add(this, &BattleMenu::RemoveTroop);
    collectRewardButton->pressedAction.Add(this, &BattleMenu::Collect);
    ShowWinChance();
}

void BattleMenu::OpenBattleDialog(int numberOfEnemies, int numberOfPlayerTroops, const std::string& enemyName,
                                  int currencyReward, int trophyReward, int currencyLoss, int trophyLoss,
                                  bool offensive) {
    battleDialogAnimator->triggerValue.SetValue("Reset");
    launchMission->pressEnabled.SetValue(numberOfPlayerTroops > 0);
    cannotAttackToggle->SetCurrentBooleanState(numberOfPlayerTroops <= 0);
    maxNumberOfPlayerTroops = numberOfPlayerTroops;
    JumpTo(*battleEnemyCount, numberOfEnemies);
    JumpTo(*battlePlayerCount, numberOfPlayerTroops);
    // The dialog opens with every troop committed, so there is none to add until one is removed.
    AllowAdding(false);
    enemyNameText->text.SetValue(enemyName);
    raidRewardText->text.SetValue(std::to_string(currencyReward));
    raidTrophyRewardText->text.SetValue(std::to_string(trophyReward));
    raidLossText->text.SetValue(std::to_string(currencyLoss));
    raidTrophyLossText->text.SetValue(std::to_string(trophyLoss));
    // A defender can't hold troops back, and an attacker must keep at least one. As adding is
    // opened up only by a removal, both buttons stay off in defence.
    AllowRemoving(offensive && numberOfPlayerTroops >= 2);
    attackButtonText->text.SetValue(offensive ? "Attack" : "Defend");
    raidedDefendedText->text.SetValue(offensive ? "You Raided:" : "You Defended:");
    // Needs both counters set above, since it reads their targets.
    ShowWinChance();
}

// The button goes off first so that the same battle isn't launched twice. The player's counter is
// sent to its end state in case it was still counting from a last press.
void BattleMenu::Launch() {
    launchMission->pressEnabled.SetValue(false);
    battleDialogAnimator->stringBoolValue.SetValue({"Reinforcements", false});
    Animate(*battlePlayerCount, AnimateState::End);
    battleDialogAnimator->stringBoolValue.SetValue({"Battle", true});
    launchPressed(CountOf(*battlePlayerCount), CountOf(*battleEnemyCount));
}

// With a maximum of 3, going from 1 to 2 turns the minus button back on, and going from 2 to 3
// turns the plus button off.
void BattleMenu::AddTroop() {
    const int troops = CountOf(*battlePlayerCount) + 1;
    CountTo(*battlePlayerCount, troops);
    if (troops > 1) {
        launchMission->pressEnabled.SetValue(true);
        AllowRemoving(true);
    }
    if (troops >= maxNumberOfPlayerTroops) AllowAdding(false);
    ShowWinChance();
    Tick();
}

void BattleMenu::RemoveTroop() {
    const int troops = CountOf(*battlePlayerCount) - 1;
    CountTo(*battlePlayerCount, troops);
    AllowAdding(true);
    // Stops removal at one troop, which leaves the launch button enabled.
    if (troops <= 1) AllowRemoving(false);
    if (troops < 1) launchMission->pressEnabled.SetValue(false);
    ShowWinChance();
    Tick();
}

void BattleMenu::Collect() {
    // Passes on the result stored by the last BattleOverUi.
    collectButtonPressed(wonBattle);
    Tick();
}

void BattleMenu::AllowAdding(bool allowed) {
    attackerAddButton->pressEnabled.SetValue(allowed);
    // The animator's flag is the reverse of the button's, and the two are set together so that
    // look and behaviour agree.
    plusMinusAnimator->stringBoolValue.SetValue({"PlusDisabled", !allowed});
}

void BattleMenu::AllowRemoving(bool allowed) {
    attackerMinusButton->pressEnabled.SetValue(allowed);
    plusMinusAnimator->stringBoolValue.SetValue({"MinusDisabled", !allowed});
}

void BattleMenu::ShowWinChance() { SetWinPercentage(CountOf(*battlePlayerCount), CountOf(*battleEnemyCount)); }

void BattleMenu::SetWinPercentage(int playerTroops, int enemies) {
    // No troops shows 0 even against no enemies, where CalculateWinPercentage would answer one
    // half. A chance of 0.75 shows as 75.
    CountTo(*winChanceText, playerTroops <= 0 ? 0 : Saturate(CalculateWinPercentage(playerTroops, enemies) * 100));
}

// Counts the losing side down to unitsLeft, plays the matching animation at the given speed, and
// calls completionAction when that state completes. An empty action is allowed.
void BattleMenu::UnitDestroyed(bool attacker, int unitsLeft, float speedValue, Action<> completionAction) {
    const Shared<Counter> counter = attacker ? battlePlayerCount : battleEnemyCount;
    battleDialogAnimator->animatorSpeedValue.SetValue(speedValue);
    SetSpeed(*counter, speedValue);
    CountTo(*counter, unitsLeft);
    battleDialogAnimator->triggerValue.SetValue(attacker ? "Lose" : "Win");
    battleDialogAnimator->layerToCheckValue.SetValue(0);
    battleDialogAnimator->stateComplete.Add(this, [this, counter, completionAction] {
        // Cleared before the action runs, so an action that reports the next loss keeps the
        // listener it adds. This removes every listener of the event, not just this one.
        battleDialogAnimator->stateComplete.Clear();
        Animate(*counter, AnimateState::End);
        if (completionAction) completionAction();
    });
}

// Puts back the normal speed that UnitDestroyed may have changed, on the animator and both
// counters. The beaten side counts down to 0, and survivors show as "3/5" for 3 left of 5.
void BattleMenu::BattleOverUi(bool won, int unitsLeft, int unitsBeganBattle) {
    battleDialogAnimator->animatorSpeedValue.SetValue(1);
    SetSpeed(*battlePlayerCount, 1);
    SetSpeed(*battleEnemyCount, 1);
    wonBattle = won;
    battleDialogAnimator->triggerValue.SetValue(won ? "BattleWon" : "BattleLost");
    CountTo(won ? *battleEnemyCount : *battlePlayerCount, 0);
    winLossText->text.SetValue(won ? "You Won!" : "You Lost!");
    unitsSurviedText->text.SetValue(std::to_string(unitsLeft) + "/" + std::to_string(unitsBeganBattle));
    battleDialogAnimator->stringBoolValue.SetValue({"Battle", false});
}

}
