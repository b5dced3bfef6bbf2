// Writes a late game into a data folder, the way the game saves one: every area open and upgraded, with money and
// gems to spare. The soak runs play on it.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "desktop/launch.h"
#include "desktop/launchers.h"
#include "engine/scene/scene.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/characters/character.h"
#include "game/world/idle_game_manager.h"
#include "platform/clock.h"

namespace {

using namespace Game;

constexpr double frameSeconds = 1.0 / 30;

int Write(const std::filesystem::path& folder) {
    int caught = 0;
    // Errors reported here don't stop the run, but each one is counted, and a single one makes the
    // exit code a failure even though the game has been played to the end.
    const Base::CaughtErrorListener listener{[&](std::string_view where, std::exception_ptr error) {
        fmt::print(stderr, "{}: {}\n", where, Base::MessageOf(error));
        ++caught;
    }};
    const auto clock = std::make_shared<Platform::SimulatedClock>();
    std::optional<Desktop::Launch> launch;
    launch.emplace(Desktop::Settings{.contentFolder = Desktop::Settings::DefaultContentFolder(), .dataFolder = folder},
                   clock, std::make_shared<Desktop::RecordingLauncher>());
    launch->Start();
    const auto run = [&](double seconds) {
        // Given frameSeconds, this runs exactly one frame, which the loop below relies on to count
        // its frames.
        for (double time = 0; time < seconds; time += frameSeconds) {
            clock->Advance(frameSeconds);
            launch->GetRuntime().RunFrame();
        }
    };

    Ref<IdleGameManager> game;
    Ref<BuildingsController> station;
    // Waits for at most 3000 frames, which are 100 seconds on the simulated clock. Both objects
    // are looked up again after each frame, as they may not exist until loading has got that far.
    for (int frame = 0; frame < 3000 && !(game && station && station->GameManager()); ++frame) {
        run(frameSeconds);
        game = Engine::FindComponent<IdleGameManager>();
        station = Engine::FindComponent<BuildingsController>();
    }
    // The loop also ends at its limit, so the conditions are tested again.
    if (!game || !station || !station->GameManager()) {
        fmt::print(stderr, "the station never became playable\n");
        return EXIT_FAILURE;
    }
    game->SetUnlockAllAreas(true);
    game->SetUpgradeAllAreas(true);
    game->SetCurrency(1e15);
    game->SetHardCurrency(50000);
    // Gives the game 30 simulated seconds, about 900 frames, to act on the changes above before it
    // quits.
    run(30);
    launch->Quit();
    Character::Shutdown();
    launch.reset();
    return caught == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}

int main(int count, char** arguments) {
    std::string folder;
    CLI::App app("Writes a late game, every area open and upgraded, into a data folder.", "soak_late_game");
    app.add_option("DIR", folder, "The data folder")->required();
    CLI11_PARSE(app, count, arguments);
    return Write(folder);
}
