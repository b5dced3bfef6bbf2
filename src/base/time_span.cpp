/*
 * Makes, reads, writes and adds time spans, all held as one signed count of ticks. Numbers of any
 * unit and separate parts both pass through `FromMilliseconds`, which rounds and checks the range.
 * Text goes through `PatternReader` in both directions, and JSON builds on the same two text
 * methods.
 */
#include "base/time_span.h"

#include <fmt/format.h>

#include <cmath>

#include "base/errors.h"
#include "base/json.h"
#include "base/pattern_reader.h"
#include "base/text.h"

namespace Base {
namespace {

[[noreturn]] void ThrowTooLong() { throw OverflowError("The time span is too long"); }

}

// The 24.0 turns the whole sum into a double, so large parts cannot overflow an int before
// `FromMilliseconds` checks the range.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : TimeSpan(FromMilliseconds((((days * 24.0 + hours) * 60 + minutes) * 60 + seconds) * 1000 + milliseconds)) {}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    if (std::isnan(milliseconds)) throw ArgumentError("A time span needs a number");
    // Checked before `llround`, which has no defined result for a value that does not fit. The
    // limit, 922337203685477, is exact as a double, and infinity fails here too.
    if (std::abs(milliseconds) > static_cast<double>(INT64_MAX / ticksPerMillisecond)) ThrowTooLong();
    return TimeSpan(std::llround(milliseconds) * ticksPerMillisecond);
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    const std::string trimmed = Trim(text);
    PatternReader reader(trimmed);
    const bool isNegative = reader.Skip('-');
    std::optional<int> days = 0;
    std::optional<int> hours = reader.TakeNumber(1, 7);
    // The first number counts as hours until a dot shows that it was days: "1.02:03" moves the 1
    // to `days` and then reads 2 as the hours.
    if (reader.Skip('.')) days = std::exchange(hours, reader.TakeNumber(1, 2));
    // Minutes are required, so a lone "12" is no span. Seconds may be left out and are then 0, but
    // a second colon without a number after it fails.
    const std::optional<int> minutes = reader.Skip(':') ? reader.TakeNumber(1, 2) : std::nullopt;
    const bool hasSeconds = reader.Skip(':');
    const std::optional<int> seconds = hasSeconds ? reader.TakeNumber(1, 2) : 0;
    const std::optional<int> fraction = hasSeconds && reader.Skip('.') ? reader.TakeTicks() : 0;
    if (!reader.AtEnd() || !days || !hours || !minutes || !seconds || !fraction) return std::nullopt;
    if (*hours > 23 || *minutes > 59 || *seconds > 59) return std::nullopt;
    // The fraction is added as ticks because the constructor from parts goes no finer than a
    // millisecond.
    const TimeSpan span = TimeSpan(*days, *hours, *minutes, *seconds) + TimeSpan(*fraction);
    return isNegative ? -span : span;
}

std::string TimeSpan::ToString(std::string_view pattern, const Culture&) const {
    // Taking the remainder first keeps `abs` in range even for the lowest tick count.
    const int64_t fraction = std::abs(ticks % ticksPerSecond);
    if (pattern.empty() || pattern == "c") {
        // The sign is written here since the inner pattern writes none. -15,000,000 ticks give
        // "-", "00:00:01" and ".5000000".
        return fmt::format("{}{}{}", ticks < 0 ? "-" : "", ToString(Days() ? R"(d\.hh\:mm\:ss)" : R"(hh\:mm\:ss)"),
                           fraction ? fmt::format(".{:07}", fraction) : "");
    }

    std::string text;
    for (PatternReader reader(pattern); !reader.AtEnd();) {
        if (const std::optional<std::string> literal = reader.TakeLiteral()) {
            text += *literal;
            continue;
        }
        const char symbol = reader.Take();
        // The length of the run is the least width, so "hh" writes 5 as "05", while "d" still
        // writes 12 days in full.
        const int count = 1 + reader.TakeRun(symbol);
        const auto write = [&](int part) { text += fmt::format("{:0{}}", std::abs(part), count); };
        switch (symbol) {
            case 'd': write(Days()); break;
            case 'h': write(Hours()); break;
            case 'm': write(Minutes()); break;
            case 's': write(Seconds()); break;
            case 'f':
            case 'F':
                // Digits are cut, not rounded: a fraction of 1299999 under "ff" gives "12". `F`
                // then drops trailing zeros, and `left` stops it from eating zeros of an earlier
                // part.
                text += fmt::format("{:07}", fraction).substr(0, count);
                for (int left = std::min(count, 7); symbol == 'F' && left > 0 && text.ends_with('0'); --left)
                    text.pop_back();
                break;
            case '%': break;
            default: throw FormatError(fmt::format("'{}' is not a time span pattern", pattern));
        }
    }
    return text;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    // `other` is a copy, so it can hold the result.
    if (__builtin_add_overflow(ticks, other.ticks, &other.ticks)) ThrowTooLong();
    return other;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    if (__builtin_sub_overflow(ticks, other.ticks, &other.ticks)) ThrowTooLong();
    return other;
}

TimeSpan TimeSpan::FromJson(const Json& json) {
    if (json.IsNumber()) return FromSeconds(json.AsDouble());
    if (const std::optional<TimeSpan> span = TryParse(json.AsText())) return *span;
    throw FormatError(R"(expected a number of seconds or "d.hh:mm:ss")");
}

Json TimeSpan::ToJson() const { return ToString(); }

}
