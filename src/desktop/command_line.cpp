/*
 * Turns the program's arguments into a CommandLine whose fields start at their defaults and are
 * overwritten by the options given. The options are first registered on one CLI::App together with
 * the variables they fill, and the shape check reads that same registration, so a new option needs
 * no second list. ParseOptions runs the check before the parser and turns the parser's failures
 * into ArgumentError, while calls for help or the version come back as exceptions and become the
 * answer.
 */
#include "desktop/command_line.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <map>

#include "base/build_facts.h"
#include "base/errors.h"
#include "base/parse.h"

namespace Desktop {
namespace {

using Base::ArgumentError;

/// The option that a word such as "--content" or "--content=x" names, if any.
const CLI::Option* Named(const CLI::App& app, const std::string& word) {
    // Only a long word is cut at its equals sign, so "--content=x" is looked up as "--content";
    // without one, find gives npos and substr keeps the whole word.
    const std::string name = word.starts_with("--") ? word.substr(0, word.find('=')) : word;
    for (const CLI::Option* option : app.get_options()) {
        // Positional slots also answer to a name, so without the first test a link spelt "LINK"
        // would pass for an option.
        if (option->nonpositional() && option->check_name(name)) return option;
    }
    return nullptr;
}

/// Help and the version are answered whatever else the line holds, as the parser does.
bool AsksForAnswer(const CLI::App& app, const std::vector<std::string>& words) {
    for (const std::string& word : words) {
        // After "--" the words are plain, so in "-- --help" the second one is not a call for help.
        if (word == "--") return false;
        const CLI::Option* option = Named(app, word);
        if (option && (option == app.get_help_ptr() || option == app.get_version_ptr())) return true;
    }
    return false;
}

/// The parser's own texts for these name its internals ("At Most 1 required but received 2"), and it takes the word
/// after an option as its value even when that word is the next option.
void RequireShape(const CLI::App& app, const std::vector<std::string>& words) {
    std::map<const CLI::Option*, int> given;
    std::vector<std::string> loose;
    bool onlyLoose = false;
    for (size_t at = 0; at < words.size(); ++at) {
        const std::string& word = words[at];
        if (onlyLoose || word == "-" || !word.starts_with("-")) {
            loose.push_back(word);
            continue;
        }
        if (word == "--") {
            onlyLoose = true;
            continue;
        }
        const size_t equals = word.starts_with("--") ? word.find('=') : std::string::npos;
        const std::string name = word.substr(0, equals);
        const CLI::Option* option = Named(app, word);
        if (!option) throw ArgumentError(fmt::format("{} is not an option of {} (see --help)", name, app.get_name()));
        // A switch takes no item, so it never uses up the next word, and it leaves before the
        // count below: repeating it is accepted.
        if (option->get_items_expected_max() == 0) {
            const std::string value = equals == std::string::npos ? "true" : word.substr(equals + 1);
            if (value != "true" && value != "false") {
                throw ArgumentError(
                    fmt::format("{} is a switch: give it alone, or =true or =false (see --help)", name));
            }
            continue;
        }
        // The value is what follows the equals sign, or else the next word unless that is "--" or
        // a known option: "--content --verbose" is reported as a missing DIR. An unknown word such
        // as "-5" after "--dpi" is taken as the value here.
        std::string value;
        if (equals != std::string::npos) {
            value = word.substr(equals + 1);
        } else if (at + 1 < words.size() && words[at + 1] != "--" && !Named(app, words[at + 1])) {
            value = words[++at];
        }
        if (value.empty()) {
            // The form as --help shows it, without the checks that follow it there.
            const std::string form = option->get_type_name();
            throw ArgumentError(fmt::format("{} is missing its {} (see --help)", name, form.substr(0, form.find(':'))));
        }
        if (++given[option] == 2)
            throw ArgumentError(fmt::format("{} is given twice; give it once (see --help)", name));
    }

    // Positional slots use up loose words in order, each as many as it may hold but at least one.
    // With the single LINK slot, two loose words leave `taken` at 1, and the second is named as
    // one too many.
    size_t taken = 0;
    for (const CLI::Option* slot :
         app.get_options([](const CLI::Option* option) { return !option->nonpositional(); })) {
        const std::string name = slot->get_name(true);
        if (taken == loose.size()) {
            if (slot->get_required())
                throw ArgumentError(fmt::format("{} is missing its {} (see --help)", app.get_name(), name));
            continue;
        }
        if (loose[taken].empty()) throw ArgumentError(fmt::format("The {} is empty (see --help)", name));
        taken += static_cast<size_t>(std::max(slot->get_items_expected_max(), 1));
    }
    if (taken < loose.size()) {
        throw ArgumentError(
            fmt::format("\"{}\" is one word too many for {} (see --help)", loose[taken], app.get_name()));
    }
}

/// An option whose value has a `Parse` of its own.
template <class Value>
void AddParsed(CLI::App& app, const std::string& name, Value& target, const std::string& form, const char* help) {
    // The target is held by reference and must outlive the parse; name and form are copied because
    // the lambda runs after this function has returned. A refused text leaves the target as it
    // was.
    const auto read = [&target, name, form](const std::string& text) {
        const std::optional<Value> value = Value::Parse(text);
        if (!value) throw CLI::ValidationError(name, "\"" + text + "\" is not a usable " + form);
        target = *value;
    };
    app.add_option_function<std::string>(name, read, help)->type_name(form);
}

/// A density in dots per inch, fractions included; one that is not finite never passes the range.
void AddDensity(CLI::App& app, std::optional<float>& target, const char* help) {
    constexpr float Least = 1;
    constexpr float Most = 2000;
    const auto read = [&target](const std::string& text) {
        const std::optional<float> value = Base::TryParseFloat(text, Base::NumberStyle::Strict);
        if (!value) throw CLI::ValidationError("--dpi", "\"" + text + "\" is not a number");
        // Negated as a whole because each of these comparisons is false for NaN. Both ends pass;
        // the message spells the bounds out again, so change them together.
        if (!(*value >= Least && *value <= Most)) {
            throw CLI::ValidationError("--dpi", "\"" + text + "\" is not between 1 and 2000");
        }
        target = *value;
    };
    app.add_option_function<std::string>("--dpi", read, help)->type_name("FLOAT");
}

}

CommandLine CommandLine::Parse(int count, const char* const* arguments) {
    CommandLine line;
    Settings& settings = line.settings;
    // Defaults come before the parse, since an option that is not given leaves its variable alone.
    settings.contentFolder = Settings::DefaultContentFolder();
    settings.locale = Locale::FromEnvironment();

    CLI::App app("Run a police station that earns while you are away.", "stationhouse");
    app.set_version_flag("--version", std::string("stationhouse ") + Base::BuildFacts::Version());
    app.add_option("--content", settings.contentFolder, "The game's content")->type_name("DIR");
    app.add_option("--data-dir", settings.dataFolder, "Where the game is saved")->type_name("DIR");
    app.add_option("--cloud-dir", settings.cloudFolder, "A folder that stands in for cloud saves")->type_name("DIR");
    AddParsed(app, "--size", settings.size, "WxH", "The window's size in pixels");
    AddParsed(app, "--locale", settings.locale, "ll-RR", "Language and region, instead of the system's");
    AddDensity(app, settings.dpi, "The screen's density, instead of a six-inch phone's");
    app.add_flag("--verbose", line.verbose, "Print every error that the game catches");
    app.add_flag("--check-content", line.checkContent, "Print the faults in the content instead of playing");
    app.add_option("LINK", settings.launchLink, "A link to open the game with");

    try {
        ParseOptions(app, count, arguments);
    } catch (const CLI::CallForHelp&) {
        line.answer = app.help();
    } catch (const CLI::CallForVersion& version) {
        line.answer = std::string(version.what()) + "\n";
    }
    return line;
}

void ParseOptions(CLI::App& app, int count, const char* const* arguments) {
    // Drops the program's name; the min keeps the range valid when count is 0.
    const std::vector<std::string> words(arguments + std::min(count, 1), arguments + count);
    // The check would otherwise refuse "--help --bogus" before the parser could answer it.
    if (!AsksForAnswer(app, words)) RequireShape(app, words);
    try {
        // The handlers go from special to general: Success and ValidationError both derive from
        // ParseError, which would swallow them if it came first. The bare throw keeps the exact
        // type, by which CommandLine::Parse tells help from the version.
        app.parse(count, arguments);
    } catch (const CLI::Success&) {
        throw;
    } catch (const CLI::ValidationError& error) {
        throw ArgumentError(std::string(error.what()) + " (see --help)");
    } catch (const CLI::ParseError&) {
        throw ArgumentError(fmt::format("{} cannot read this command line (see --help)", app.get_name()));
    }
}

}
