#pragma once

#include "desktop/settings.h"

namespace CLI {
class App;
}

namespace Desktop {

/// What the program was asked to do.
struct CommandLine {
    /// Throws `ArgumentError`, in one line, for an option or value that it does not know.
    static CommandLine Parse(int count, const char* const* arguments);

    /// Its data folder is empty when none was named.
    Settings settings;
    bool verbose = false;
    bool checkContent = false;
    /// The help or the version, to be printed instead of playing.
    std::optional<std::string> answer;
};

/// Parses with `app`, having first said in the program's words what is wrong with the shape of the words: an unknown
/// option, a value that is missing, empty or given twice, a switch given a value, a word too many or one missing.
/// A value that an option refuses keeps that option's text. The calls for help and for the version go through as the
/// parser's own exceptions; everything else throws `ArgumentError`, in one line.
void ParseOptions(CLI::App& app, int count, const char* const* arguments);

}
