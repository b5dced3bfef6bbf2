/*
 * Takes one script line apart by cutting words off its front or a number off its end. What is left
 * is kept in rest, trimmed after each cut, so an empty rest means that nothing is left to take. A
 * line that starts with # counts as empty.
 */
#include "arguments.h"

#include <cmath>

#include "base/parse.h"
#include "base/text.h"

namespace Playtest {

namespace {
constexpr const char* blanks = " \t";
}

Arguments::Arguments(std::string_view line) : rest(Trim(line)) {
    if (rest.starts_with('#')) rest.clear();
}

std::string Arguments::Word() {
    if (IsEmpty()) throw ScriptError("an argument is missing");
    const bool isQuoted = rest.front() == '"';
    const size_t end = isQuoted ? rest.find('"', 1) : rest.find_first_of(blanks);
    if (isQuoted && end == std::string::npos) throw ScriptError("a closing quote is missing");
    std::string word = isQuoted ? rest.substr(1, end - 1) : rest.substr(0, end);
    // For "big door" 3 with the quotes, the word is big door and 3 remains. An unquoted last word
    // has no blank after it and leaves nothing.
    rest = end == std::string::npos ? "" : Trim(rest.substr(end + 1));
    return word;
}

std::string Arguments::Text() {
    if (IsEmpty()) throw ScriptError("an argument is missing");
    const std::string text = std::exchange(rest, {});
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    const bool isQuoted = text.size() > 1 && text.front() == '"' && text.back() == '"';
    return isQuoted ? text.substr(1, text.size() - 2) : text;
}

double Arguments::Number() {
    const std::string word = Word();
    const std::optional<double> number = ToNumber(word);
    if (!number) throw ScriptError("\"" + word + "\" is not a number");
    return *number;
}

double Arguments::Seconds() {
    const double seconds = Number();
    if (seconds < 0) throw ScriptError("a negative number is of no use here");
    return seconds;
}

double Arguments::LastSeconds() {
    const size_t blank = rest.find_last_of(blanks);
    // A single remaining word is refused too, since it would leave nothing before the number.
    if (blank == std::string::npos) throw ScriptError("an argument is missing");
    const double seconds = Arguments(rest.substr(blank)).Seconds();
    rest = Trim(rest.substr(0, blank));
    return seconds;
}

void Arguments::RequireEnd() const {
    if (!IsEmpty()) throw ScriptError("\"" + rest + "\" is too much");
}

std::optional<double> ToNumber(std::string_view text) {
    const std::optional<double> number = TryParseDouble(text, NumberStyle::Strict);
    // NaN would pass the check for negative numbers, because it compares as neither less nor
    // greater.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}
