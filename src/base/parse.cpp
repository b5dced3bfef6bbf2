/*
 * Turns text into integers, reals and truth values. A number takes two steps: Canonical strips
 * what the style permits and rebuilds the rest as plain digits, point and exponent, then Convert
 * hands that to `std::from_chars`. A failure in the first step means bad form, one in the second
 * means out of range, which ParseInteger reports as an overflow and TryParseReal turns into an
 * infinity or a zero.
 */
#include "base/parse.h"

#include <charconv>
#include <limits>
#include <string>

#include "base/errors.h"
#include "base/pattern_reader.h"
#include "base/text.h"

namespace Base {
namespace {

bool RemovePrefix(std::string& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.erase(0, prefix.size());
    return true;
}

bool RemoveSuffix(std::string& text, std::string_view suffix) {
    if (!text.ends_with(suffix)) return false;
    text.resize(text.size() - suffix.size());
    return true;
}

/// Leaves the digits and what stands among them, and answers whether the number is negative.
bool RemoveSign(std::string& text, NumberStyle style) {
    const bool isLenient = style == NumberStyle::Lenient;
    const auto removeCurrency = [&] { return isLenient && (RemovePrefix(text, "¤") || RemoveSuffix(text, "¤")); };
    // The currency sign may stand outside or inside the sign, so it is tried before and after, but
    // removed once at most: "¤-5" and "-¤5" both leave "5".
    const bool hadCurrency = removeCurrency();
    bool isNegative = RemovePrefix(text, "-");
    // Once a leading sign is found, no trailing one is looked for, so "-5-" keeps its last "-" and
    // Canonical refuses it.
    if (!isNegative && !RemovePrefix(text, "+") && isLenient) {
        // The ")" is checked before the "(" is removed, so an unclosed "(5" stays whole and is
        // refused later.
        isNegative =
            RemoveSuffix(text, "-") || (text.ends_with(')') && RemovePrefix(text, "(") && RemoveSuffix(text, ")"));
        if (!isNegative) RemoveSuffix(text, "+");
    }
    if (!hadCurrency) removeCurrency();
    if (isLenient) text = Trim(text);
    return isNegative;
}

/// The number in the one form that `std::from_chars` reads, or nothing when the text breaks the style.
std::optional<std::string> Canonical(std::string_view original, NumberStyle style, bool isReal) {
    std::string text = style == NumberStyle::Strict ? std::string(original) : Trim(original);
    const bool isNegative = RemoveSign(text, style);
    const bool allowsGroups = style == NumberStyle::Lenient || (isReal && style == NumberStyle::Usual);

    PatternReader reader(text);
    // A comma counts only after a digit, and group lengths are not checked: "1,23" gives 123.
    std::string number(reader.TakeDigits());
    while (allowsGroups && !number.empty() && reader.Skip(',')) number += reader.TakeDigits();
    if (isReal && reader.Skip('.')) number += "." + std::string(reader.TakeDigits());
    if (number.empty() || number == ".") return std::nullopt;
    if (isReal && (reader.Skip('e') || reader.Skip('E'))) {
        // The "+" is dropped because IsHuge reads the exponent with Convert, which takes no "+",
        // and "E" becomes "e" because IsHuge looks for that.
        number += !reader.Skip('+') && reader.Skip('-') ? "e-" : "e";
        const std::string_view exponent = reader.TakeDigits();
        if (exponent.empty()) return std::nullopt;
        number += exponent;
    }
    // Convert does not notice characters that `from_chars` leaves unread, so the "x" in "12x" must
    // be caught here.
    if (!reader.AtEnd()) return std::nullopt;
    return isNegative ? "-" + number : number;
}

template <class Number>
std::optional<Number> Convert(std::string_view canonical) {
    Number value{};
    const bool fits = std::from_chars(canonical.begin(), canonical.end(), value).ec == std::errc();
    return fits ? std::optional(value) : std::nullopt;
}

template <class Integer>
std::optional<Integer> TryParseInteger(std::string_view text, NumberStyle style) {
    const std::optional<std::string> number = Canonical(text, style, false);
    return number ? Convert<Integer>(*number) : std::nullopt;
}

/// For a number that no real can hold: whether it is too large rather than too small.
bool IsHuge(std::string_view number) {
    // Adds the exponent to the number of places from the first non-zero digit to the point.
    // "123e400" gives 3 + 400, which is huge; "0.001e-400" gives 1 - 4 - 400, which is not. A
    // leading "-" shifts both positions alike.
    const size_t mark = number.find('e');
    const std::string_view digits = number.substr(0, mark);
    const int64_t point = std::min(digits.find('.'), digits.size());
    const int64_t magnitude = point - static_cast<int64_t>(digits.find_first_of("123456789"));
    if (mark == number.npos) return magnitude > 0;
    const std::optional<int> exponent = Convert<int>(number.substr(mark + 1));
    // An exponent that does not fit an `int` outweighs the digits, so its sign decides.
    return exponent ? magnitude + *exponent > 0 : number[mark + 1] != '-';
}

template <class Real>
std::optional<Real> TryParseReal(std::string_view text, NumberStyle style) {
    using Limits = std::numeric_limits<Real>;
    if (const std::optional<std::string> number = Canonical(text, style, true)) {
        if (const std::optional<Real> value = Convert<Real>(*number)) return value;
        // The form has been checked by now, so a failed conversion means out of range. "-1e-999"
        // gives -0.
        const Real limit = IsHuge(*number) ? Limits::infinity() : 0;
        return number->starts_with('-') ? -limit : limit;
    }
    const std::string word = style == NumberStyle::Strict ? std::string(text) : Trim(text);
    if (word == "NaN") return Limits::quiet_NaN();
    if (word == "Infinity") return Limits::infinity();
    if (word == "-Infinity") return -Limits::infinity();
    return std::nullopt;
}

template <class Value>
Value Require(std::optional<Value> value, std::string_view text, const char* kind) {
    // Asks whether there is a value, not what it is, so a parsed false gets through ParseBool.
    if (!value) throw FormatError("'" + std::string(text) + "' is not " + kind);
    return *value;
}

template <class Integer>
Integer ParseInteger(std::string_view text, NumberStyle style) {
    // Done in two steps, unlike TryParseInteger, so that "abc" throws FormatError but "3000000000"
    // for an `int` throws OverflowError.
    const std::string number = Require(Canonical(text, style, false), text, "an integer");
    const std::optional<Integer> value = Convert<Integer>(number);
    if (!value) throw OverflowError(number + " is out of range");
    return *value;
}

}

std::optional<int> TryParseInt(std::string_view text, NumberStyle style) { return TryParseInteger<int>(text, style); }

std::optional<int64_t> TryParseLong(std::string_view text, NumberStyle style) {
    return TryParseInteger<int64_t>(text, style);
}

std::optional<float> TryParseFloat(std::string_view text, NumberStyle style) {
    return TryParseReal<float>(text, style);
}

std::optional<double> TryParseDouble(std::string_view text, NumberStyle style) {
    return TryParseReal<double>(text, style);
}

std::optional<bool> TryParseBool(std::string_view text) {
    const std::string word = ToLowerAscii(Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

int ParseInt(std::string_view text, NumberStyle style) { return ParseInteger<int>(text, style); }

int64_t ParseLong(std::string_view text, NumberStyle style) { return ParseInteger<int64_t>(text, style); }

float ParseFloat(std::string_view text, NumberStyle style) {
    return Require(TryParseFloat(text, style), text, "a number");
}

double ParseDouble(std::string_view text, NumberStyle style) {
    return Require(TryParseDouble(text, style), text, "a number");
}

bool ParseBool(std::string_view text) { return Require(TryParseBool(text), text, "true or false"); }

}
