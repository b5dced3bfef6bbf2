/*
 * Runs the whole game inside a test on a simulated clock and a temporary data folder. Building the
 * fixture starts the game and runs its first six seconds, so a test begins with the game object
 * found. A relaunch keeps the clock, the folder and the replaced files, so what was saved before
 * is there for the next start.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>

#include "desktop/launch.h"
#include "desktop/launchers.h"
#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "game/world/idle_game_manager.h"
#include "platform/clock.h"
#include "support/platform/temporary_folder.h"

namespace Game {

/// The whole game on a simulated clock, with some content files replaced. Any caught error fails the test.
class StationFixture : public ::testing::Test {
public:
    explicit StationFixture(std::vector<std::pair<std::string, std::string>> replaced) : files(std::move(replaced)) {
        Start();
    }

    void Start() {
        launch.emplace(
            Desktop::Settings{.contentFolder = Desktop::Settings::DefaultContentFolder(), .dataFolder = folder.Path()},
            clock, std::make_shared<Desktop::RecordingLauncher>());
        // The replaced files go in between making the launch and starting it, so that the start
        // already finds them.
        for (const auto& [name, bytes] : files) Engine::Slot<Engine::Content>().Files().Add(name, bytes);
        launch->Start();
        Run(6);
        game = Engine::FindComponent<IdleGameManager>();
    }
    void Relaunch() {
        // The old launch must be gone before Start makes the next one on the same data folder.
        launch->Quit();
        launch.reset();
        Start();
    }
    void Run(double seconds) {
        constexpr double step = 0.05;
        // A failure ends the run early, so an error told in one frame is not repeated for all the
        // rest.
        for (double time = 0; time < seconds && !HasFailure(); time += step) {
            clock->Advance(step);
            launch->GetRuntime().RunFrame();
        }
    }
    /// A content file as it is shipped.
    static std::string Shipped(const std::string& name) {
        std::ifstream file(Desktop::Settings::DefaultContentFolder() / name);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // Declared before the launch and so destroyed after it: errors caught while the launch is torn
    // down still fail the test.
    CaughtErrorListener listener{
        [](std::string_view where, std::exception_ptr error) { ADD_FAILURE() << where << ": " << MessageOf(error); }};
    std::vector<std::pair<std::string, std::string>> files;
    Testing::TemporaryFolder folder;
    std::shared_ptr<Platform::SimulatedClock> clock = std::make_shared<Platform::SimulatedClock>();
    std::optional<Desktop::Launch> launch;
    Ref<IdleGameManager> game;
};

}
