#pragma once

#include "framework/ui/binding/node_kinds.h"
#include "template/prelude.h"
#include "template/ui/panel_node_list.h"

namespace Template {

#define BATTLE_MENU_NODES(NODES)                                                                                   \
    NODES(Ui::UiDataStorageNodeAnimator, battleDialogAnimator, plusMinusAnimator)                                  \
    NODES(Ui::UiDataStorageNodeNumberCountText, battleEnemyCount, battlePlayerCount, winChanceText)                \
    NODES(Ui::UiDataStorageNodeButton, launchMission, attackerAddButton, attackerMinusButton, collectRewardButton) \
    NODES(Ui::UiDataStorageNodeText, enemyNameText, raidRewardText, raidTrophyRewardText, raidLossText,            \
          raidTrophyLossText, attackButtonText, winLossText, unitsSurviedText, raidedDefendedText)                 \
    NODES(Ui::UiDataStorageNodeSelectorToggle, cannotAttackToggle)

/// The dialog in which the player chooses how many troops to send into a raid, and watches it.
class BattleMenu : public Tracked {
public:
    static void Describe(Reflect<BattleMenu>& type);
    /// The chance of winning when every exchange is a fair toss, from 0 to 1.
    static float CalculateWinPercentage(int playerTroops, int enemies);

    Event<int /*playerTroops*/, int /*enemies*/> launchPressed;
    Event<bool /*won*/> collectButtonPressed;

    void Setup();
    void OpenBattleDialog(int numberOfEnemies, int numberOfPlayerTroops, const std::string& enemyName,
                          int currencyReward, int trophyReward, int currencyLoss, int trophyLoss, bool offensive);
    /// `attacker` is true for a loss of the player's.
    void UnitDestroyed(bool attacker, int unitsLeft, float speedValue, Action<> completionAction);
    void BattleOverUi(bool won, int unitsLeft, int unitsBeganBattle);

    BATTLE_MENU_NODES(DECLARE_NODES)

private:
    void Launch();
    void AddTroop();
    void RemoveTroop();
    void Collect();
    void AllowAdding(bool allowed);
    void AllowRemoving(bool allowed);
    /// Counts the chance up or down to that of these sides, in whole percent.
    void SetWinPercentage(int playerTroops, int enemies);
    void ShowWinChance();

    int maxNumberOfPlayerTroops = 0;
    bool wonBattle = false;
};

}
