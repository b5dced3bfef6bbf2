/*
 * Turns a prestige multiplier into a bonus text and switches the badge on through its animator.
 */
#include "game/ui/hud/prestige_hud.h"

#include "base/number_format.h"
#include "base/reflection.h"
#include "engine/animation/animator.h"
#include "engine/text/rich_label.h"

REGISTER_TYPE(Game::PrestigeHud);

namespace Game {

void PrestigeHud::Describe(Reflect<PrestigeHud>& type) {
    type.Field("multiplierText", &PrestigeHud::multiplierText).Required();
    type.Field("multiplierAnimator", &PrestigeHud::multiplierAnimator).Required();
}

void PrestigeHud::ShowMultiplier(double multiplier) {
    // The multiplier counts the base as 1, so 1.5 gives 0.5 * 100 and reads "+50%".
    multiplierText->SetText("+" + FormatNumber((multiplier - 1) * 100, "N0") + "%");
    multiplierAnimator->SetBool("appear", true);
}

}
