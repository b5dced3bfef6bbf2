#pragma once

#include <exception>

#include "base/json.h"

namespace Template {

/// What a player's crash report carries: which build it came from, what happened, and the saved game.
struct ExportContainer {
    ExportContainer(std::string comment, Base::Json dictionary);

    /// JSON, compressed, scrambled and in Base64, in lines short enough for any e-mail.
    std::string Encode() const;

    std::string Identifier;
    std::string Version;
    std::string Platform;
    std::string Comment;
    Base::Json Dictionary;
};

/// Its class and its message.
std::string FullTextOf(std::exception_ptr exception);

}
