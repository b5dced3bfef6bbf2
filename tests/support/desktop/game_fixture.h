#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "desktop/launch.h"
#include "desktop/launchers.h"
#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "game/world/idle_game_manager.h"
#include "platform/clock.h"
#include "support/platform/temporary_folder.h"

namespace Game {

/// The whole game with its own content, in a data folder of its own, on a simulated clock. Any caught error fails the
/// test. The fixtures of the station and of its display build on this.
class GameTest : public ::testing::Test {
public:
    using ContentFiles = std::vector<std::pair<std::string, std::string>>;

    /// Each frame moves the clock on by `frameStep`; `replaced` stand in for the content files of the same names, at
    /// every launch.
    explicit GameTest(double frameStep, ContentFiles replaced = {})
        : replacedContent(std::move(replaced)), frameStep(frameStep) {}

    /// Starts the game and runs its start-up for `startSeconds`; the game is found only when that is long enough.
    void Launch(Desktop::Locale locale = {}, double startSeconds = 6) {
        Boot(std::move(locale));
        Run(startSeconds);
        game = Engine::FindComponent<IdleGameManager>();
    }
    /// Starts the game and runs no frame yet, for a test that watches the start-up itself.
    void Boot(Desktop::Locale locale = {}) {
        launch.emplace(Desktop::Settings{.contentFolder = Desktop::Settings::DefaultContentFolder(),
                                         .dataFolder = folder.Path(),
                                         .locale = std::move(locale)},
                       clock, launcher);
        for (const auto& [name, bytes] : replacedContent) Engine::Slot<Engine::Content>().Files().Add(name, bytes);
        launch->Start();
    }
    /// Quits as a player would, saving on the way out.
    void Quit() {
        launch->Quit();
        launch.reset();
    }
    void Run(double seconds) {
        for (double time = 0; time < seconds && !HasFailure(); time += frameStep) {
            clock->Advance(frameStep);
            launch->GetRuntime().RunFrame();
        }
    }
    /// Tested before every frame; false when the time ran out first.
    template <class Condition>
    bool RunUntil(double seconds, Condition condition) {
        for (double time = 0; time < seconds && !HasFailure(); time += frameStep) {
            if (condition()) return true;
            Run(frameStep);
        }
        return condition();
    }
    /// Pauses, moves both clocks on and resumes.
    void Away(double seconds) {
        launch->GetRuntime().SetPaused(true);
        clock->Advance(seconds);
        launch->GetRuntime().SetPaused(false);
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

    CaughtErrorListener listener{
        [](std::string_view where, std::exception_ptr error) { ADD_FAILURE() << where << ": " << MessageOf(error); }};
    Testing::TemporaryFolder folder;
    std::shared_ptr<Platform::SimulatedClock> clock = std::make_shared<Platform::SimulatedClock>();
    std::shared_ptr<Desktop::RecordingLauncher> launcher = std::make_shared<Desktop::RecordingLauncher>();
    ContentFiles replacedContent;
    std::optional<Desktop::Launch> launch;
    Ref<IdleGameManager> game;

private:
    double frameStep;
};

}
