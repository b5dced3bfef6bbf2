#pragma once

#include <map>

#include "game/world/buildings/buildings_controller.h"
#include "support/desktop/game_fixture.h"

namespace Game {

/// The whole game, with its own content, on a simulated clock at 20 frames a second.
class StationTest : public GameTest {
public:
    /// Runs the start-up for `startSeconds`; the game is found only when that is long enough.
    explicit StationTest(double startSeconds = 6) : GameTest(0.05) { Start(startSeconds); }
    /// With files that stand in for those of the game's content of the same names, at every launch.
    explicit StationTest(const std::map<std::string, std::string>& contentFiles)
        : GameTest(0.05, {contentFiles.begin(), contentFiles.end()}) {
        Start();
    }

    void Start(double startSeconds = 6) {
        Launch({}, startSeconds);
        station = Engine::FindComponent<BuildingsController>();
    }
    void Relaunch() {
        Quit();
        Start();
    }
    Building& Area(AreaId area) const { return *station->GetBuildingById(area); }

    Ref<BuildingsController> station;
};

}
