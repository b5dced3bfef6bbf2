#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// All read the invariant culture. `TryParse...` gives nothing where `Parse...` throws: `FormatError`, or
// `OverflowError` for an integer that does not fit.
namespace Base {

/// What may stand in a number besides its digits, a leading sign and, in a real, a point and an exponent.
enum class NumberStyle {
    /// Nothing else.
    Strict,
    /// White space around it, and "," between the digits before a real's point.
    Usual,
    /// Also "," in an integer, a trailing sign, parentheses for a negative number and the currency sign.
    Lenient,
};

std::optional<int> TryParseInt(std::string_view text, NumberStyle style = NumberStyle::Usual);
std::optional<int64_t> TryParseLong(std::string_view text, NumberStyle style = NumberStyle::Usual);
/// Reals take "NaN", "Infinity" and "-Infinity" too. One that is too large reads as an infinity.
std::optional<float> TryParseFloat(std::string_view text, NumberStyle style = NumberStyle::Usual);
std::optional<double> TryParseDouble(std::string_view text, NumberStyle style = NumberStyle::Usual);
/// "true" or "false" in any case, with white space around it.
std::optional<bool> TryParseBool(std::string_view text);

int ParseInt(std::string_view text, NumberStyle style = NumberStyle::Usual);
int64_t ParseLong(std::string_view text, NumberStyle style = NumberStyle::Usual);
float ParseFloat(std::string_view text, NumberStyle style = NumberStyle::Usual);
double ParseDouble(std::string_view text, NumberStyle style = NumberStyle::Usual);
bool ParseBool(std::string_view text);

}
