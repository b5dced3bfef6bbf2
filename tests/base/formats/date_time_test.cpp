/*
 * Checks dates and time spans: their tick arithmetic, their limits, offsets, patterns and parsing.
 * The two types treat their limits differently: moving a date past the calendar stops at its edge,
 * while a span that grows too large throws. Text that a type writes in its standard form must also
 * read back to the same value.
 */
#include "base/date_time.h"

#include <gtest/gtest.h>

#include "base/errors.h"

namespace Base {
namespace {

// 2024-06-03T09:00:00Z, in seconds since 1970.
constexpr double mondayMorning = 1717405200;

TEST(DateTimeTest, TicksCountFromTheYearOne) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    // A tick is 100 nanoseconds: 719,162 days of 864,000,000,000 ticks each.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime::MaxValue().ToIso(), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(-1), ArgumentOutOfRangeError);
}

// A clock, or a time in a save, may read anything; what is computed from it stays within the calendar.
TEST(DateTimeTest, MovingAndReadingStopAtTheFirstAndTheLastMoment) {
    const DateTime last = DateTime::MaxValue();
    EXPECT_EQ(DateTime().AddSeconds(-1), DateTime());
    EXPECT_EQ(last.AddDays(1), last);
    // The sum does not fit in 64 bits, so the limit must be applied without wrapping round.
    EXPECT_EQ(last + TimeSpan(INT64_MAX), last);
    EXPECT_EQ(DateTime(2024, 6, 3) - TimeSpan(INT64_MAX), DateTime());
    EXPECT_EQ(DateTime(2024, 6, 3).AddSeconds(1e300), last);
    EXPECT_EQ(DateTime(2024, 6, 3).AddDays(-1e300), DateTime());
    EXPECT_EQ(DateTime(2024, 6, 3).AddDays(1.5), DateTime(2024, 6, 4, 12));
    // NaN lies on neither side, so there is no edge to stop at.
    EXPECT_THROW(DateTime().AddSeconds(NAN), ArgumentError);

    // 253402300800 is the first second of the year 10000, just past the end. Unlike `AddSeconds`,
    // reading a clock takes NaN, as the start of 1970.
    const struct {
        double seconds;
        const char* date;
    } readings[] = {{1e300, "9999-12-31T23:59:59.9999999"},
                    {253402300800, "9999-12-31T23:59:59.9999999"},
                    {-1e300, "0001-01-01"},
                    {-INFINITY, "0001-01-01"},
                    {INFINITY, "9999-12-31T23:59:59.9999999"},
                    {NAN, "1970-01-01"}};
    for (const auto& [seconds, date] : readings) {
        EXPECT_EQ(DateTime::FromEpochSeconds(seconds).ToUtc(), DateTime::Parse(date)) << seconds;
        // An offset of 14 hours would carry the reading of the last moment past the calendar, and
        // writing it must still work.
        EXPECT_NO_THROW(DateTime::FromEpochSeconds(seconds, 14 * 3600).ToString("f")) << seconds;
    }
    EXPECT_EQ(DateTime::Nearest(INT64_MIN), DateTime());
    EXPECT_EQ(DateTime::Nearest(INT64_MAX), last);
}

TEST(DateTimeTest, AnOffsetChangesTheReadingButNotTheMoment) {
    // 09:00 less 9:30 is 23:30 on the day before, so the date and weekday change while the epoch
    // seconds do not.
    const DateTime local = DateTime::FromEpochSeconds(mondayMorning + 0.25, -(9 * 3600 + 1800));
    EXPECT_EQ(local.ToIso(), "2024-06-02T23:30:00.25-09:30");
    EXPECT_EQ(local.DayOfWeek(), Weekday::Sunday);
    EXPECT_EQ(local.Date(), DateTime(2024, 6, 2));
    EXPECT_EQ(local.EpochSeconds(), mondayMorning + 0.25);
    EXPECT_EQ(local.ToUtc().ToIso(), "2024-06-03T09:00:00.25Z");
}

TEST(DateTimeTest, WritesPatterns) {
    // Just after midnight, `HH` gives 00 but `h` gives 12.
    const DateTime time(2024, 6, 3, 0, 5, 9, 120);
    EXPECT_EQ(time.ToString(), "06/03/2024 00:05:09");
    // A single letter names a whole pattern; longer ones are read piece by piece, with quoted text
    // copied.
    EXPECT_EQ(time.ToString("f"), "Monday, 03 June 2024 00:05");
    EXPECT_EQ(time.ToString("yyMMddHHmmssffffff"), "240603000509120000");
    EXPECT_EQ(time.ToString("ddd d MMM 'at' h tt"), "Mon 3 Jun at 12 AM");
    EXPECT_EQ(time.ToString("G", Culture::Named("en-US")), "6/3/2024 12:05:09 AM");
    EXPECT_EQ(time.ToString("D", Culture::Named("de")), "Montag, 3. Juni 2024");
}

TEST(DateTimeTest, ReadsWhatItWrites) {
    for (const char* text : {"2024-02-29T23:59:50", "0001-01-01T00:00:00.0000001Z", "2024-06-03T09:00:00+05:45"}) {
        EXPECT_EQ(DateTime::Parse(text).ToIso(), text);
    }
    EXPECT_EQ(DateTime::Parse("06/03/2024 09:30:00"), DateTime(2024, 6, 3, 9, 30));
    for (const char* text : {"", "2024-06", "2023-02-29", "2024-06-03T24:00", "2024-06-03T09:00+2", "2024-06-03x"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
}

TEST(TimeSpanTest, WritesAndReadsItsParts) {
    // 3675 seconds are 1:01:15. `mm` is the minutes part, so the hour is left out and not added as
    // 61.
    EXPECT_EQ(TimeSpan::FromSeconds(3675).ToString(R"(mm\:ss)"), "01:15");
    // Rounded to the full minute before it is split, or it would read 0m 59s.
    EXPECT_EQ(TimeSpan::FromSeconds(59.999996f).ToString("m'm 's's'"), "1m 0s");
    const TimeSpan negative = -TimeSpan(1, 2, 3, 4, 500);
    EXPECT_EQ(negative.ToString(), "-1.02:03:04.5000000");
    EXPECT_EQ(TimeSpan::TryParse(negative.ToString()), negative);
    EXPECT_FALSE(TimeSpan::TryParse("00:60"));
    // In a span's pattern the colon must be escaped, as in the first check.
    EXPECT_THROW(negative.ToString("mm:ss"), FormatError);
    EXPECT_THROW(TimeSpan::FromSeconds(1e300), OverflowError);
    EXPECT_THROW(TimeSpan(INT64_MAX) + TimeSpan(1), OverflowError);
}

}
}
