#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Base {

/// How a language and region write numbers and dates. Cultures never change and live as long as the process.
struct Culture {
    /// Neutral English conventions: the default of every format and parser, and the only one for stored text.
    static const Culture& Invariant();
    /// By a code such as "de" or "en-us", in any case; the empty code is the invariant culture. Null when unknown.
    static const Culture* Find(std::string_view code);
    /// Throws `ArgumentError` where `Find` gives nothing.
    static const Culture& Named(std::string_view code);

    std::string name;
    std::string decimalSeparator;
    std::string groupSeparator;
    std::string shortDatePattern;
    std::string longDatePattern;
    std::string shortTimePattern;
    std::string longTimePattern;
    std::string beforeNoon;
    std::string afterNoon;
    std::array<std::string, 12> monthNames;
    std::array<std::string, 12> shortMonthNames;
    /// From Sunday.
    std::array<std::string, 7> dayNames;
    std::array<std::string, 7> shortDayNames;
};

std::string ToUpper(std::string_view text, const Culture& culture = Culture::Invariant());
std::string ToLower(std::string_view text, const Culture& culture = Culture::Invariant());
/// Dictionary order: negative when `a` comes first, 0 when they tie.
int CompareText(std::string_view a, std::string_view b, const Culture& culture = Culture::Invariant());

}
