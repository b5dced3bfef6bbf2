/*
 * Checks which values the `--dpi` option accepts and what the error says about the others, by
 * parsing a command line without starting the game.
 */
#include <gmock/gmock.h>

#include "base/errors.h"
#include "desktop/command_line.h"

namespace Testing {
namespace {

using Desktop::CommandLine;
using testing::HasSubstr;
using testing::Not;

CommandLine ParseDensity(const char* density) {
    const char* const arguments[] = {"stationhouse", "--dpi", density};
    return CommandLine::Parse(3, arguments);
}

TEST(DensityOptionTest, TakesFractionsWithinItsRange) {
    // Both ends of the range, 1 and 2000, are valid themselves.
    const std::pair<const char*, float> cases[] = {{"1.5", 1.5f}, {"1", 1}, {"2000", 2000}, {"326", 326}};
    for (const auto& [text, density] : cases) EXPECT_EQ(ParseDensity(text).settings.dpi, density) << text;
}

TEST(DensityOptionTest, SaysWhyAValueIsRefused) {
    // NaN and Infinity do parse as numbers, so the range check has to refuse them. NaN fails every
    // ordered comparison, so testing for "below 1 or above 2000" would let it through.
    const std::pair<const char*, std::string> cases[] = {
        {"abc", "\"abc\" is not a number"},           {"1.5x", "\"1.5x\" is not a number"},
        {"0.5", "\"0.5\" is not between 1 and 2000"}, {"2000.5", "\"2000.5\" is not between 1 and 2000"},
        {"NaN", "\"NaN\" is not between 1 and 2000"}, {"Infinity", "\"Infinity\" is not between 1 and 2000"},
    };
    for (const auto& [text, reason] : cases) {
        EXPECT_THAT([text = text] { ParseDensity(text); },
                    testing::ThrowsMessage<Base::ArgumentError>(AllOf(HasSubstr("--dpi"), HasSubstr(reason))))
            << text;
    }
}

}
}
