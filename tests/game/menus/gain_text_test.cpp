/*
 * Runs GainText over a table of amounts and the texts expected for them.
 */
#include "game/ui/menus/gain_text.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

TEST(GainTextTest, KeepsEveryFractionAndShortensOnlyLargeWholeGains) {
    // 12345 becomes 12.3K, while 12345.5 is written in full because of its fraction, and 9999 is
    // still too small to shorten.
    const std::pair<double, const char*> gains[] = {{7.5, "7.5"},         {2.5, "2.5"},    {12, "12"},
                                                    {0.125, "0.125"},     {9999, "9999"},  {12345, "12.3K"},
                                                    {12345.5, "12345.5"}, {4e12, "4.00T"}, {-0.5, "-0.5"}};
    for (const auto& [gain, text] : gains) EXPECT_EQ(GainText(gain), text) << gain;
}

}
}
