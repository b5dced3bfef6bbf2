#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/errors.h"

namespace Playtest {

using namespace Base;

/// The game is not as the script expects, or the script is at fault.
DECLARE_ERROR(ScriptError, Error, "The command failed");

/// The words of one command, taken from either end. Each taker throws `ScriptError` when there is no such word.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    /// True for a blank line and for a comment.
    bool IsEmpty() const { return rest.empty(); }

    /// Up to the next blank, or what stands in double quotes.
    std::string Word();
    /// All that is left, without the double quotes round it.
    std::string Text();
    double Number();
    /// A number from 0 up.
    double Seconds();
    /// The same from the end of the line.
    double LastSeconds();
    void RequireEnd() const;

private:
    std::string rest;
};

/// Nothing unless the text is a finite number.
std::optional<double> ToNumber(std::string_view text);

}
