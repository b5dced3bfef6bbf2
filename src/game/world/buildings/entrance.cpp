/*
 * Gives each queue the processing rate of the upgrade with the same index as its wait, or zero
 * while the override is on.
 */
#include "game/world/buildings/entrance.h"

#include "template/idle/idle_template_game_manager.h"

namespace Game {

REGISTER_TYPE(Game::Entrance);

void Entrance::RefreshMetadata() {
    Building::RefreshMetadata();
    for (size_t i = 0; i < Upgrades().size(); ++i) {
        const double wait =
            waitTimeOverwritten ? 0 : Economy().GetSpecifcUpgradeProcessingRate(GetAreaId(), Upgrades()[i]);
        // `at` throws if there are fewer queues than upgrades.
        Queues().at(i)->SetWaitTime(static_cast<float>(wait));
    }
}

void Entrance::ToggleQueueTimeOverride(bool toggle) {
    waitTimeOverwritten = toggle;
    // Sets the waits at once; switching off reads them from the economy again.
    RefreshMetadata();
}

}
