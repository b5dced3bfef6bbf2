#pragma once

#include "desktop/rewindable_clock.h"
#include "desktop/settings.h"
#include "engine/scene/runtime.h"
#include "platform/clock.h"
#include "platform/device.h"

namespace Desktop {

/// One launch of the game on the desktop's services, with or without a window.
class Launch {
public:
    /// The clock and the launcher are what scripted play replaces. Throws when the folders cannot be used.
    Launch(const Settings& settings, std::shared_ptr<Platform::Clock> clock,
           std::shared_ptr<Platform::Launcher> launcher);

    Platform::Services& GetServices() { return services; }
    Engine::Runtime& GetRuntime() { return runtime; }

    /// Loads the first scene. A renderer or sound device is best set up before this.
    void Start();
    /// The runtime's frame. When the clock has moved on by more than a few seconds since the last one began, the
    /// process was stopped or the machine slept: the game is paused as at the last frame and resumed, as a phone's
    /// backgrounding would, so that the time away is paid.
    void RunFrame();
    /// Throws `IoError` when the game could not be saved.
    void Quit();

    /// Longer than any frame should take, even in a sanitizer's build on a busy machine.
    static constexpr double SuspensionSeconds = 5;

private:
    std::shared_ptr<RewindableClock> clock;
    Platform::Services services;
    Engine::Runtime runtime;
    std::optional<RewindableClock::Reading> lastFrame;
};

/// One line for each fault in the content. It touches no saved game.
std::vector<std::string> CheckContent(const std::filesystem::path& folder);

}
