/*
 * Fixes how the save game turns typed values into preference entries and what it makes of entries
 * it cannot read. Setters encode into the platform's preferences, getters parse them again, and
 * Save makes what was written so far outlast a crash. The expected texts are the storage format
 * itself, so changing one of them changes how existing saves are read.
 */
#include "engine/text/font.h"
#include "framework/foundation/debug_manager.h"
#include "framework/foundation/saving/player_prefs_helper.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "framework/ui/binding/nodes/time_nodes.h"
#include "framework/ui/populators/ui_interactable_populator.h"
#include "support/framework/framework_test.h"

namespace Testing {
namespace {

using Zelvoran::VersionNumber;
using Zelvoran::Helper::PlayerPrefsHelper;

enum class Rank { Cadet, Officer, Chief };
// The order of the members is part of the format: sets store them by number, so moving one would
// change what a saved set means.
DESCRIBE_ENUM(Rank, Cadet, Officer, Chief)

enum class Shift { Off = 0, Early = 1, Late = 2, Night = 4, Double = 3 };
// Double is 3, the bits of Early and Late together, so a value with both bits could be written in
// two ways.
DESCRIBE_FLAGS(Shift, Off, Early, Late, Night, Double)
FLAG_OPERATORS(Shift)

class PlainSaveGame : public Zelvoran::SaveGameManager {};

class SaveGameTest : public FrameworkTest {
public:
    SaveGameTest() { Boot<PlainSaveGame>(); }
    PlainSaveGame& Game() { return *GetManager<PlainSaveGame>(); }
};

TEST_F(SaveGameTest, WritesTheFixedEncodingsAndReadsThemAfterACrash) {
    Game().SetBoolean("boolean", true);
    Game().SetDouble("double", 0.1);
    // Negative zero equals zero in a comparison; the sign check after the crash is what shows that
    // it was kept.
    Game().SetDouble("zero", -0.0);
    Game().SetLong("long", INT64_MIN);
    Game().SetEnumeration("rank", Rank::Chief);
    Game().SetVersionNumber("version", VersionNumber("1.10"));
    // The set keeps the order of insertion and stores numbers, hence "[2,0]". Dictionary keys are
    // stored by name instead, as in {"Officer":5}.
    Game().SetHashSet("ranks", MakeShared<OrderedSet<Rank>>(OrderedSet{Rank::Chief, Rank::Cadet}));
    Game().SetHashSet("mixed", MakeShared<OrderedSet<Json>>(OrderedSet<Json>{1, "a"}));
    // The key does not exist yet; the getter gives an empty dictionary that can be filled and
    // stored.
    const auto pay = Game().GetDictionary<Rank, int>("pay");
    pay->Add(Rank::Officer, 5);
    Game().SetDictionary("pay", pay);
    Game().SetList<int>("none", nullptr);
    Game().Save();
    // Written after Save, so the crash must lose it; the comparison of the whole map below would
    // show it otherwise.
    Game().SetInt("unsaved", 1);
    CrashAndRelaunch();
    // The crash also ended the manager booted by the fixture, so it has to be booted again before
    // Game() is used.
    Boot<PlainSaveGame>();

    EXPECT_EQ(platform.preferences.values, (decltype(platform.preferences.values){{"boolean", 1},
                                                                                  {"double", "0.10000000000000001"},
                                                                                  {"zero", "-0"},
                                                                                  {"long", "-9223372036854775808"},
                                                                                  {"rank", "Chief"},
                                                                                  {"version", "1.10"},
                                                                                  {"ranks", "[2,0]"},
                                                                                  {"mixed", R"([1,"a"])"},
                                                                                  {"pay", R"({"Officer":5})"},
                                                                                  {"none", "null"}}));
    EXPECT_EQ(Game().GetDouble("double"), 0.1);
    // The default of 1 is positive, so falling back to it would fail this check too.
    EXPECT_TRUE(std::signbit(Game().GetDouble("zero", 1)));
    EXPECT_EQ(Game().GetNullableLong("long"), INT64_MIN);
    EXPECT_EQ(Game().GetOrSetEnumeration("rank", Rank::Cadet), Rank::Chief);
    EXPECT_EQ(Game().GetVersionNumber("version").ToString(), "1.10");
    EXPECT_TRUE(Game().GetHashSet<Json>("mixed")->Contains("a"));
    EXPECT_EQ((*Game().GetDictionary<Rank, int>("pay")), *pay);
    EXPECT_FALSE(Game().GetList<int>("none"));
}

TEST_F(SaveGameTest, BadStoredDataGivesTheDefaultOrNone) {
    // Spaces and an exponent are accepted, and brackets mean a negative number whose commas are
    // skipped, so "(1,000)" is -1000. "NaN" gives 0 and not the default; only the text that is no
    // number gives the default 5.
    const std::pair<std::string, double> doubles[] = {{" 2.5E3 ", 2500}, {"(1,000)", -1000}, {"NaN", 0}, {"abc", 5}};
    for (const auto& [text, expected] : doubles) {
        Game().SetString("key", text);
        EXPECT_EQ(Game().GetDouble("key", 5), expected) << text;
    }
    // The key still holds "abc" from the last round above, and the later reads of "key" rely on
    // that as well.
    EXPECT_EQ(Game().GetLong("key", 3), 3);
    // A number stands alone; names may be joined, and are matched as written.
    const std::pair<std::string, Rank> ranks[] = {
        {" +2 ", Rank::Chief}, {"5", Rank(5)},          {" Officer , Cadet", Rank::Officer},
        {"1, 2", Rank(9)},     {"Officer, 2", Rank(9)}, {"officer", Rank(9)}};
    // "+2" is Chief, and 5 is taken although no member has it. "Officer , Cadet" joins 1 and 0 to
    // Officer. Joined numbers, a mix of name and number, and a name in the wrong case give the
    // default, which is 9 so that it matches no other result.
    for (const auto& [text, expected] : ranks) {
        Game().SetString("rank", text);
        EXPECT_EQ(Game().GetEnumeration("rank", Rank(9)), expected) << text;
    }
    EXPECT_EQ(PlayerPrefsHelper::GetEnumeration("key", Rank::Chief), Rank::Chief);
    // Unreadable text gives the member with value 0 here, not an empty result.
    EXPECT_EQ(Game().GetNullableEnumeration<Rank>("key"), Rank::Cadet);
    EXPECT_EQ(Game().GetVersionNumber("key", VersionNumber("2.1")).ToString(), "2.1");
    // A default that is not finite does not come back as it is: infinity becomes 0.
    EXPECT_EQ(Game().GetDouble("absent", INFINITY), 0);

    const auto fallback = MakeShared<OrderedSet<std::string>>();
    EXPECT_EQ(Game().GetHashSet("absent", fallback), fallback);
    // An absent key returns the fallback object itself, but an unreadable one returns none, even
    // though a fallback was passed.
    EXPECT_FALSE(Game().GetHashSet("key", fallback));
    TakeCaughtErrors();
}

TEST_F(SaveGameTest, WritesFlagsAsTheNamesOfTheirBits) {
    // A member that is a union of bits names them together; bits that no name covers leave the number. Saves
    // written before flags had names hold the number, and read as ever.
    const std::pair<Shift, std::string> shifts[] = {{Shift::Off, "Off"},
                                                    {Shift::Late | Shift::Night, "Late, Night"},
                                                    {Shift::Double | Shift::Night, "Double, Night"},
                                                    {Shift::Night | Shift(8), "12"},
                                                    {Shift(8), "8"}};
    // Late and Night are 2 + 4 and are named one by one. Double and Night make 7, where Double
    // stands for its two bits instead of "Early, Late". Night with bit 8 makes 12, and as no name
    // covers the 8, the whole value is written as a number.
    for (const auto& [shift, text] : shifts) {
        Game().SetEnumeration("shift", shift);
        EXPECT_EQ(platform.preferences.values.at("shift"), Platform::Preferences::Value(text)) << text;
        EXPECT_EQ(Game().GetEnumeration("shift", Shift::Off), shift) << text;
    }
    Game().SetString("shift", "6");
    EXPECT_EQ(Game().GetEnumeration("shift", Shift::Off), Shift::Late | Shift::Night);

    using Zelvoran::DebugManager;
    using namespace Zelvoran::Ui;
    // The same naming holds for flags outside the save game, which are written through EnumName.
    const std::pair<std::string, std::string> marked[] = {
        {EnumName(Engine::FontStyles::Bold | Engine::FontStyles::Italic), "Bold, Italic"},
        {EnumName(TimeSpanMask::Seconds | TimeSpanMask::Minutes), "Seconds, Minutes"},
        {EnumName(ImageChangeFlags::Colour | ImageChangeFlags::Material), "Colour, Material"},
        {EnumName(DebugManager::OptionFlag::HideValue | DebugManager::OptionFlag::CloseWhenPressed),
         "HideValue, CloseWhenPressed"}};
    for (const auto& [written, expected] : marked) EXPECT_EQ(written, expected);
}

TEST_F(SaveGameTest, DisablingDropsWritesButNotDeletions) {
    EXPECT_EQ(Game().GetOrSetInt("old", 5), 5);
    // The first call stored 5, so the 7 offered now is ignored.
    EXPECT_EQ(Game().GetOrSetInt("old", 7), 5);
    Game().DisableSaving();
    // With saving off, the offered value is still returned but not stored.
    EXPECT_EQ(Game().GetOrSetInt("new", 9), 9);
    Game().SetList("list", MakeShared<std::vector<int>>());
    // Clearing through a nullable setter counts as a write and is dropped too, so "old" keeps its
    // 5.
    Game().SetNullableInt("old", std::nullopt);
    // "new" was not stored, so the value comes from the older key: 5 and not the default 3.
    EXPECT_EQ(Game().GetIntLegacy("new", "old", 3), 5);
    Game().DeleteKey("old");
    // The explicit deletion took effect, and neither "new" nor "list" was ever written.
    EXPECT_TRUE(platform.preferences.values.empty());
}

}
}
