#pragma once

#include <fstream>

#include "desktop/launch.h"
#include "desktop/launchers.h"
#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/idle_game_manager.h"
#include "platform/clock.h"
#include "support/platform/temporary_folder.h"

namespace Game {

/// The whole game, with its own content, on a simulated clock. Any caught error fails the test.
class StationTest : public ::testing::Test {
public:
    /// Runs the start-up for `startSeconds`; the game is found only when that is long enough.
    explicit StationTest(double startSeconds = 6) { Start(startSeconds); }
    /// With files that stand in for those of the game's content of the same names, at every launch.
    explicit StationTest(std::map<std::string, std::string> contentFiles) : replacedContent(std::move(contentFiles)) {
        Start();
    }

    void Start(double startSeconds = 6) {
        launch.emplace(
            Desktop::Settings{.contentFolder = Desktop::Settings::DefaultContentFolder(), .dataFolder = folder.Path()},
            clock, std::make_shared<Desktop::RecordingLauncher>());
        for (const auto& [name, bytes] : replacedContent) Engine::Slot<Engine::Content>().Files().Add(name, bytes);
        launch->Start();
        Run(startSeconds);
        game = Engine::FindComponent<IdleGameManager>();
        station = Engine::FindComponent<BuildingsController>();
    }
    void Relaunch() {
        launch->Quit();
        launch.reset();
        Start();
    }
    void Run(double seconds) {
        constexpr double step = 0.05;
        for (double time = 0; time < seconds && !HasFailure(); time += step) {
            clock->Advance(step);
            launch->GetRuntime().RunFrame();
        }
    }
    /// False when the time ran out first.
    template <class Condition>
    bool RunUntil(double seconds, Condition condition) {
        for (double time = 0; time < seconds && !HasFailure(); time += 0.05) {
            if (condition()) return true;
            Run(0.05);
        }
        return condition();
    }
    /// Adds a content file and loads it; the name is the path up to its first ".".
    template <class T>
    static Shared<T> AddContent(const std::string& path, const std::string& json) {
        Engine::Slot<Engine::Content>().Files().Add(path, json);
        return Engine::Slot<Engine::Content>().Load<T>(path.substr(0, path.find('.')));
    }
    /// A content file as it is shipped.
    static std::string Shipped(const std::string& name) {
        std::ifstream file(Desktop::Settings::DefaultContentFolder() / name);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    Building& Area(AreaId area) const { return *station->GetBuildingById(area); }

    CaughtErrorListener listener{
        [](std::string_view where, std::exception_ptr error) { ADD_FAILURE() << where << ": " << MessageOf(error); }};
    Testing::TemporaryFolder folder;
    std::shared_ptr<Platform::SimulatedClock> clock = std::make_shared<Platform::SimulatedClock>();
    std::map<std::string, std::string> replacedContent;
    std::optional<Desktop::Launch> launch;
    Ref<IdleGameManager> game;
    Ref<BuildingsController> station;
};

}
