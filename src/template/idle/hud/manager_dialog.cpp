/*
 * Shows the manager offer on the panel's manager page, writes the figures for it and animates a
 * bar. Show switches the page, fills in the numbers and adds its handlers; the bar starts only
 * when the menu's state change reports completion. The coroutine handle lives in the panel, so
 * every fill started through UpdateManagerProgress replaces the one before it.
 */
#include "template/idle/hud/manager_dialog.h"

#include "base/maths.h"
#include "framework/ui/binding/all_nodes.h"
#include "template/idle/hud/main_menu_panel.h"
#include "template/idle/idle_template_game_manager.h"

namespace Template {

ManagerDialog::ManagerDialog(MainMenuPanel& panel, IdleTemplateGameManager& gameManager)
    : panel(panel), gameManager(gameManager) {}

void ManagerDialog::Show() {
    panel->SetCurrentMenuState(MenuState::Manager);
    SetupManagerValues();
    struct Bindings {
        EventToken purchase, close, progress;
    };
    // The tokens exist only after Add returns and must outlast Show, so the handlers share them
    // through this pointer rather than copying values that are still unset.
    const auto bindings = std::make_shared<Bindings>();
    const UiDataPanelIdleMainMenu& nodes = *panel->PanelData;
    bindings->purchase =
        nodes.purchaseManagerButton->pressedAction.Add(this, [this] { gameManager->PurchaseManager({}, {}); });
    bindings->close = nodes.closeMenuButton->pressedAction.Add(
        this, Action<>([this, bindings] {
            // Show adds both handlers afresh, so closing takes both away; otherwise one press
            // after reopening would call PurchaseManager twice.
            panel->PanelData->closeMenuButton->pressedAction.Remove(bindings->close);
            panel->PanelData->purchaseManagerButton->pressedAction.Remove(bindings->purchase);
            panel->CloseAll();
        }));
    bindings->progress = nodes.menuStateSelector->stateCompleteAction.Add(
        this, Action<const std::string&>([this, bindings](const std::string&) {
            panel->PanelData->menuStateSelector->stateCompleteAction.Remove(bindings->progress);
            // Both times become floats before dividing, which keeps the fraction: 7200 over 28800
            // gives 0.25, where whole numbers would give 0.
            UpdateManagerProgress(0, static_cast<float>(gameManager->MaximumOfflineTime()) /
                                         static_cast<float>(gameManager->MaximumManagedOfflineTime()));
        }));
}

void ManagerDialog::SetupManagerValues() {
    const auto& nodes = *panel->PanelData;
    nodes.managerCost->text.SetValue(gameManager->ManagerPrice());
    nodes.managerMaximumOfflineReward->SetNumber(gameManager->MaximumOfflineReward());
    nodes.managerMaximumManagedOfflineReward->SetNumber(gameManager->MaximumManagedOfflineReward());
    nodes.managerManagedOfflineReward->SetNumber(gameManager->GetManagedOfflineReward().value_or(0));
}

void ManagerDialog::UpdateManagerProgress(float minimum, float maximum) {
    // Stopped first, so that two fills never write to the bar in turn.
    panel->managerProgressCoroutine.Stop();
    const float duration = (maximum - minimum) * MainMenuPanel::ManagerProgressFillTime;
    panel->managerProgressCoroutine = gameManager->StartRoutine(FillProgress(minimum, maximum, duration));
}

// Nothing is written after the loop, so the bar may stop a frame's step short of the maximum.
Routine ManagerDialog::FillProgress(float minimum, float maximum, float duration) {
    // With equal ends the duration is 0 and the bar is not touched. From 0 to 0.25, half the
    // duration gives 0.125.
    for (float timer = 0; timer < duration; timer += panel->GetManager()->DeltaTime()) {
        panel->PanelData->managerEarningsProgress->SetProgress(minimum + Clamp(timer / duration, 0.0f, 1.0f) *
                                                                             (maximum - minimum));
        co_await NextFrame();
    }
}

void ManagerDialog::OnManagerPurchased() {
    const auto& nodes = *panel->PanelData;
    nodes.managerSelector->SetCurrentBooleanState(gameManager->HasManager());
    nodes.managerButtonEnable->enabledSelf.SetValue(!gameManager->HasManager());
    // A purchase that completes while another page is up leaves that page open.
    if (panel->CurrentMenuState() == MenuState::Manager) panel->CloseAll();
}

}
