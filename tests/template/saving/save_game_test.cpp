/*
 * Exercises saved games and the recorder of their keys. A SaveGame is filled by Set or parsed by
 * FromText, which leaves damage in DeserialiseException instead of throwing, so callers have to
 * look there. TemplateSaveGameManagerData notes which keys are used and of what kind, and can hold
 * a numbered family of keys as one pattern. ExpandKey turns such a pattern into its keys.
 */
#include "template/saving/save_game.h"

#include "base/date_time.h"
#include "engine/content/content.h"
#include "support/engine/runtime_test.h"
#include "template/saving/key_pattern.h"
#include "template/saving/template_save_game_manager_data.h"

namespace Template {
namespace {

using SaveGameTest = Testing::RuntimeTest;

// A read gives the caller's default when the stored type is not the one asked for, except that an
// int64 read as an int is clamped: 1 << 40 gives INT32_MAX. Plain numbers in the text carry no
// width, so after a reload 7 can be read as a long and 0.5 as a double, yet a whole number is
// still refused as a double.
TEST_F(SaveGameTest, ReadsAreStrictAndTextWidensNumbers) {
    SaveGame game;
    game.Set("int", 7);
    game.Set("float", 0.5f);
    game.Set("huge", int64_t(1) << 40);
    EXPECT_EQ(game.GetLong("int", -1), -1);
    EXPECT_EQ(game.GetDouble("float", -1), -1);
    EXPECT_EQ(game.GetInt("huge", 0), INT32_MAX);

    const Shared<SaveGame> reloaded = SaveGame::FromText(game.Contents());
    EXPECT_EQ(reloaded->GetLong("int", -1), 7);
    EXPECT_EQ(reloaded->GetDouble("float", -1), 0.5);
    EXPECT_EQ(reloaded->GetDouble("int", -1), -1);
}

TEST_F(SaveGameTest, AStoredNullIsAnErrorExceptForIntAndFloat) {
    const Shared<SaveGame> game = SaveGame::FromText(R"({"k": null})");
    // GetInt treats null like a missing key and returns the 4, while the reads below throw
    // although they too are given a default.
    EXPECT_EQ(game->GetInt("k", 4), 4);
    EXPECT_THAT([&] { game->GetLong("k", 0); }, ::testing::ThrowsMessage<InvalidOperationError>(
                                                    "Get: k: Type: Int64: is assigned to null which is not supported"));
    EXPECT_THAT([&] { game->GetCollection("k", CollectionType::Of<OrderedMap<int, int>>(), {}); },
                ::testing::ThrowsMessage<InvalidOperationError>(::testing::HasSubstr("Dictionary`2")));
}

TEST_F(SaveGameTest, DamageAnywhereSpoilsTheWholeText) {
    // One bad part empties the whole Database, so no half-read game is left. In turn the texts are
    // cut short, have a list as root, name a type that is not accepted, give $type a number, lack
    // $values, and hold a string where an Int32 belongs.
    for (const char* text :
         {R"({"a": 1, "b")", "[1]", R"({"a": 1, "b": {"$type": "Process"}})", R"({"a": {"$type": 3}})",
          R"({"a": {"$type": "List<Int32>"}})", R"({"a": {"$type": "List<Int32>", "$values": ["x"]}})"}) {
        const Shared<SaveGame> game = SaveGame::FromText(text);
        EXPECT_TRUE(game->DeserialiseException) << text;
        EXPECT_TRUE(game->Database.empty()) << text;
    }
    EXPECT_FALSE(SaveGame::FromText("")->DeserialiseException);
    EXPECT_EQ(SaveGame::FromText("", DateTime(2024, 6, 7, 9, 5))->Name, "Friday, 07 June 2024 09:05");
}

TEST_F(SaveGameTest, AValueWithATextBeyondTheLongestIsLeftOutAndReported) {
    const std::string longest(SaveGame::LongestText, 'x');
    const std::string beyond = longest + "x";
    // Four of the six entries are one byte over the limit: as a plain value, inside a list, as a
    // key inside an object and as a key of the root. The whole entry is dropped each time, so the
    // "a" in names goes too.
    const std::string text = Json::Object({{"PlayerID", beyond},
                                           {"names", Json::List({"a", beyond})},
                                           {"byName", Json::Object({{beyond, 1}})},
                                           {beyond, "key"},
                                           {"kept", longest},
                                           {"keptList", Json::List({longest})}})
                                 .ToString();
    const Shared<SaveGame> game = SaveGame::FromText(text);
    EXPECT_FALSE(game->DeserialiseException);
    EXPECT_EQ(game->Database.Keys(), (std::vector<std::string>{"kept", "keptList"}));
    EXPECT_EQ(game->GetString("PlayerID", "new"), "new");
    const std::vector<std::string> caught = TakeCaughtErrors();
    // Asserted, because caught[0] and caught[3] are read next. The last report is for the overlong
    // root key, which it shows cut to 64 characters.
    ASSERT_EQ(caught.size(), 4);
    EXPECT_THAT(caught[0], testing::AllOf(testing::HasSubstr("'PlayerID'"), testing::HasSubstr("65537 bytes"),
                                          testing::HasSubstr("the most is 65536")));
    EXPECT_THAT(caught[3], testing::HasSubstr(std::string(64, 'x') + "...'"));
}

TEST_F(SaveGameTest, ADebugFlagNamesTheGameAndMarksItAsIsGiven) {
    const Shared<SaveGame> empty = SaveGame::FromDebugFlag(false, "Bench");
    EXPECT_EQ(empty->Name, "Bench");
    EXPECT_FALSE(empty->Debug);
    EXPECT_TRUE(empty->Database.empty());
    const Shared<SaveGame> parsed = SaveGame::FromDebugFlag(true, "Editor Load", R"({"Cash": 2.5})");
    EXPECT_TRUE(parsed->Debug);
    EXPECT_EQ(parsed->GetDouble("Cash", 0), 2.5);
    EXPECT_FALSE(SaveGame::LoadDebugGame());
}

TEST_F(SaveGameTest, TheRecorderNotesEachKeyOnceAndAPatternTakesThePlaceOfItsKeys) {
    using ::testing::ElementsAre;
    // keyList and valueList pair up by position: Cash is a Double, and the keys of Zone[1-2] are
    // Ints.
    AddFile("SaveGame/Data.json", R"({"type": "TemplateSaveGameManagerData", "ignore": false, "complete": true,
        "releasedComplete": true, "keyList": ["Cash", "Zone[1-2]"], "valueList": ["Double", "Int"]})");
    auto& data = *Engine::Slot<Engine::Content>().Load<TemplateSaveGameManagerData>("SaveGame/Data");
    // Zone2 is already covered by Zone[1-2] and adds nothing, while the three Level keys are new.
    for (const char* key : {"Zone2", "Level1", "Level2", "Level3"}) data.Include(key, int64_t(4));
    data.Include("Seen",
                 SavedCollection(CollectionType::Of<OrderedSet<std::string>>(), MakeShared<OrderedSet<std::string>>()));
    EXPECT_TRUE(data.Valid()) << "a released list takes new keys";
    EXPECT_THAT(data.NumericKeys(), ElementsAre("Level1", "Level2", "Level3"));
    EXPECT_THAT(data.OtherKeys(), ElementsAre("Cash", "Seen"));

    // Naming Level2 alone is enough: the pattern also matches Level1 and Level3, so all three
    // leave the numeric list.
    data.ReplaceKey("Level2", "Level[1-3]");
    EXPECT_THAT(data.ExpandableKeys(), ElementsAre("Zone[1-2]", "Level[1-3]"));
    EXPECT_THAT(data.NumericKeys(), ::testing::IsEmpty());
    EXPECT_THAT([&] { data.Include("Slot[1]", 1); },
                ::testing::ThrowsMessage<ArgumentError>("The key: Slot[1]: contains invalid characters ([, ])"));
    EXPECT_THAT([&] { data.Include("Gone", {}); },
                ::testing::ThrowsMessage<ArgumentError>("Value for key: Gone: is not of a supported type (null)"));
    data.Include("Cash", std::string("2.5"));
    EXPECT_FALSE(data.Valid()) << "a key that changes its kind";

    // After being written and enabled again, the recorder must still give its keys, now with the
    // patterns expanded. The Level keys follow Seen, although they were noted before it, because
    // their pattern was added at the end.
    data.PrepareToWrite();
    data.OnEnable();
    EXPECT_THAT(data.Keys(), ElementsAre("Cash", "Zone1", "Zone2", "Seen", "Level1", "Level2", "Level3"));
    EXPECT_TRUE(TemplateSaveGameManagerData::MatchKey("{a,b,a}", "b"));
    EXPECT_FALSE(TemplateSaveGameManagerData::MatchKey("Level[3-1]", "Level1"));
}

TEST(KeyPatternTest, ExpandsRangesBeforeSets) {
    // {X,Y}[1-2] first becomes {X,Y}1 and {X,Y}2, and only then are the sets expanded, hence X1,
    // Y1, X2, Y2. The quoted 00 pads 9 to 09, and the blank before 10 is ignored. An empty member
    // of a set counts, as in S{a,,b}. The range at the largest int must stop after one key without
    // overflowing. A malformed pattern or a downward range gives an empty list.
    const std::pair<const char*, std::vector<std::string>> cases[] = {{"Cash", {"Cash"}},
                                                                      {R"(L["00"9- 10]!)", {"L09!", "L10!"}},
                                                                      {"{X,Y}[1-2]", {"X1", "Y1", "X2", "Y2"}},
                                                                      {"S{a,,b}", {"Sa", "S", "Sb"}},
                                                                      {"[2147483647-2147483647]", {"2147483647"}},
                                                                      {"[3-1]", {}},
                                                                      {"[1]-2", {}},
                                                                      {"[-1-2]", {}},
                                                                      {"[a-2]", {}},
                                                                      {"{a", {}}};
    for (const auto& [pattern, keys] : cases) EXPECT_EQ(ExpandKey(pattern), keys) << pattern;
}

}
}
