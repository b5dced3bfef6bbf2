#include "desktop/command_line.h"

#include <CLI/CLI.hpp>

#include "base/build_facts.h"
#include "base/errors.h"

namespace Desktop {
namespace {

/// An option whose value has a `Parse` of its own.
template <class Value>
void AddParsed(CLI::App& app, const std::string& name, Value& target, const std::string& form, const char* help) {
    const auto read = [&target, name, form](const std::string& text) {
        const std::optional<Value> value = Value::Parse(text);
        if (!value) throw CLI::ValidationError(name, "\"" + text + "\" is not a usable " + form);
        target = *value;
    };
    app.add_option_function<std::string>(name, read, help)->type_name(form);
}

}

CommandLine CommandLine::Parse(int count, const char* const* arguments) {
    CommandLine line;
    Settings& settings = line.settings;
    settings.contentFolder = Settings::DefaultContentFolder();
    settings.locale = Locale::FromEnvironment();

    CLI::App app("Run a police station that earns while you are away.", "stationhouse");
    app.set_version_flag("--version", std::string("stationhouse ") + Base::BuildFacts::Version());
    app.add_option("--content", settings.contentFolder, "The game's content")->type_name("DIR");
    app.add_option("--data-dir", settings.dataFolder, "Where the game is saved")->type_name("DIR");
    app.add_option("--cloud-dir", settings.cloudFolder, "A folder that stands in for cloud saves")->type_name("DIR");
    AddParsed(app, "--size", settings.size, "WxH", "The window's size in pixels");
    AddParsed(app, "--locale", settings.locale, "ll-RR", "Language and region, instead of the system's");
    app.add_option("--dpi", settings.dpi, "The screen's density, instead of a six-inch phone's")
        ->check(CLI::Range(1, 2000));
    app.add_flag("--verbose", line.verbose, "Print every error that the game catches");
    app.add_flag("--check-content", line.checkContent, "Print the faults in the content instead of playing");
    app.add_option("LINK", settings.launchLink, "A link to open the game with");

    try {
        app.parse(count, arguments);
    } catch (const CLI::CallForHelp&) {
        line.answer = app.help();
    } catch (const CLI::CallForVersion& version) {
        line.answer = std::string(version.what()) + "\n";
    } catch (const CLI::ParseError& error) {
        throw Base::ArgumentError(std::string(error.what()) + " (see --help)");
    }
    return line;
}

}
