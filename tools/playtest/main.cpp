// Plays the game from a script; docs/playtest.md shows how.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <fstream>
#include <iostream>
#include <mutex>

#include "base/text.h"
#include "desktop/command_line.h"
#include "player.h"
#include "screen_reader.h"
#include "support/platform/temporary_folder.h"

namespace Playtest {

namespace {

/// Keeps the errors that the game catches and carries on from, on whichever thread.
class CaughtErrors {
public:
    /// Each error is told once.
    void RequireNone() {
        // Errors may arrive from another thread while this one reads, so the count and the texts
        // are touched only under the lock.
        const std::scoped_lock lock(mutex);
        if (count == 0) return;
        // The exchange sets the count back to zero while the message is built, and the texts are
        // cleared only once they have been joined. Twelve errors with three different texts read
        // as "caught 12 error(s)" with three lines under it, and the next call then finds nothing
        // to tell.
        const std::string told =
            fmt::format("the game caught {} error(s):\n  {}", std::exchange(count, 0), Join(first, "\n  "));
        first.clear();
        throw ScriptError(told);
    }

private:
    // Limits the texts kept, not the errors counted.
    static constexpr size_t mostShown = 10;

    void Add(std::string_view where, std::exception_ptr error) {
        const std::scoped_lock lock(mutex);
        ++count;
        const std::string text = fmt::format("{}: {}: {}", where, TypeNameOf(error), MessageOf(error));
        // A repeated text is counted but not listed again, so an error that comes every frame
        // cannot crowd out the others.
        if (first.size() < mostShown && !std::ranges::count(first, text)) first.push_back(text);
    }

    std::mutex mutex;
    int64_t count = 0;
    std::vector<std::string> first;
    // Declared last, so it is built after the members that Add uses and destroyed before them. It
    // is bound to this object's address, so the object has to stay where it is.
    CaughtErrorListener listener{std::bind_front(&CaughtErrors::Add, this)};
};

/// What the screen showed is printed first, for it tells a failure that stopped the game from one that it played on
/// from; the errors of the quit are told after it.
void QuitAfterFailure(Simulation& game, CaughtErrors& caught, const std::string& name) {
    // Failures in here are printed and not passed on, for the caller is already on its way to a
    // failing exit.
    try {
        for (const ScreenReader::Item& text : ScreenReader::VisibleTexts()) fmt::print("shown: {}\n", text.name);
        game.Quit();
        caught.RequireNone();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: on quitting: {}\n", name, error.what());
    }
}

int Play(const Desktop::Settings& settings, const std::string& name, std::istream& script) {
    // Declared before the game, so it listens from the launch on and is still there when the game
    // is destroyed.
    CaughtErrors caught;
    std::string place = name + ": at the start";
    // Empty until the launch succeeds. That puts the launch inside the try, and lets the handler
    // tell whether there is a game to quit.
    std::optional<Simulation> game;
    try {
        game.emplace(settings);
        caught.RequireNone();
        // The player refers to the game and lives only inside the try, so it is gone before either
        // way of quitting begins.
        Player player(*game, settings.seed);
        int number = 0;
        for (std::string line; std::getline(script, line);) {
            // Set before the command runs, so that a failure names its own line. Blank lines count
            // too: "wait 5" on the third line of demo.txt is told as "demo.txt:3: wait 5".
            place = fmt::format("{}:{}: {}", name, ++number, Trim(line));
            player.Perform(Arguments(line));
            std::fflush(stdout);
            // Asked after each command, so that an error the game survived is blamed on the line
            // during which it came.
            caught.RequireNone();
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", place, error.what());
        // A player closes a game that has gone wrong, and what it saves on the way out counts as much.
        if (game) QuitAfterFailure(*game, caught, name);
        return EXIT_FAILURE;
    }
    // A script whose commands all passed still fails when the quit throws or the game catches an
    // error during it.
    try {
        game->Quit();
        caught.RequireNone();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: on quitting: {}\n", name, error.what());
        return EXIT_FAILURE;
    }
}

// Works for a type whose static Parse returns an optional. The error leaves through the parsing of
// the options and ends in main's handler: "--seed 12x" is refused because "12x" is not a usable N.
template <class Value>
Value Parsed(const std::string& name, const std::string& form, const std::string& text) {
    const std::optional<Value> value = Value::Parse(text);
    if (!value) throw CLI::ValidationError(name, "\"" + text + "\" is not a usable " + form);
    return *value;
}

// Gives a plain number the Parse that Parsed asks for.
struct Seed {
    uint64_t value = 0;

    static std::optional<Seed> Parse(const std::string& text) {
        Seed seed;
        const char* const end = text.data() + text.size();
        const auto [stop, fault] = std::from_chars(text.data(), end, seed.value);
        // The whole text has to be digits. "12x" stops early, while "-1", an empty text and a
        // number beyond 64 bits are reported as faults.
        if (fault != std::errc() || stop != end) return std::nullopt;
        return seed;
    }
};

}

}

int main(int count, char** arguments) {
    using namespace Desktop;
    // Lives until main returns, and so outlasts the game that saves into it.
    const Testing::TemporaryFolder temporary;
    Settings settings;
    settings.contentFolder = Settings::DefaultContentFolder();
    settings.dataFolder = temporary.Path();
    std::string script;

    // The options write straight into settings and script, so whatever is left out keeps the
    // default set above.
    CLI::App app("Plays the game from a script, on a simulated clock.", "playtest");
    app.add_option("--content", settings.contentFolder, "The game's content")->type_name("DIR");
    app.add_option("--data-dir", settings.dataFolder, "Where the game is saved, instead of a temporary folder")
        ->type_name("DIR");
    app.add_option("--cloud-dir", settings.cloudFolder, "A folder that stands in for cloud saves")->type_name("DIR");
    app.add_option_function<std::string>(
           "--size",
           [&](const std::string& text) { settings.size = Playtest::Parsed<ScreenSize>("--size", "WxH", text); },
           "The screen's size in pixels")
        ->type_name("WxH");
    app.add_option_function<std::string>(
           "--locale",
           [&](const std::string& text) { settings.locale = Playtest::Parsed<Locale>("--locale", "ll-RR", text); },
           "Language and region")
        ->type_name("ll-RR");
    app.add_option("--link", settings.launchLink, "A link that the game is opened with")->type_name("TEXT");
    app.add_option_function<std::string>(
           "--seed",
           [&](const std::string& text) {
               settings.seed = Playtest::Parsed<Playtest::Seed>("--seed", "N", text).value;
           },
           "Decides the game's luck and the monkey's moves")
        ->type_name("N");
    app.add_option("SCRIPT", script, "One command a line; - is the standard input")->required();
    try {
        ParseOptions(app, count, arguments);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", app.help());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }

    if (script == "-") return Playtest::Play(settings, "input", std::cin);
    // A folder opens as a stream that holds nothing.
    std::ifstream file(script);
    // With an error code the folder test does not throw; when it cannot tell, it answers false and
    // the opened stream is used.
    if (std::error_code unreadable; file && !std::filesystem::is_directory(script, unreadable)) {
        return Playtest::Play(settings, script, file);
    }
    fmt::print(stderr, "playtest: {} cannot be read\n", script);
    return EXIT_FAILURE;
}
