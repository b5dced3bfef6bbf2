#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace Base {

/// Steps through a number, date or span pattern, or through a text written in one.
class PatternReader {
public:
    explicit PatternReader(std::string_view text) : rest(text) {}

    bool AtEnd() const { return rest.empty(); }
    /// Not at the end.
    char Take() { return TakeText(1).front(); }
    bool Skip(char expected) { return rest.starts_with(expected) && !TakeText(1).empty(); }
    /// How many more times `symbol` follows.
    int TakeRun(char symbol) { return static_cast<int>(TakeText(rest.find_first_not_of(symbol)).size()); }
    std::string_view TakeDigits(size_t most = std::string_view::npos) {
        return TakeText(std::min(most, rest.find_first_not_of("0123456789")));
    }
    /// Nothing unless there are at least `fewest` digits, and at least one.
    std::optional<int> TakeNumber(size_t fewest, size_t most) {
        const std::string digits(TakeDigits(most));
        return digits.empty() || digits.size() < fewest ? std::nullopt : std::optional(std::stoi(digits));
    }
    /// The digits after the point of a number of seconds, in ticks. Further digits are dropped.
    std::optional<int> TakeTicks() {
        std::string digits(TakeDigits());
        if (digits.empty()) return std::nullopt;
        digits.resize(7, '0');
        return std::stoi(digits);
    }
    /// Text in quotes, or the character after a backslash.
    std::optional<std::string> TakeLiteral() {
        if (Skip('\\')) return std::string(TakeText(1));
        for (const char quote : {'\'', '"'}) {
            if (!Skip(quote)) continue;
            const std::string literal(TakeText(rest.find(quote)));
            Skip(quote);
            return literal;
        }
        return std::nullopt;
    }

private:
    std::string_view TakeText(size_t count) {
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view rest;
};

}
