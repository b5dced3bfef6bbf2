/*
 * Places a marker between its parent's bottom and top by writing the campaign count into its
 * vertical anchors each frame.
 */
#include "game/ui/hud/offline_earning_transform_helper.h"

#include "base/reflection.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "template/idle/idle_template_game_manager.h"

REGISTER_TYPE(Game::OfflineEarningTransformHelper);

namespace Game {

void OfflineEarningTransformHelper::OnStart() {
    rectTransform = GetComponent<Engine::RectTransform>();
    idleGameManager = Engine::FindComponent<IdleTemplateGameManager>();
}

// Only the vertical parts of the anchors move; the horizontal ones keep their authored values.
void OfflineEarningTransformHelper::OnFrame() {
    // No hours give 1.5 / 6 = 0.25 and three give 0.75.
    const float v = Height(idleGameManager->CampaignCount());
    rectTransform->SetAnchorMin({rectTransform->AnchorMin().x, v});
    rectTransform->SetAnchorMax({rectTransform->AnchorMax().x, v});
    // Zeroing the offset leaves the anchors alone to set the position.
    rectTransform->SetAnchoredPosition({});
}

}
