/*
 * Checks how the desktop's command line is read: the forms an option may take, and the exact words
 * of each refusal. A refusal is an ArgumentError whose text ends in a pointer to the help.
 */
#include "desktop/command_line.h"

#include <gmock/gmock.h>

#include "base/errors.h"

namespace Desktop {
namespace {

// Puts a program name in front, since the first argument is the program and not an option.
CommandLine Parse(std::vector<const char*> words) {
    words.insert(words.begin(), "stationhouse");
    return CommandLine::Parse(static_cast<int>(words.size()), words.data());
}

TEST(CommandLineTest, ReadsTheOptionsInEitherForm) {
    // Values may follow an equals sign or stand as the next word. After the bare "--" options end,
    // so "--link" is taken as the launch link.
    const CommandLine line = Parse({"--content=stock", "--data-dir", "saves", "--verbose", "--check-content=false",
                                    "--size", "600x800", "--", "--link"});
    EXPECT_EQ(line.settings.contentFolder, "stock");
    EXPECT_EQ(line.settings.dataFolder, "saves");
    EXPECT_TRUE(line.verbose);
    EXPECT_FALSE(line.checkContent);
    EXPECT_EQ(line.settings.size.width, 600);
    EXPECT_EQ(line.settings.launchLink, "--link");
    // A request for help is answered even beside an unknown option, which alone would be refused.
    EXPECT_THAT(Parse({"--bogus", "--help"}).answer, testing::Optional(testing::HasSubstr("--content DIR")));
}

TEST(CommandLineTest, SaysWhatIsWrongInItsOwnWordsNamingTheOption) {
    // An option does not swallow a following option as its value: "--cloud-dir" before "--verbose"
    // counts as missing its DIR. Repeats are refused in mixed forms too.
    const std::pair<std::vector<const char*>, std::string> cases[] = {
        {{"--content", ""}, "--content is missing its DIR"},
        {{"--content="}, "--content is missing its DIR"},
        {{"--data-dir"}, "--data-dir is missing its DIR"},
        {{"--cloud-dir", "--verbose"}, "--cloud-dir is missing its DIR"},
        {{"--content", "--", "link"}, "--content is missing its DIR"},
        {{"--locale", "en", "--locale=fr"}, "--locale is given twice; give it once"},
        {{"--content", "a", "--content", "b"}, "--content is given twice; give it once"},
        {{"--verbose=true,abc"}, "--verbose is a switch: give it alone, or =true or =false"},
        {{"--check-content=2"}, "--check-content is a switch: give it alone, or =true or =false"},
        {{"--bogus"}, "--bogus is not an option of stationhouse"},
        {{"-x"}, "-x is not an option of stationhouse"},
        {{"one", "two"}, "\"two\" is one word too many for stationhouse"},
        {{"--", "one", "--two"}, "\"--two\" is one word too many for stationhouse"},
        {{""}, "The LINK is empty"},
        {{"--size", "10"}, "--size: \"10\" is not a usable WxH"},
    };
    for (const auto& [words, told] : cases) {
        try {
            Parse(words);
            // Reached only when Parse returned without throwing.
            ADD_FAILURE() << told << ": accepted";
        } catch (const Base::ArgumentError& error) {
            EXPECT_EQ(std::string(error.what()), told + " (see --help)") << "for " << told;
        }
    }
}

}
}
