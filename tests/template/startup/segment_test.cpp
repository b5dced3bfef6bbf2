/*
 * Checks when a segment row accepts a player, by running a table of cases through
 * CheckRequirements. Each case pairs a row with a player's tier, day, payment and video history
 * and says whether the row passes.
 */
#include <gtest/gtest.h>

#include "template/data/template_tables.h"

namespace Template {
namespace {

Shared<MetaDataStorageTemplateSegment> Row(std::string tier, bool day1, int oneDay, int threeDays, int sevenDays,
                                           int timeSinceAdvert, bool hasPurchases = false) {
    const auto row = MakeShared<MetaDataStorageTemplateSegment>();
    row->tier = std::move(tier);
    row->day1 = day1;
    row->hasPurchases = hasPurchases;
    row->oneDayAdverts = oneDay;
    row->threeDayAdverts = threeDays;
    row->sevenDayAdverts = sevenDays;
    row->timeSinceAdvert = timeSinceAdvert;
    return row;
}

TEST(SegmentRowTest, PassesOnlyWhenEveryRequirementHolds) {
    // Two videos today, three yesterday, and ten eight days ago, which no window reaches.
    const OrderedMap<int, int> watched{{0, 2}, {1, 3}, {7, 10}};
    const OrderedMap<int, int> none;
    struct Case {
        Shared<MetaDataStorageTemplateSegment> row;
        std::string tier;
        int day;
        bool paid;
        // Held by reference, so watched and none must outlive the table.
        const OrderedMap<int, int>& videos;
        int secondsSinceVideo;
        bool passes;
    };
    // watched counts 2 videos for one day, 2 + 3 = 5 for three days and still 5 for seven, so
    // minimums of 3 and 6 fail and 5 passes. The time since a video may equal the limit of 600 but
    // not exceed it, and a limit of 0 means none. A row with hasPurchases needs a paying player.
    // Tiers must be equal, and an empty tier is no wildcard: it accepts only an empty one.
    const Case cases[] = {
        {Row("us", true, 0, 0, 0, 0), "us", 1, false, none, 0, true},
        {Row("us", true, 0, 0, 0, 0), "us", 2, false, none, 0, false},
        {Row("us", false, 0, 5, 0, 0), "us", 9, false, watched, 0, true},
        {Row("us", false, 3, 0, 0, 0), "us", 9, false, watched, 0, false},
        {Row("us", false, 0, 0, 6, 0), "us", 9, false, watched, 0, false},
        {Row("us", false, 0, 0, 0, 600), "us", 9, false, watched, 600, true},
        {Row("us", false, 0, 0, 0, 600), "us", 9, false, watched, 601, false},
        {Row("us", false, 0, 0, 0, 0), "us", 9, false, watched, 1'000'000, true},
        {Row("us", false, 0, 0, 0, 0, true), "us", 9, false, none, 0, false},
        {Row("us", false, 0, 0, 0, 0, true), "us", 9, true, none, 0, true},
        {Row("", false, 0, 0, 0, 0), "", 9, false, none, 0, true},
        {Row("us", false, 0, 0, 0, 0), "", 9, false, none, 0, false},
        {Row("", false, 0, 0, 0, 0), "us", 9, false, none, 0, false},
    };
    int index = 0;
    for (const Case& test : cases) {
        EXPECT_EQ(test.row->CheckRequirements(test.tier, test.day, test.paid, test.videos, test.secondsSinceVideo),
                  test.passes)
            << "case " << index;
        // Counts from 0, so the number in a failure message is the position in the table.
        ++index;
    }
}

}
}
