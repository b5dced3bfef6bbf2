/*
 * Fills numbered placeholders in a text. `SubstituteWith` scans the text once, copies plain
 * characters, folds doubled braces and hands what stands between single ones to `Fill`, which
 * calls the writer with that index and pads its text. `SubstituteList` wraps finished strings as
 * writers and takes the same path. What a writer returns is not scanned again, so braces in an
 * argument stay as they are.
 */
#include "base/format.h"

#include "base/errors.h"
#include "base/parse.h"
#include "base/utf8.h"

namespace Base {
namespace {

constexpr int maxWidth = 1000;

/// Takes what stands between the braces: "index[,width][:pattern]".
std::string Fill(std::string_view placeholder, std::span<const ArgumentWriter> arguments) {
    const size_t colon = placeholder.find(':');
    const std::string_view head = placeholder.substr(0, colon);
    // Only the part before the colon is searched, so a comma within the pattern is not taken for a
    // width.
    const size_t comma = head.find(',');
    const std::optional<int> index = TryParseInt(head.substr(0, comma));
    const std::optional<int> width = comma == head.npos ? 0 : TryParseInt(head.substr(comma + 1));
    if (!index || !width || *width < -maxWidth || *width > maxWidth) {
        throw FormatError(Concat("{", placeholder, "} is not a placeholder"));
    }
    if (*index < 0 || *index >= std::ssize(arguments)) throw FormatError(Concat("{", placeholder, "} has no argument"));

    const std::string value = arguments[*index](colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
    // A text longer than the width gives a negative count, which becomes 0: nothing is cut off.
    // "abc" in "{0,-8}" gets 5 spaces after it.
    const std::string padding(std::max(0, std::abs(*width) - static_cast<int>(CountCodePoints(value))), ' ');
    return *width < 0 ? value + padding : padding + value;
}

}

std::string SubstituteWith(std::string_view text, std::span<const ArgumentWriter> arguments) {
    std::string result;
    for (size_t position = 0; position < text.size(); ++position) {
        const char character = text[position];
        if (character != '{' && character != '}') {
            result += character;
        } else if (text.substr(position + 1).starts_with(character)) {
            // Adds one brace of the pair and steps over the other, so "{{0}}" comes out as "{0}".
            result += text[position++];
        } else {
            const size_t close = text.find('}', position);
            if (character == '}' || close == text.npos) throw FormatError(Concat("A brace is unmatched in: ", text));
            result += Fill(text.substr(position + 1, close - position - 1), arguments);
            position = close;
        }
    }
    return result;
}

std::string SubstituteList(std::string_view text, const std::vector<std::string>& arguments) {
    std::vector<ArgumentWriter> writers;
    for (const std::string& argument : arguments) writers.push_back([&argument](std::string_view) { return argument; });
    return SubstituteWith(text, writers);
}

}
