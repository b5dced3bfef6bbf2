#pragma once

#include "game/world/buildings/building.h"

namespace Game {

/// The front desk. The area's upgrade i sets the wait of queue i, so it needs a queue, hidden or not, for each upgrade.
class Entrance : public Building {
public:
    void RefreshMetadata() override;
    /// While on, nobody has to wait.
    void ToggleQueueTimeOverride(bool toggle);

private:
    bool waitTimeOverwritten = false;
};

}
