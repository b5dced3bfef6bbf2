#pragma once

#include "base/time_span.h"

namespace Base {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// What a calendar and a clock show, in ticks of 100 nanoseconds since 0001-01-01, and that clock's offset from UTC
/// where it is known. Comparisons and differences look only at what is shown, so bring both sides to one offset first.
/// Naming a date outside the years 1 to 9999 throws `ArgumentOutOfRangeError`; moving one, or reading a clock, stops at
/// the first or the last moment instead, since a clock or a save may hold any number.
class DateTime {
public:
    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, std::optional<int> utcOffsetSeconds = {});
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    /// 1970-01-01 in UTC.
    static DateTime Epoch();
    static DateTime MaxValue();
    /// That moment on a clock that is `utcOffsetSeconds` ahead of UTC; not-a-number is the epoch.
    static DateTime FromEpochSeconds(double seconds, int utcOffsetSeconds = 0);
    /// Those ticks, or the first or the last moment when they lie beyond them.
    static DateTime Nearest(int64_t ticks, std::optional<int> utcOffsetSeconds = {});
    /// Reads ISO 8601 ("2024-06-03", "2024-06-03T09:00:00.25+02:00") and the invariant "06/03/2024 09:00:00".
    static std::optional<DateTime> TryParse(std::string_view text);
    /// Throws `FormatError` where `TryParse` gives nothing.
    static DateTime Parse(std::string_view text);
    /// Content and saves hold the ISO text.
    static DateTime FromJson(const Json& json);
    Json ToJson() const;

    int64_t Ticks() const { return ticks; }
    std::optional<int> UtcOffsetSeconds() const { return utcOffset; }
    /// Seconds since 1970-01-01 UTC. Here and in `ToOffset`, an unknown offset counts as UTC.
    double EpochSeconds() const;
    /// The same moment on another clock.
    DateTime ToOffset(int utcOffsetSeconds) const;
    DateTime ToUtc() const { return ToOffset(0); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    int DayOfYear() const;
    Weekday DayOfWeek() const { return static_cast<Weekday>((ticks / TimeSpan::ticksPerDay + 1) % 7); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::ticksPerDay); }
    /// The midnight at which the day began.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400); }

    /// One letter picks a pattern of the culture: "d" and "D" the short and long date, "t" and "T" the times, "g" and
    /// "G" (the default) the short date with them, "f" and "F" the long date with them; "o", "s" and "u" are ISO forms.
    /// Longer patterns are runs of y, M, d, H, h, m, s, f, F, t, z and K among literal text: "yyyy_MM_dd".
    std::string ToString(std::string_view pattern = {}, const Culture& culture = Culture::Invariant()) const;
    /// The shortest ISO 8601 text that `Parse` reads back exactly, offset included.
    std::string ToIso() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks - other.ticks); }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    int64_t ticks = 0;
    std::optional<int> utcOffset;
};

}
