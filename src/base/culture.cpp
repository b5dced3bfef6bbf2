/*
 * Builds `Culture` records from ICU's locale data, and lets ICU change case and compare texts.
 * `Culture::Find` brings a code into one spelling and looks it up in a cache; only on a miss does
 * `Load` ask ICU and translate its date patterns into the pattern letters used here. The invariant
 * culture is a fixed table that bypasses both. Later calls lead back to ICU through the culture's
 * name alone.
 */
#include "base/culture.h"

#include <unicode/coll.h>
#include <unicode/dcfmtsym.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "base/errors.h"
#include "base/pattern_reader.h"
#include "base/text.h"

namespace Base {
namespace {

std::string Utf8(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

icu::UnicodeString Utf16(std::string_view text) { return icu::UnicodeString::fromUTF8(text); }

// The invariant culture's empty name gives ICU's root locale, not the default one of the system.
icu::Locale LocaleOf(const Culture& culture) { return icu::Locale(culture.name.c_str()); }

/// ICU's pattern letters differ from ours for weekdays, the half of the day and the full year.
std::string ToOwnPattern(const icu::UnicodeString& original) {
    // Not every font has the narrow space that stands before "PM".
    const std::string text = Replace(Utf8(original), "\u202F", " ");
    std::string pattern;
    for (PatternReader reader(text); !reader.AtEnd();) {
        if (const std::optional<std::string> literal = reader.TakeLiteral()) {
            // The quotes are put back so that letters inside a literal, such as the Spanish "de",
            // are not read as pattern letters.
            pattern += "'" + *literal + "'";
            continue;
        }
        const char symbol = reader.Take();
        const int count = 1 + reader.TakeRun(symbol);
        // Lengths are mapped and not just copied, because ICU writes a full year as a single "y"
        // and a short weekday with one to three letters. So "y" becomes "yyyy", "EEE" becomes
        // "ddd" and "EEEE" becomes "dddd".
        switch (symbol) {
            case 'y': pattern += "yyyy"; break;
            case 'E':
            case 'c': pattern += count < 4 ? "ddd" : "dddd"; break;
            case 'a':
            case 'B': pattern += "tt"; break;
            case 'L': pattern.append(count, 'M'); break;
            case 'K': pattern.append(count, 'h'); break;
            case 'G': break;
            default: pattern.append(count, symbol);
        }
    }
    // Dropping the era can leave a blank at either end.
    return Trim(pattern);
}

template <size_t size>
void CopyNames(const icu::UnicodeString* names, std::array<std::string, size>& into) {
    // The length comes from the target, so ICU's array must hold at least `size` names.
    std::transform(names, names + size, into.begin(), Utf8);
}

// ICU accepts any well-formed tag and falls back to general data for a language that it does not
// know, so success in parsing a tag does not show that the language exists.
bool IsKnownLanguage(std::string_view language) {
    int count = 0;
    const icu::Locale* const known = icu::Locale::getAvailableLocales(count);
    return std::any_of(known, known + count,
                       [&](const icu::Locale& locale) { return locale.getLanguage() == language; });
}

std::optional<Culture> Load(const std::string& tag) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
    if (U_FAILURE(status) || !IsKnownLanguage(locale.getLanguage())) return std::nullopt;

    Culture culture;
    // Taken before the keywords below are set, so that they do not become part of the name.
    culture.name = locale.toLanguageTag<std::string>(status);
    // Some locales default to another calendar or other digits, as Thai does with the Buddhist
    // calendar. These two settings hold every culture to Gregorian dates and the digits 0 to 9.
    locale.setKeywordValue("calendar", "gregorian", status);
    locale.setKeywordValue("numbers", "latn", status);
    const icu::DecimalFormatSymbols numbers(locale, status);
    const icu::DateFormatSymbols dates(locale, status);
    const std::unique_ptr<icu::DateTimePatternGenerator> patterns(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    // ICU calls do nothing once the status holds a failure, so this one check covers all the steps
    // above.
    if (U_FAILURE(status)) return std::nullopt;

    culture.decimalSeparator = Utf8(numbers.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    culture.groupSeparator = Utf8(numbers.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
    // The letters only name the fields that are wanted; ICU picks their order and separators for
    // the locale.
    const auto patternOf = [&](const char* fields) { return ToOwnPattern(patterns->getBestPattern(fields, status)); };
    culture.shortDatePattern = patternOf("yMd");
    culture.longDatePattern = patternOf("yMMMMEEEEd");
    // "j" asks for the hour as the locale prefers it, on a clock of 12 or 24 hours.
    culture.shortTimePattern = patternOf("jm");
    culture.longTimePattern = patternOf("jms");

    int count = 0;
    culture.beforeNoon = Utf8(dates.getAmPmStrings(count)[0]);
    culture.afterNoon = Utf8(dates.getAmPmStrings(count)[1]);
    CopyNames(dates.getMonths(count), culture.monthNames);
    CopyNames(dates.getShortMonths(count), culture.shortMonthNames);
    // ICU counts weekdays from 1.
    CopyNames(dates.getWeekdays(count) + 1, culture.dayNames);
    CopyNames(dates.getShortWeekdays(count) + 1, culture.shortDayNames);
    return culture;
}

}

const Culture& Culture::Invariant() {
    static const Culture invariant{
        .name = "",
        .decimalSeparator = ".",
        .groupSeparator = ",",
        .shortDatePattern = "MM/dd/yyyy",
        .longDatePattern = "dddd, dd MMMM yyyy",
        .shortTimePattern = "HH:mm",
        .longTimePattern = "HH:mm:ss",
        .beforeNoon = "AM",
        .afterNoon = "PM",
        .monthNames = {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
                       "November", "December"},
        .shortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
        .dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
        .shortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
    };
    return invariant;
}

const Culture* Culture::Find(std::string_view code) {
    if (code.empty()) return &Invariant();
    static std::mutex mutex;
    // An unknown code is kept as an empty entry, so it is not loaded again. Entries are never
    // removed and a map does not move them, so the pointers given out stay valid after the lock is
    // released.
    static std::map<std::string, std::optional<Culture>> loaded;
    // "de_DE" and "DE-de" both become "de-de" and share one entry.
    const std::string tag = ToLowerAscii(Replace(code, "_", "-"));
    const std::lock_guard lock(mutex);
    auto found = loaded.find(tag);
    // Loading happens under the lock: other callers wait, and no culture is loaded twice.
    if (found == loaded.end()) found = loaded.emplace(tag, Load(tag)).first;
    return found->second ? &*found->second : nullptr;
}

const Culture& Culture::Named(std::string_view code) {
    if (const Culture* culture = Find(code)) return *culture;
    throw ArgumentError("The culture is not supported: " + std::string(code));
}

// The whole text is converted at once, because the result may differ in length and by language:
// "ß" becomes "SS", and a Turkish "i" becomes "İ".
std::string ToUpper(std::string_view text, const Culture& culture) {
    return Utf8(Utf16(text).toUpper(LocaleOf(culture)));
}

std::string ToLower(std::string_view text, const Culture& culture) {
    return Utf8(Utf16(text).toLower(LocaleOf(culture)));
}

int CompareText(std::string_view a, std::string_view b, const Culture& culture) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(LocaleOf(culture), status));
    // Without a collator the order falls back to that of the bytes.
    return U_SUCCESS(status) ? collator->compareUTF8(a, b, status) : a.compare(b);
}

}
