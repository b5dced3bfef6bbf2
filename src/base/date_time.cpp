/*
 * Turns calendar dates, epoch seconds and text into one count of ticks and back. TicksOf checks
 * and combines the parts of a date, CalendarDay takes them apart again through the chrono
 * calendar, and the constructors refuse a count outside 0 to maxTicks. The ticks hold the time as
 * shown and the offset travels beside them, so only ToOffset and EpochSeconds reckon with it.
 * Parsing moves a PatternReader once through the text; writing moves one through the pattern and
 * hands each run of a symbol to WriteField.
 */
#include "base/date_time.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

#include "base/errors.h"
#include "base/json.h"
#include "base/maths.h"
#include "base/pattern_reader.h"
#include "base/text.h"

namespace Base {
namespace {

namespace chrono = std::chrono;

// Days from 0001-01-01, where ticks start, to 1970-01-01, where chrono starts.
constexpr int64_t daysBeforeEpoch = 719'162;
constexpr int64_t epochTicks = daysBeforeEpoch * TimeSpan::ticksPerDay;
// The years 1 to 9999 have 3,652,059 days, so this is the last tick of 9999-12-31.
constexpr int64_t maxTicks = 3'652'059 * TimeSpan::ticksPerDay - 1;

// The division drops the time of day, then the start moves from year 1 to 1970: day 719,163
// becomes chrono day 1, which is 1970-01-02.
chrono::year_month_day CalendarDay(int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::ticksPerDay - daysBeforeEpoch));
}

/// Negative when there is no such time.
int64_t TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // Ranges are checked before chrono sees the numbers, since its month and day types are too
    // small to keep any int.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return -1;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return -1;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // A day within 1 to 31 can still be missing from its month, such as 30 February.
    if (!date.ok()) return -1;
    const int64_t days = chrono::sys_days(date).time_since_epoch().count();
    return epochTicks + days * TimeSpan::ticksPerDay + TimeSpan(hour, minute, second).Ticks();
}

// Serves patterns of a single letter, so "y" alone throws although "yy" is a field.
std::string PatternNamed(char letter, const Culture& culture) {
    switch (letter) {
        case 'd': return culture.shortDatePattern;
        case 'D': return culture.longDatePattern;
        case 't': return culture.shortTimePattern;
        case 'T': return culture.longTimePattern;
        case 'g': return culture.shortDatePattern + " " + culture.shortTimePattern;
        case 'G': return culture.shortDatePattern + " " + culture.longTimePattern;
        case 'f': return culture.longDatePattern + " " + culture.shortTimePattern;
        case 'F': return culture.longDatePattern + " " + culture.longTimePattern;
        case 'o':
        case 'O': return "yyyy-MM-ddTHH:mm:ss.fffffffK";
        case 's': return "yyyy-MM-ddTHH:mm:ss";
        case 'u': return "yyyy-MM-dd HH:mm:ssZ";
        default: throw FormatError(fmt::format("'{}' is not a date pattern", letter));
    }
}

std::string WriteOffset(int seconds, int count) {
    // The sign is written from the seconds, because the hours may be zero: -1800 with a count of 3
    // gives "-00:30".
    const int minutes = std::abs(seconds) / 60;
    const std::string hours = fmt::format("{}{:0{}}", seconds < 0 ? '-' : '+', minutes / 60, std::min(count, 2));
    return count < 3 ? hours : fmt::format("{}:{:02}", hours, minutes % 60);
}

/// What a run of `count` times `symbol` stands for.
std::string WriteField(const DateTime& time, char symbol, int count, const Culture& culture) {
    const auto number = [](int value, int digits) { return fmt::format("{:0{}}", value, digits); };
    const int upToTwo = std::min(count, 2);
    const std::optional<int> offset = time.UtcOffsetSeconds();
    switch (symbol) {
        // The run length is also the padding: 2024 gives "24" for "yy", and the year 7 gives
        // "0007" for "yyyy".
        case 'y': return number(count <= 2 ? time.Year() % 100 : time.Year(), count);
        case 'M':
            if (count <= 2) return number(time.Month(), count);
            return (count == 3 ? culture.shortMonthNames : culture.monthNames)[time.Month() - 1];
        case 'd':
            if (count <= 2) return number(time.Day(), count);
            // Weekday starts at Sunday with 0, so a culture's lists of day names must start there
            // too.
            return (count == 3 ? culture.shortDayNames : culture.dayNames)[static_cast<int>(time.DayOfWeek())];
        case 'H': return number(time.Hour(), upToTwo);
        // Maps 0 to 12 and 13 to 1: (0 + 11) % 12 + 1 is 12, and (13 + 11) % 12 + 1 is 1.
        case 'h': return number((time.Hour() + 11) % 12 + 1, upToTwo);
        case 'm': return number(time.Minute(), upToTwo);
        case 's': return number(time.Second(), upToTwo);
        case 'f':
        case 'F': return time.TimeOfDay().ToString(std::string(count, symbol));
        case 't': return time.Hour() < 12 ? culture.beforeNoon : culture.afterNoon;
        case 'z': return WriteOffset(offset.value_or(0), count);
        case 'K': return !offset ? "" : *offset == 0 ? "Z" : WriteOffset(*offset, 3);
        // Writing nothing lets "%d" ask for the day number alone, where "d" would pick the short
        // date pattern.
        case '%': return "";
        // Separators end up here, as do the T and Z of the ISO patterns, and are copied as they
        // stand.
        default: return std::string(count, symbol);
    }
}

}

// A date that TicksOf refuses arrives as -1 and throws here.
DateTime::DateTime(int64_t ticks, std::optional<int> utcOffsetSeconds) : ticks(ticks), utcOffset(utcOffsetSeconds) {
    if (ticks < 0 || ticks > maxTicks) throw ArgumentOutOfRangeError("There is no such date");
}

// The date itself must exist, but the milliseconds are added as a span, so 1500 carries into the
// seconds and a sum past either end stops there.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
    : DateTime(DateTime(TicksOf(year, month, day, hour, minute, second)) + TimeSpan::FromMilliseconds(millisecond)) {}

DateTime DateTime::Nearest(int64_t ticks, std::optional<int> utcOffsetSeconds) {
    return DateTime(Clamp(ticks, int64_t(0), maxTicks), utcOffsetSeconds);
}

DateTime DateTime::Epoch() { return DateTime(epochTicks, 0); }

DateTime DateTime::MaxValue() { return DateTime(maxTicks); }

// Whole seconds are counted apart, since a double cannot hold today's number of ticks.
DateTime DateTime::FromEpochSeconds(double seconds, int utcOffsetSeconds) {
    if (std::isnan(seconds)) return Epoch().ToOffset(utcOffsetSeconds);
    // Rounding down keeps the fraction from being negative before the epoch: -0.25 becomes -1
    // whole second and 0.75, which is 750,000 microseconds or 7,500,000 ticks.
    const double whole = std::floor(seconds);
    const TimeSpan fraction(RoundToInt((seconds - whole) * 1e6) * int64_t(10));
    return (Epoch().AddSeconds(whole) + fraction).ToOffset(utcOffsetSeconds);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    const std::string trimmed = Trim(text);
    PatternReader reader(trimmed);
    bool isWellFormed = true;
    // A failed read yields 0 and clears the flag for good, so the steps below run on without
    // checks and the verdict falls at the end.
    const auto require = [&](std::optional<int> number) {
        isWellFormed = isWellFormed && number;
        return number.value_or(0);
    };
    const auto after = [&](char separator, size_t fewest, size_t most) {
        return require(reader.Skip(separator) ? reader.TakeNumber(fewest, most) : std::nullopt);
    };

    // A slash anywhere selects the form with the month first.
    const bool isIso = trimmed.find('/') == trimmed.npos;
    const int first = require(isIso ? reader.TakeNumber(4, 4) : reader.TakeNumber(1, 2));
    // Each read consumes text, so these lines must stay in this order. "06/03/2024" gives first =
    // 6 as the month, then day 3, then year 2024.
    const int month = isIso ? after('-', 1, 2) : first;
    const int day = after(isIso ? '-' : '/', 1, 2);
    const int year = isIso ? first : after('/', 4, 4);

    int hour = 0, minute = 0, second = 0, fraction = 0;
    std::optional<int> offset;
    if (reader.Skip('T') || reader.Skip(' ')) {
        hour = require(reader.TakeNumber(1, 2));
        minute = after(':', 2, 2);
        if (reader.Skip(':')) {
            second = require(reader.TakeNumber(2, 2));
            if (reader.Skip('.')) fraction = require(reader.TakeTicks());
        }
        if (reader.Skip('Z')) {
            offset = 0;
        } else if (const int sign = reader.Skip('+') ? 1 : reader.Skip('-') ? -1 : 0) {
            const int hours = require(reader.TakeNumber(2, 2));
            // Accepts "+02", "+0200" and "+02:00"; a colon with no minutes after it fails.
            const int minutes = reader.Skip(':') || !reader.AtEnd() ? require(reader.TakeNumber(2, 2)) : 0;
            if (hours > 23 || minutes > 59) return std::nullopt;
            // "-01:30" gives -1 * (1 * 60 + 30) * 60 = -5400 seconds.
            offset = sign * (hours * 60 + minutes) * 60;
        }
    }
    const int64_t ticks = TicksOf(year, month, day, hour, minute, second);
    // Text left over after a complete date makes the whole input invalid.
    if (!isWellFormed || !reader.AtEnd() || ticks < 0) return std::nullopt;
    return DateTime(ticks + fraction, offset);
}

DateTime DateTime::Parse(std::string_view text) {
    if (const std::optional<DateTime> time = TryParse(text)) return *time;
    throw FormatError(fmt::format("'{}' is not a date", text));
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Beyond this no date can be reached from any other, and a time span could not hold it.
    constexpr double furthest = double(maxTicks / TimeSpan::ticksPerSecond) + 1;
    return *this + TimeSpan::FromSeconds(std::isnan(seconds) ? seconds : Clamp(seconds, -furthest, furthest));
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Neither side can be further from zero than a time span can hold, so only the sum needs a limit.
    if (span.Ticks() > maxTicks - ticks) return DateTime(maxTicks, utcOffset);
    if (span.Ticks() < -ticks) return DateTime(0, utcOffset);
    return DateTime(ticks + span.Ticks(), utcOffset);
}

// Taking the offset away leads from the shown time to UTC: 02:00 on 1970-01-01 at offset 7200 is
// 7200 - 7200 = 0.
double DateTime::EpochSeconds() const { return (*this - Epoch()).TotalSeconds() - utcOffset.value_or(0); }

DateTime DateTime::ToOffset(int utcOffsetSeconds) const {
    // Only the difference between the clocks moves the ticks: from offset 7200 to 0 shows a time
    // two hours earlier. It is widened first so that the subtraction cannot overflow an int.
    const int64_t change = int64_t(utcOffsetSeconds) - utcOffset.value_or(0);
    return DateTime(Clamp(ticks + change * TimeSpan::ticksPerSecond, 0, maxTicks), utcOffsetSeconds);
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(ticks).year()); }

int DateTime::Month() const { return static_cast<unsigned>(CalendarDay(ticks).month()); }

int DateTime::Day() const { return static_cast<unsigned>(CalendarDay(ticks).day()); }

// Counts whole days since 1 January of the same year: 1 February at 18:00 is 31 days on, hence day
// 32.
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

std::string DateTime::ToString(std::string_view pattern, const Culture& culture) const {
    if (pattern.size() <= 1) return ToString(PatternNamed(pattern.empty() ? 'G' : pattern[0], culture), culture);
    std::string text;
    for (PatternReader reader(pattern); !reader.AtEnd();) {
        if (const std::optional<std::string> literal = reader.TakeLiteral()) {
            text += *literal;
            continue;
        }
        const char symbol = reader.Take();
        // Take has already consumed the first symbol of the run, hence the 1: "yyyy" is 1 + 3.
        const std::string field = WriteField(*this, symbol, 1 + reader.TakeRun(symbol), culture);
        // An empty fraction takes its decimal point with it, so "09:00:00." ends as "09:00:00".
        if (symbol == 'F' && field.empty() && text.ends_with('.')) text.pop_back();
        text += field;
    }
    return text;
}

std::string DateTime::ToIso() const { return ToString("yyyy-MM-ddTHH:mm:ss.FFFFFFFK"); }

DateTime DateTime::FromJson(const Json& json) { return Parse(json.AsText()); }

Json DateTime::ToJson() const { return ToIso(); }

}
