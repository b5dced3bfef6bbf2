#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/culture.h"

namespace Base {

/// Writes a number in a pattern. Halves round away from zero, on 15 significant digits (7 of a float).
///
/// - empty, "G" or "R": the shortest text that reads back exactly ("0.1", "1E+15", "NaN", "-Infinity");
/// - a letter and a precision: "D4" and "X2" (integers only), "F2", "N0", "P1", "E3", "G17";
/// - a picture of "0", "#", ".", "," and "%" among literal text, with up to three ";" sections: "00", "#,##0.##".
///
/// Throws `FormatError` for an unknown letter.
std::string FormatNumber(double value, std::string_view pattern = {}, const Culture& culture = Culture::Invariant());
std::string FormatNumber(float value, std::string_view pattern = {}, const Culture& culture = Culture::Invariant());

namespace Detail {
std::string FormatInteger(uint64_t bits, bool isSigned, int width, std::string_view pattern, const Culture& culture);
}

template <std::integral Integer>
std::string FormatNumber(Integer value, std::string_view pattern = {}, const Culture& culture = Culture::Invariant()) {
    return Detail::FormatInteger(static_cast<uint64_t>(value), std::is_signed_v<Integer>, sizeof value * 8, pattern,
                                 culture);
}

}
