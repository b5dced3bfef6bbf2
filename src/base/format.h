#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/enumeration.h"
#include "base/number_format.h"

namespace Base {

/// The text of a text, a number, a truth value ("True"), a described enumeration or anything with a `ToString`.
/// An empty optional or handle gives the empty text.
template <class Value>
std::string ToText(const Value& value, std::string_view pattern = {}, const Culture& culture = Culture::Invariant()) {
    if constexpr (std::is_convertible_v<const Value&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<Value, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<Value, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_arithmetic_v<Value>) {
        return FormatNumber(value, pattern, culture);
    } else if constexpr (DescribedEnum<Value>) {
        return EnumName(value);
    } else if constexpr (std::is_enum_v<Value>) {
        return FormatNumber(static_cast<int64_t>(value), pattern, culture);
    } else if constexpr (requires { value.ToString(pattern, culture); }) {
        return value.ToString(pattern, culture);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (requires { typename Value::length_type; }) {
        std::string text = "(";
        for (int axis = 0; axis < value.length(); ++axis) {
            text += (axis ? ", " : "") + ToText(value[axis], pattern.empty() ? "F2" : pattern, culture);
        }
        return text + ")";
    } else {
        return value ? ToText(*value, pattern, culture) : std::string();
    }
}

/// The texts of all the pieces, one after another.
template <class... Pieces>
std::string Concat(const Pieces&... pieces) {
    std::string text;
    ((text += ToText(pieces)), ...);
    return text;
}

/// Writes one argument of a substitution in the pattern that its placeholder names.
using ArgumentWriter = std::function<std::string(std::string_view pattern)>;

std::string SubstituteWith(std::string_view text, std::span<const ArgumentWriter> arguments);
std::string SubstituteList(std::string_view text, const std::vector<std::string>& arguments);

/// Fills "{0}", "{1:N0}" and "{2,-8}" (padded to a width); "{{" and "}}" are braces. Throws `FormatError` for a
/// stray brace and for a placeholder that has no argument.
template <class... Arguments>
std::string Substitute(std::string_view text, const Arguments&... arguments) {
    const std::array<ArgumentWriter, sizeof...(Arguments)> writers{
        ArgumentWriter([&](std::string_view pattern) { return ToText(arguments, pattern); })...};
    return SubstituteWith(text, writers);
}

}
