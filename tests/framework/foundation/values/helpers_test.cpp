/*
 * Checks small independent helpers for values, text, file addresses, asset names and a typewriter
 * effect by comparing their results with literals. Most calls stand alone. The query, property and
 * typewriter tests change one object step by step, so the order of their lines matters.
 */
#include <gtest/gtest.h>

#include "base/errors.h"
#include "framework/foundation/helper/animation_typewrite.h"
#include "framework/foundation/helper/asset_name_helper.h"
#include "framework/foundation/helper/filename_helper.h"
#include "framework/foundation/helper/set_property_utility.h"
#include "framework/foundation/helper/text_helpers.h"
#include "framework/foundation/helper/value_helpers.h"

namespace Zelvoran::Helper {
namespace {

using namespace Base;

TEST(ValueHelpersTest, TellsNumbersByTheirExactType) {
    using namespace ObjectExtensions;
    EXPECT_TRUE(IsIntegerNumber(uint64_t(1)));
    EXPECT_TRUE(IsNumber(1.f));
    // An empty value, a bool and a byte are not numbers here, although C++ itself counts bool
    // among the arithmetic types.
    for (const std::any& other : {std::any(), std::any(true), std::any(std::byte(1))}) EXPECT_FALSE(IsNumber(other));
    EXPECT_TRUE(IsHashSet(OrderedSet<int>()));
    EXPECT_FALSE(IsHashSet(std::vector<int>()));
}

TEST(ValueHelpersTest, RectanglesWorkByTheirCorners) {
    using namespace RectExtensions;
    // Given as x, y, width and height: left covers 0 to 2 both ways, right covers x from 2 to 4
    // and y from 1 to 5.
    const Rect left{0, 0, 2, 2}, right{2, 1, 2, 4};
    EXPECT_EQ(Union(left, right), (Rect{0, 0, 4, 5}));
    EXPECT_EQ(Intersect(left, right).rectangle, (Rect{2, 1, 0, 1}));
    // Sharing the edge at x = 2 is enough to intersect, even with a common width of 0. Moved down
    // by 2, right starts at y = 3 and misses left, which ends at 2.
    EXPECT_TRUE(Intersect(left, right).intersects);
    EXPECT_FALSE(Intersect(left, Offset(right, {0, 2})).intersects);
    EXPECT_EQ(AddPoint(left, {-1, 3}), (Rect{-1, 0, 3, 3}));
    EXPECT_EQ(NonInverted({1, 1, -2, 2}), (Rect{1, 1, -2, 2}));
    EXPECT_EQ(RectHelper::Lerp(left, right, 0.5f), (Rect{1, 0.5f, 2, 3}));
}

TEST(ValueHelpersTest, RoundsHalvesToEvenAndInfinityToTheLeastInteger) {
    // A half goes to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4. Infinity fits no
    // int and has a defined result instead.
    const std::pair<double, int> cases[] = {{2.5, 2},   {3.5, 4}, {-2.5, -2},
                                            {-3.5, -4}, {0.5, 0}, {INFINITY, std::numeric_limits<int>::min()}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(MathfHelper::RoundToInt(value), rounded) << value;
    // The factor is limited to 1; without that the result would be 2 + 2 * 3 = 8.
    EXPECT_EQ(MathfHelper::Lerp(2, 4, 3), 4);
}

TEST(TextHelpersTest, WorksOnWholeCharacters) {
    // A space goes before each capital, digits stay with what precedes them, and the first letter
    // is raised even though it takes two bytes.
    EXPECT_EQ(StringExtensions::ConvertCamelCaseToHumanReadable("éliteUI2Cost"), "Élite U I2 Cost");
    EXPECT_EQ(StringExtensions::ConvertCamelCaseToHumanReadable(""), "");
    // The euro sign takes three bytes but is replaced by a single underscore.
    EXPECT_EQ(StringExtensions::Replace(
                  "a€b", [](char32_t character) { return character > 127; }, '_'),
              "a_b");
}

TEST(TextHelpersTest, AppendsToAQueryAndFindsWholeNames) {
    // The query is present but empty, so the first append adds no '&' and the second one does. The
    // value is already escaped and is not escaped again.
    Uri uri("game://open?");
    UriBuilderExtensions::AppendQuery(uri, "page", "a%20b");
    UriBuilderExtensions::AppendQuery(uri, "p=");
    EXPECT_EQ(uri.Query(), "?page=a%20b&p=");
    EXPECT_EQ(UriExtensions::GetQuery(uri, "page"), "a%20b");
    EXPECT_EQ(UriExtensions::GetQuery(uri, "p"), "");
    // An absent name gives nullopt, unlike a name with an empty value, and "pa" must not be found
    // inside "page".
    EXPECT_EQ(UriExtensions::GetQuery(uri, "pa"), std::nullopt);
}

TEST(FilenameHelperTest, EscapesEachComponent) {
    EXPECT_EQ(FilenameHelper::GetFileUrl(Io::SystemPath("/my data//a+b.png")), "file:///my%20data/a%2Bb.png");
}

TEST(SetPropertyUtilityTest, NotANumberIsNoChangeFromItself) {
    float value = 1;
    // NaN never equals itself, so a plain comparison would report a change on every call; the
    // second call must answer false.
    EXPECT_TRUE(Ui::SetPropertyUtility::SetStruct(value, NAN));
    EXPECT_FALSE(Ui::SetPropertyUtility::SetStruct(value, NAN));
}

TEST(AssetNameHelperTest, MatchesPartsByEachRule) {
    using namespace AssetNameHelper;
    using enum CompareRule;
    // The name is split at the underscores and compared without regard to case. The last entry
    // lists five parts, which cannot be the end of a name that has four.
    const std::pair<CompareInfo, bool> cases[] = {
        {{AnyOrder, {"oak", "TREE"}}, true},
        {{AnyOrder, {"tree", "tree"}}, false},
        {{MustMatchOrder, {"tree", "oak"}}, true},
        {{MustMatchOrder, {"tree", "big"}}, false},
        {{MustMatchOrder, {"oak"}}, false},
        {{MustMatchOrder, {"oak", "leaf"}}, false},
        {{MustMatchOrder, {"elm", "tree"}}, false},
        {{MustMatchOrderFromStart, {"tree", "big"}}, true},
        {{MustNotMatchOrderFromStart, {"big"}}, true},
        {{EndsWith, {"tree", "oak"}}, true},
        {{MustNotEndWith, {"old", "tree", "big", "tree", "oak"}}, true},
    };
    for (const auto& [info, matches] : cases) {
        EXPECT_EQ(CompareAssetName("Tree_Big_Tree_Oak", std::vector{info}), matches)
            << int(info.compareRule) << info.nameComponents.back();
    }
    EXPECT_THROW(CompareAssetName("a", AnyOrder, {}), ArgumentError);
    // Replaces the run of parts "Big_Oak" as a whole; the single "Big" at the end and the empty
    // part before it stay.
    EXPECT_EQ(SubstituteAssetName("Tree_Big_Oak__Big", "big_OAK", "small"), "Tree_small__Big");
}

TEST(AnimationTypewriteTest, ShowsAtMostOneCharacterForEachUpdate) {
    // Takes the writer by reference, so each call carries on from the time and text left by the
    // one before.
    const auto typed = [](AnimationTypewrite& writer, int updates, float step) {
        for (; updates > 0; --updates) writer.Update(step);
        return writer.Text();
    };
    AnimationTypewrite writer("éab", 0.1f);
    // Time does not count until Play is called.
    EXPECT_EQ(typed(writer, 9, 1), "");
    writer.Play();
    EXPECT_EQ(typed(writer, 3, 0.05f), "");
    // A step of 5 would cover fifty intervals of 0.1, yet each update adds one character at most.
    EXPECT_EQ(typed(writer, 1, 5), "é");
    EXPECT_EQ(typed(writer, 1, 5), "éa");

    writer.Restart("x");
    EXPECT_EQ(typed(writer, 1, 0.05f), "");
    EXPECT_EQ(typed(writer, 9, 0.05f), "x");
    // The total survives Restart: the two steps of 5 from the first text are still in it. It stops
    // growing once the text is complete, otherwise all ten short updates would count and give
    // 10.65.
    EXPECT_FLOAT_EQ(writer.TotalDuration(), 10.25f);
    // With a negative interval the text is complete at once, without Play or an update.
    EXPECT_TRUE(AnimationTypewrite("all", -1).Complete());
}

}
}
