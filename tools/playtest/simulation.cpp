/*
 * Steps the game frame by frame on one simulated clock, which is kept from launch to launch.
 * RunFrame moves the clock, runs the launch and then calls the watcher; the other ways of passing
 * time go through it. Quit destroys the launch that RunFrame uses, so no frame may follow it until
 * Start has made another.
 */
#include "simulation.h"

namespace Playtest {

Simulation::Simulation(Desktop::Settings settings) : settings(std::move(settings)) { Start(); }

void Simulation::RunFrame() {
    Engine::Runtime& runtime = launch->GetRuntime();
    if (runtime.IsQuitRequested()) throw GameHasQuit();
    clock->Advance(FrameSeconds);
    ++frames;
    launch->RunFrame();
    if (watcher) watcher();
}

void Simulation::Wait(double seconds) {
    // Rounded to whole frames: 0.1 seconds run 3, and 0.01 seconds run none.
    for (auto count = Saturate<int64_t>(Round(seconds / FrameSeconds)); count > 0; --count) RunFrame();
}

void Simulation::Away(double seconds) {
    launch->GetRuntime().SetPaused(true);
    clock->Advance(seconds);
    launch->GetRuntime().SetPaused(false);
    RunFrame();
}

void Simulation::Suspend(double seconds) {
    clock->Advance(seconds);
    RunFrame();
}

void Simulation::Relaunch(double seconds) {
    Quit();
    clock->Advance(seconds);
    // Or every launch would make up the same identifiers.
    ++settings.seed;
    Start();
}

void Simulation::SetClockBy(double seconds) { clock->wall = clock->wall + seconds; }

void Simulation::Quit() {
    launch->Quit();
    renderer.reset();
    launch.reset();
}

void Simulation::Screenshot(const std::string& file) {
    // The context is kept over relaunches, while Quit drops the renderer and the next screenshot
    // makes a new one.
    if (!context) context.emplace();
    if (!renderer) renderer.emplace().SetDrawsEveryFrame(false);
    Engine::GrabScreen().SavePng(file);
}

void Simulation::Start() {
    launch.emplace(settings, clock, launcher);
    launch->Start();
    RunFrame();
}

}
