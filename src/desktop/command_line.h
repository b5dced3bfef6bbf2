#pragma once

#include "desktop/settings.h"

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

}
