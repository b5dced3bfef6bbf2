/*
 * Parses the command line, then prints a ready answer, checks the content or plays the game, and
 * turns an exception into a message and a failing exit code. Play builds the window, the launch
 * and the renderer, then repeats one cycle of events, frame, presentation and waiting until a
 * signal, the window or the game ends it.
 */
#include <signal.h>

#include <random>

#include <fmt/format.h>

#include "desktop/command_line.h"
#include "desktop/frame_pacer.h"
#include "desktop/launch.h"
#include "desktop/launchers.h"
#include "desktop/system_clock.h"
#include "desktop/window.h"
#include "engine/audio/audio_output.h"
#include "engine/input/screen.h"
#include "engine/render/gl_renderer.h"

namespace Desktop {
namespace {

// Set in a signal handler, where little more than storing to a lock-free atomic is allowed; the
// loop reads it between frames.
std::atomic<bool> wasSignalled = false;

void HandleSignals() {
    for (const int ending : {SIGINT, SIGTERM, SIGHUP}) signal(ending, [](int) { wasSignalled = true; });
    // A closed connection or terminal, or a file beyond the process's limit of size, must not end the game unsaved: the
    // write fails and says why. Ignoring them instead would be inherited.
    for (const int failedWrite : {SIGPIPE, SIGXFSZ}) signal(failedWrite, [](int) {});
}

void PrintError(std::string_view line) { std::fputs(fmt::format("{}\n", line).c_str(), stderr); }

void PrintCaught(std::string_view where, std::exception_ptr error) {
    PrintError(fmt::format("{}: {}: {}", where, Base::TypeNameOf(error), Base::MessageOf(error)));
}

void Play(Settings settings) {
    HandleSignals();
    if (settings.dataFolder.empty()) settings.dataFolder = Settings::DefaultDataFolder();
    std::random_device entropy;
    // Each draw gives 32 bits. The cast widens the upper one before the shift, so an upper draw of
    // 1 and a lower one of 2 make 4294967296 + 2 = 4294967298.
    settings.seed = uint64_t(entropy()) << 32 | entropy();

    // The window comes first so that its context outlives everything that is drawn with it.
    Window window(settings.size);
    settings.size = window.DrawableSize();
    Launch launch(settings, std::make_shared<SystemClock>(), std::make_shared<XdgLauncher>());
    Engine::Runtime& runtime = launch.GetRuntime();
    Engine::GlRenderer renderer;
    Engine::Slot<Engine::AudioOutput>().OpenDevice();
    launch.Start();

    FramePacer pacer;
    while (!wasSignalled && !window.WasClosed() && !runtime.IsQuitRequested()) {
        window.PumpEvents();
        runtime.SetPaused(window.IsMinimised());
        if (runtime.IsPaused()) continue;
        // Read each frame so that a resize reaches the game and the renderer before the frame is
        // drawn.
        const auto [width, height] = window.DrawableSize();
        Engine::Screen::SetSize(width, height);
        renderer.SetPresentSize({width, height});
        launch.RunFrame();
        window.Present();
        pacer.WaitForNextFrame();
    }
    launch.Quit();
}

int Run(const CommandLine& line) {
    if (line.answer) {
        fmt::print("{}", *line.answer);
        return EXIT_SUCCESS;
    }
    // Declared here so that, when wanted, it stays alive through both the content check and the
    // game.
    std::optional<Base::CaughtErrorListener> listener;
    if (line.verbose) listener.emplace(PrintCaught);
    if (line.checkContent) {
        const std::vector<std::string> faults = CheckContent(line.settings.contentFolder);
        for (const std::string& fault : faults) fmt::print("{}\n", fault);
        return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    Play(line.settings);
    return EXIT_SUCCESS;
}

}
}

int main(int count, char** arguments) {
    // Catching here also ensures that the stack unwinds, so that the window and the rest are
    // destroyed.
    try {
        return Desktop::Run(Desktop::CommandLine::Parse(count, arguments));
    } catch (const std::exception& error) {
        Desktop::PrintError(std::string("stationhouse: ") + error.what());
        return EXIT_FAILURE;
    }
}
