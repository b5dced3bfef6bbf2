/*
 * Checks when a sale entry is active and when its current run ends, then how a calendar picks the
 * campaign to show from a table of entries. Moments are written as text, turned into epoch seconds
 * and passed in as the current time, while the UTC offset comes from the platform's clock. A test
 * that needs an offset therefore sets the clock before it asks an entry anything.
 */
#include "support/engine/runtime_test.h"
#include "template/game/sale_calendar.h"

namespace Template {
namespace {

using Repeat = MetaDataStorageSaleEntry::Repeat;

constexpr int hour = 3600;

double At(const std::string& time) { return DateTime::Parse(time).EpochSeconds(); }

class SalesTest : public Testing::RuntimeTest {
public:
    static Shared<MetaDataStorageSaleEntry> Entry(const std::string& first, const std::string& last, Repeat repeat) {
        const auto entry = MakeShared<MetaDataStorageSaleEntry>();
        // The stored dates name calendar days. StartDate and EndDate turn them into local
        // midnights, and the last day counts in full, so an entry for 3 June alone ends at
        // midnight on 4 June.
        entry->startDate = At(first);
        entry->endDate = At(last);
        entry->repeat = repeat;
        return entry;
    }
};

TEST_F(SalesTest, EntriesFollowTheLocalCalendar) {
    platform.clock.utcOffset = 10 * hour;
    // 07:00 on 15 June at +10 is 21:00 on the 14th in UTC, so the weekday has to come from local
    // time. Weekly runs also reach back before the first date, as on 26 May, while annual ones do
    // not, as on 1 January 2021. An annual 29 February falls on the 28th in 2025. An entry whose
    // last day precedes its first is not active even between the two.
    const struct {
        const char *first, *last;
        Repeat repeat;
        const char* now;
        /// Null when the entry is not active.
        const char* end;
    } cases[] = {
        {"2024-06-03", "2024-06-03", Repeat::None, "2024-06-02T23:59:59+10:00", nullptr},
        {"2024-06-03", "2024-06-03", Repeat::None, "2024-06-03T00:00:00+10:00", "2024-06-04T00:00:00+10:00"},
        {"2024-06-03", "2024-06-03", Repeat::None, "2024-06-04T00:00:00+10:00", nullptr},
        // A weekend, seen on a Saturday morning while it is still Friday in UTC.
        {"2024-06-01", "2024-06-02", Repeat::Weekly, "2024-06-15T07:00:00+10:00", "2024-06-17T00:00:00+10:00"},
        {"2024-06-01", "2024-06-02", Repeat::Weekly, "2024-06-17T07:00:00+10:00", nullptr},
        {"2024-06-01", "2024-06-02", Repeat::Weekly, "2024-05-26T12:00:00+10:00", "2024-05-27T00:00:00+10:00"},
        {"2021-12-24", "2022-01-02", Repeat::Annually, "2024-12-30T12:00:00+10:00", "2025-01-03T00:00:00+10:00"},
        {"2021-12-24", "2022-01-02", Repeat::Annually, "2025-01-02T12:00:00+10:00", "2025-01-03T00:00:00+10:00"},
        {"2021-12-24", "2022-01-02", Repeat::Annually, "2025-01-03T00:00:00+10:00", nullptr},
        {"2021-12-24", "2022-01-02", Repeat::Annually, "2021-01-01T12:00:00+10:00", nullptr},
        {"2020-01-01", "2020-01-01", Repeat::Annually, "2025-01-01T01:00:00+10:00", "2025-01-02T00:00:00+10:00"},
        {"2024-02-29", "2024-02-29", Repeat::Annually, "2025-02-28T12:00:00+10:00", "2025-03-01T00:00:00+10:00"},
        {"2024-06-05", "2024-06-03", Repeat::Weekly, "2024-06-04T12:00:00+10:00", nullptr},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(std::string(one.first) + " at " + one.now);
        const auto entry = Entry(one.first, one.last, one.repeat);
        EXPECT_EQ(entry->Active(At(one.now)), one.end != nullptr);
        if (one.end) {
            EXPECT_EQ(entry->RelativeEndDate(At(one.now)), At(one.end));
        }
        entry->disabled = true;
        EXPECT_FALSE(entry->Active(At(one.now)));
    }
}

/// Summer time that ends at 01:00 UTC on 27 October 2024, when the clocks go back from +1 hour to UTC.
class AutumnClock : public ::Platform::SimulatedClock {
public:
    int UtcOffsetSeconds(double wallSeconds) const override {
        return wallSeconds < At("2024-10-27T01:00:00Z") ? hour : 0;
    }
};

// The day that the clocks go back has 25 hours, and a sale on it lasts all of them.
TEST_F(SalesTest, ASaleEndsAtTheMidnightAfterItsLastDayAlsoWhenTheClocksChange) {
    platform.services.Provide<::Platform::Clock>(std::make_shared<AutumnClock>());
    const auto entry = Entry("2024-10-27", "2024-10-27", Repeat::None);
    EXPECT_EQ(entry->StartDate(), At("2024-10-26T23:00:00Z"));
    EXPECT_EQ(entry->EndDate(), At("2024-10-28T00:00:00Z"));
    // Adding 24 hours to the start would end the sale at 23:00 UTC; this moment lies in the 25th
    // hour.
    EXPECT_TRUE(entry->Active(At("2024-10-27T23:30:00Z")));
    EXPECT_FALSE(entry->Active(At("2024-10-28T00:00:00Z")));
}

// A clock set past the calendar's last day reads as that day: a weekly sale is still on, and ends at its midnight.
TEST_F(SalesTest, AClockBeyondTheLastYearReadsAsItsLastDay) {
    // 24 December to 2 January spans ten days, so its weekly repeat covers all weekdays. The
    // annual run around 31 December 9999 would end in the year 10000, and it is expected to be
    // off.
    for (const double now : {At("9999-12-31T23:59:59Z") + 1, 1e300, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(now);
        EXPECT_TRUE(Entry("2021-12-24", "2022-01-02", Repeat::Weekly)->Active(now));
        EXPECT_EQ(Entry("2021-12-24", "2022-01-02", Repeat::Weekly)->RelativeEndDate(now), At("9999-12-31"));
        EXPECT_FALSE(Entry("2021-12-24", "2022-01-02", Repeat::Annually)->Active(now));
        EXPECT_FALSE(Entry("2021-12-24", "2022-01-02", Repeat::None)->Active(now));
    }
}

TEST_F(SalesTest, OneCampaignIsOnAtATimeAndCountsDownToItsBundlesEnd) {
    const auto table = Build(R"({"MetaDataStorageSale": {"asset": {"type": "MetaDataStorageSaleAsset", "sheets": {
        "MetaDataStorageSaleIap": [{"id": "a"}, {"id": "b"}, {"id": "c"}, {"id": "off", "disabled": true}],
        "MetaDataStorageSaleEntry": [
          {"code": "monday", "iapId": "c", "startDate": "2024-01-01", "endDate": "2024-01-01", "repeat": "Weekly"},
          {"code": "june", "iapId": "a", "startDate": "2024-06-03", "endDate": "2024-06-04", "repeat": "None"},
          {"code": "june", "iapId": "b", "startDate": "2024-06-03", "endDate": "2024-06-04", "repeat": "None"},
          {"code": "june", "iapId": "off", "startDate": "2024-06-03", "endDate": "2024-06-30", "repeat": "None"},
          {"code": "june", "iapId": "c", "startDate": "2024-06-05", "endDate": "2024-06-06", "repeat": "None"},
          {"code": "june", "iapId": "c", "startDate": "2024-06-20", "endDate": "2024-06-21", "repeat": "None"}]}}}})");
    SaleCalendar calendar;
    calendar.SetTable(table->GetComponent<MetaDataStorageSale>());
    using Ids = std::vector<std::string>;

    const double monday = At("2024-06-03T09:00:00Z");
    // 3 June is a Monday, so the weekly entry matches as well, yet the june campaign is the one
    // shown. Its c row starts later and the item off is disabled, which leaves a and b.
    EXPECT_TRUE(calendar.Update(monday));
    EXPECT_EQ(calendar.ActiveSales().Keys(), (Ids{"a", "b"}));
    // a and b end at midnight on 5 June, the moment c's row begins, so the countdown runs on to 7
    // June. The row of 20 June comes after a gap and does not extend it.
    EXPECT_EQ(calendar.EndTime(monday), At("2024-06-07"));
    // Update tells whether the active sales changed, so the same set an hour later gives false.
    EXPECT_FALSE(calendar.Update(monday + hour));

    EXPECT_TRUE(calendar.Update(At("2024-06-10T09:00:00Z")));
    EXPECT_EQ(calendar.ActiveSales().At("c")->code, "monday");

    calendar.disabled = true;
    EXPECT_TRUE(calendar.Update(monday));
    EXPECT_EQ(calendar.EndTime(monday), std::nullopt);
}

}
}
