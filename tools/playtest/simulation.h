#pragma once

#include "arguments.h"
#include "desktop/launch.h"
#include "desktop/launchers.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/offscreen_context.h"

namespace Playtest {

DECLARE_ERROR(GameHasQuit, ScriptError, "the game has quit");

/// The real game on a clock that moves only when it is told to, through any number of launches.
class Simulation {
public:
    static constexpr double FrameSeconds = 1.0 / 30;

    explicit Simulation(Desktop::Settings settings);

    /// Throws `GameHasQuit` once the game has asked to quit.
    void RunFrame();
    void Wait(double seconds);
    /// Pauses the game for that long.
    void Away(double seconds);
    /// Moves the clocks on between two frames, as a stopped process or a sleeping machine finds them.
    void Suspend(double seconds);
    void Relaunch(double seconds);
    /// Sets the wall clock on or back, as a player may set the device's; the steady clock is left alone.
    void SetClockBy(double seconds);
    void Quit();

    /// Of the frames run, over every launch.
    double PlayedSeconds() const { return static_cast<double>(frames) * FrameSeconds; }
    /// What the phone's clock says.
    double WallSeconds() const { return clock->WallSeconds(); }

    /// Called after every frame.
    std::function<void()> watcher;

    /// The first one starts the renderer.
    void Screenshot(const std::string& file);

private:
    void Start();

    Desktop::Settings settings;
    int64_t frames = 0;
    std::shared_ptr<Platform::SimulatedClock> clock = std::make_shared<Platform::SimulatedClock>();
    std::shared_ptr<Desktop::RecordingLauncher> launcher = std::make_shared<Desktop::RecordingLauncher>();
    // In this order, so that each outlives what is drawn with it.
    std::optional<Engine::OffscreenContext> context;
    std::optional<Desktop::Launch> launch;
    std::optional<Engine::GlRenderer> renderer;
};

}
