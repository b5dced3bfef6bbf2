/*
 * Ties a controller to the game manager: set-up stores the manager, subscribes to its level events
 * and enables the component, and destruction takes the subscriptions off again. The stored manager
 * also marks that set-up has happened.
 */
#include "template/idle/idle_controller.h"

#include "base/reflection.h"
#include "template/data/economy_rows.h"
#include "template/idle/idle_template_game_manager.h"

REGISTER_TYPE(Template::IdleController);

namespace Template {

// A controller on an inactive object is set up before it wakes.
void IdleController::OnWake() {
    // A controller set up before it wakes stays enabled; otherwise it is off until `Setup` turns
    // it on.
    if (!gameManager) SetEnabled(false);
}

void IdleController::OnDestroy() {
    // Without a manager there is nothing to unsubscribe from, and `Shutdown` would call through an
    // empty reference.
    if (gameManager) Shutdown();
}

void IdleController::Setup(IdleTemplateGameManager& idleGameManager) {
    gameManager = idleGameManager;
    idleGameManager.UpgradeHasChangedLevel.Add(this, &IdleController::OnUpgradeLevelChanged);
    idleGameManager.AreaUpgradeHasChangedLevel.Add(this, &IdleController::OnAreaUpgradeLevelChanged);
    idleGameManager.HardCurrencyItemHasChangedLevel.Add(this, &IdleController::OnHardCurrencyItemLevelChanged);
    SetEnabled(true);
}

void IdleController::Shutdown() {
    gameManager->UpgradeHasChangedLevel.Remove(this, &IdleController::OnUpgradeLevelChanged);
    gameManager->AreaUpgradeHasChangedLevel.Remove(this, &IdleController::OnAreaUpgradeLevelChanged);
    gameManager->HardCurrencyItemHasChangedLevel.Remove(this, &IdleController::OnHardCurrencyItemLevelChanged);
}

Ref<SaveGameManager> IdleController::GetSaveGameManager() const { return gameManager->GetSaveGameManager(); }

}
