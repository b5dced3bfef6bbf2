/*
 * Two components for debugging: one destroys its own object on waking, the other shows or hides a
 * text through an option of the debug menu and remembers the last value set.
 */
#include "game/ui/debug/debug_tools.h"

#include "base/reflection.h"
#include "engine/scene/scene.h"
#include "engine/text/rich_label.h"
#include "framework/foundation/debug_manager.h"
#include "game/world/idle_game_manager.h"

REGISTER_TYPE(Game::DebugObject);
REGISTER_TYPE(Game::DebugOfflineEarnings);

namespace Game {

void DebugObject::OnWake() { Engine::DestroyNow(GetGameObject()); }

void DebugOfflineEarnings::Describe(Reflect<DebugOfflineEarnings>& type) {
    type.Field("offlineText", &DebugOfflineEarnings::offlineText);
    type.Method("DebugShowOfflineEarnings", &DebugOfflineEarnings::SetDebugShowOfflineEarnings)
        .With(DebugManager::OptionAttribute{"Idle Template/Show Offline Earnings"});
}

// Hidden at the start to agree with showOfflineEarnings, which begins as false.
void DebugOfflineEarnings::OnWake() { offlineText->SetEnabled(false); }

void DebugOfflineEarnings::OnStart() { GameManager = Engine::FindComponent<IdleGameManager>(); }

void DebugOfflineEarnings::SetDebugShowOfflineEarnings(bool value) {
    offlineText->SetEnabled(value);
    showOfflineEarnings = value;
}

// Relies on OnStart having found the game manager.
Ref<DebugManager> DebugOfflineEarnings::GetDebugManager() const { return GameManager->GetDebugManager(); }

}
