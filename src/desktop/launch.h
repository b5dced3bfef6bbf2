#pragma once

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
    /// Throws `IoError` when the game could not be saved.
    void Quit();

private:
    Platform::Services services;
    Engine::Runtime runtime;
};

/// One line for each fault in the content. It touches no saved game.
std::vector<std::string> CheckContent(const std::filesystem::path& folder);

}
