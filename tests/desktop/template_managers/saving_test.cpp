/*
 * These tests follow the saved game from the values set in play to the preferences on the device
 * and on to a copy in the cloud. They look at the committed preferences, which are what a later
 * launch would find, and at the cloud file, since a value that can be read back in play may not be
 * stored yet. Damaged, half-moved and competing saves are put in place before launch, because
 * start-up is where they are read, moved or offered to the player. Common to the failures is that
 * the older data has to survive them.
 */
#include "base/codecs.h"
#include "base/text.h"
#include "desktop/folder_cloud_saves.h"
#include "framework/content/io/file_manager.h"
#include "managers_test.h"
#include "template/analytics/attribution_sdk_object.h"
#include "template/store/template_iap_manager.h"

namespace Template {
namespace {

class SavingTest : public ManagersTest {
public:
    // Reads what was committed and not what is merely set. It throws if no game has been committed
    // yet, so a start or a save has to come first.
    std::string Committed() { return std::get<std::string>(platform.preferences.committed.at(ContentsKey)); }
    std::string InCloud() { return platform.cloudSaves.Find("SaveGame").text; }
    // The sign-in and the file have to be in place before Launch, as the copy is looked for during
    // start-up. An assertion that fails in here ends this helper only, and the test that called it
    // goes on.
    void StartWithCloud(const std::string& text) {
        platform.cloudSaves.signedIn = true;
        platform.cloudSaves.files["SaveGame"] = {"Last night", text};
        Launch();
        saves->RegisterGameLoadedAction([this](Shared<SaveGame> game) { offered = game; });
        ASSERT_TRUE(Finishes());
        RunFrames(10);
    }
    // The extra frames give the cloud time to catch up before a test reads its copy.
    void Save() {
        saves->Save();
        RunFrames(5);
    }

    static constexpr const char* ContentsKey = TemplateSaveGameManager::ContentsKey;
    // The cloud game that was offered to the player, or null. It outlives a relaunch, so a test
    // that expects no second offer has to clear it first.
    Shared<SaveGame> offered;
};

TEST_F(SavingTest, EveryKindOfValueSurvivesRelaunches) {
    using Flow = TemplateAnalyticsManager::Flow;
    constexpr double infinity = std::numeric_limits<double>::infinity();
    Start();
    saves->SetBoolean("bool", true);
    saves->SetInt("int", -3);
    // Too large for a double to hold exactly: a number that passed through one would come back as
    // one more.
    saves->SetLong("long", INT64_MAX);
    saves->SetFloat("float", 0.1f);
    // A whole number set as a double has to come back as a double even if it is written without a
    // fraction.
    saves->SetDouble("whole", 5);
    saves->SetDouble("third", 1e300 / 3);
    // JSON has no numbers for the infinities or for NaN, so they need a form of their own. The
    // text set below has such a word as its content and must still come back as text.
    saves->SetDouble("endless", -infinity);
    saves->SetDouble("nan", NAN);
    saves->SetString("text", "Infinity");
    saves->SetHashSet("flows", MakeShared<OrderedSet<Flow>>(OrderedSet<Flow>{Flow::Source}));
    saves->SetHashSet("mixed", MakeShared<OrderedSet<Json>>(OrderedSet<Json>{Json(1), Json("a")}));
    saves->SetDictionary("map", MakeShared<OrderedMap<int, double>>(OrderedMap<int, double>{{2, 5}, {1, infinity}}));
    const auto list = MakeShared<std::vector<std::string>>();
    saves->SetList("list", list);
    // The save holds the list itself and not a copy, so what is added afterwards is stored too.
    list->push_back("added later");
    EXPECT_THROW(saves->SetList("none", Shared<std::vector<int>>()), InvalidOperationError);

    // The second launch stores collections that it never read.
    StartAgain();
    StartAgain();
    EXPECT_TRUE(saves->GetBoolean("bool"));
    EXPECT_EQ(saves->GetInt("int"), -3);
    EXPECT_EQ(saves->GetLong("long"), INT64_MAX);
    EXPECT_EQ(saves->GetFloat("float"), 0.1f);
    EXPECT_EQ(saves->GetDouble("whole"), 5);
    EXPECT_EQ(saves->GetDouble("third"), 1e300 / 3);
    EXPECT_EQ(saves->GetDouble("endless"), -infinity);
    // Which a balance, an amount or a time cannot be.
    EXPECT_EQ(saves->GetFiniteDouble("endless", 7), 7);
    EXPECT_EQ(saves->GetFiniteDouble("nan", 7), 7);
    EXPECT_EQ(saves->GetFiniteDouble("third", 7), 1e300 / 3);
    EXPECT_TRUE(std::isnan(saves->GetDouble("nan")));
    EXPECT_EQ(saves->GetString("text"), "Infinity");
    // Reading the set as the wrong type gives an empty one and leaves the stored set alone, as the
    // next line finds the value still there.
    EXPECT_THAT(*saves->GetHashSet<int>("flows"), IsEmpty());
    EXPECT_THAT(*saves->GetHashSet<Flow>("flows"), ElementsAre(Flow::Source));
    EXPECT_EQ(saves->GetHashSet<Json>("mixed")->size(), 2);
    EXPECT_EQ((*saves->GetDictionary<int, double>("map")), (OrderedMap<int, double>{{2, 5}, {1, infinity}}));
    EXPECT_THAT(*saves->GetList<std::string>("list"), ElementsAre("added later"));
    // Both reads return the same object, so a change made through one is seen through the other.
    EXPECT_EQ(saves->GetList<std::string>("list"), saves->GetList<std::string>("list"));
}

TEST_F(SavingTest, TheDebugHooksOfferAnEmptyGameAndDeclineItOnlyWhileItWaits) {
    Start();
    // With no game on offer the flag reads as rejected, and setting either flag does nothing. The
    // fake load makes a game wait, which turns it false until the game is declined.
    EXPECT_TRUE(saves->DebugRejectGame());
    saves->SetDebugRejectGame(true);
    saves->SetDebugReplaceGame(true);
    saves->DebugFakeLoad();
    EXPECT_FALSE(saves->DebugRejectGame());
    EXPECT_FALSE(saves->DebugReplaceGame());
    saves->SetDebugRejectGame(true);
    EXPECT_TRUE(saves->DebugRejectGame());
}

TEST_F(SavingTest, ChangesWaitForThePauseAndThenGoStraightToStorage) {
    Start();
    saves->SetInt("early", 1);
    EXPECT_THAT(Committed(), Not(HasSubstr("early")));
    // The pause commits what was set before it. From then on each change is committed at once,
    // since the app may not get another chance.
    runtime->SetPaused(true);
    saves->SetInt("late", 1);
    EXPECT_THAT(Committed(), AllOf(HasSubstr("early"), HasSubstr("late")));
    // The braces hold several keys in one call, and a key that does not exist is passed over.
    saves->AdvancedDelete("{early,absent}");
    EXPECT_THAT(Committed(), Not(HasSubstr("early")));

    saves->DisableSaving();
    saves->SetInt("late", 2);
    // With saving off, the new value is not even kept in memory, so the old one is still read.
    EXPECT_EQ(saves->GetInt("late"), 1);
}

TEST_F(SavingTest, ADamagedSaveShowsTheBootErrorAndIsLeftAsItIs) {
    const std::string damaged = R"({"Cash": 12, "Lev)";
    platform.preferences.Set(ContentsKey, damaged);
    platform.preferences.Commit();
    platform.cloudSaves.signedIn = true;
    Launch();
    EXPECT_FALSE(Finishes());
    EXPECT_TRUE(initialiser->Halted());
    EXPECT_TRUE(Engine::FindObject("BootError"));

    std::vector<std::string> lines =
        Split(TemplateSaveGameManager::Export(std::make_exception_ptr(IoError("Oops")), "here"), "\n");
    // The last entry is the empty text after the final line break, so the end marker is the second
    // from the end, and both are cut off below along with the start marker.
    ASSERT_GT(lines.size(), 4);
    EXPECT_EQ(lines[0], "---DiagnosticStart---");
    EXPECT_EQ(lines[1].size(), 60);
    EXPECT_EQ(lines.end()[-2], "---DiagnosticEnd---");
    const Bytes bytes = FromBase64(Join({lines.begin() + 1, lines.end() - 2}, ""));
    // Undoes the export from the outside in: the base64 lines are joined and decoded first, and
    // decompressing comes last.
    const Json report = Json::Parse(Io::FileManager::Decompress(Io::FileManager::Deobfuscate(bytes)));
    EXPECT_THAT(report.At("Comment").AsText(),
                AllOf(HasSubstr("Oops\nMarker: here"), HasSubstr("Contents:\n" + damaged)));

    Relaunch();
    // Neither the start that failed nor the export has touched the damaged text, and no cloud file
    // was made from it although the player was signed in.
    EXPECT_EQ(Committed(), damaged);
    EXPECT_THAT(platform.cloudSaves.files, IsEmpty());
}

TEST_F(SavingTest, OldPreferencesMoveIntoTheDatabase) {
    // Names and types are paired by position. The range in the first name stands for Level1 and
    // Level2, and a key that is listed but absent, such as Level1, is not created.
    AddFile("SaveGame/Data.json", R"({"type": "TemplateSaveGameManagerData", "complete": true,
        "keyList": ["Level[1-2]", "Cash", "Seen", "Totals", "Broken"],
        "valueList": ["Int", "Double", "HashSet", "Dictionary", "List"]})");
    platform.preferences.values = {{"BaseTemplateInitialiser_Launched", 1},
                                   {"Level2", 4},
                                   {"Cash", "2.5"},
                                   {"Unlisted", 9},
                                   {"Seen", R"(["a"])"},
                                   {"Totals", R"({"x": 3})"},
                                   {"Broken", "[1,"}};
    Start();
    // The one error is the unfinished list. It does not stop the other keys from being moved.
    EXPECT_EQ(TakeCaughtErrors().size(), 1);
    // The checks run after another launch, so that they read what was stored and not what the move
    // left in memory.
    StartAgain();

    EXPECT_EQ(saves->GetInt("Level2"), 4);
    EXPECT_FALSE(saves->HasKey("Level1"));
    EXPECT_EQ(saves->GetDouble("Cash"), 2.5);
    EXPECT_THAT(*saves->GetList<std::string>("Seen"), IsEmpty());
    EXPECT_THAT(*saves->GetHashSet<int>("Seen"), IsEmpty());
    EXPECT_THAT(*saves->GetHashSet("Seen"), ElementsAre("a"));
    EXPECT_EQ((saves->GetDictionary<std::string, double>("Totals")->GetOr("x")), 3);
    EXPECT_THAT(*saves->GetList<int>("Broken"), IsEmpty());
    // What could not be read stays in the old preferences, while a key that was moved is removed
    // from them.
    EXPECT_TRUE(platform.preferences.HasKey("Broken"));
    EXPECT_FALSE(platform.preferences.HasKey("Level2"));
    EXPECT_TRUE(saves->HasKey("Unlisted"));
    // A key missing from the list is not moved: it is still reported as present, but it reads as 0
    // and not as its old 9.
    EXPECT_EQ(saves->GetInt("Unlisted"), 0);
}

TEST_F(SavingTest, AListOfOldKeysThatIsNotFinalRecoversNothing) {
    AddFile("SaveGame/Data.json", R"({"type": "TemplateSaveGameManagerData", "complete": false,
        "keyList": ["Level"], "valueList": ["Int"]})");
    platform.preferences.values = {{"BaseTemplateInitialiser_Launched", 1}, {"Level", 4}};
    Start();
    // While the list is marked incomplete nothing is moved, not even the key it names, and the old
    // value stays where it was.
    EXPECT_FALSE(TemplateSaveGameManager::RecoverSaveGame());
    EXPECT_EQ(saves->GetInt("Level"), 0);
    EXPECT_EQ(platform.preferences.GetInt("Level"), 4);
}

TEST_F(SavingTest, AMigrationThatFailsPartWayHaltsAndLeavesTheOldKeysInPlace) {
    AddFile("SaveGame/Data.json", R"({"type": "TemplateSaveGameManagerData", "complete": true,
        "keyList": ["Level", "Cash"], "valueList": ["Int", "Double"]})");
    Testing::FakePreferences& preferences = platform.preferences;
    preferences.values = {{"BaseTemplateInitialiser_Launched", 1}, {"Level", 4}, {"Cash", "2.5"}};
    // Commits the old keys first, so that the relaunch has them to go back to.
    preferences.Commit();
    // Level comes before Cash in the list, so the failure strikes when one key has already been
    // dealt with.
    preferences.failingKey = "Cash";
    Launch();
    EXPECT_FALSE(Finishes());
    EXPECT_TRUE(initialiser->Halted());
    EXPECT_TRUE(Engine::FindObject("BootError"));
    preferences.failingKey.clear();
    // What the next launch finds.
    Relaunch();
    // Had the removal of Level been committed before the whole move was done, it would now be
    // lost. The unfinished new save must not be there either, or the next launch would take it for
    // a complete one.
    EXPECT_EQ(preferences.GetInt("Level"), 4);
    EXPECT_FALSE(preferences.HasKey(ContentsKey));
}

TEST_F(SavingTest, AdoptingTheCloudGameRestartsWithItAndKeepsTheDevicesPurchases) {
    StartWithCloud(
        R"({"Level": 9, "TemplateIapManager_Consumable_p.gems": 1, "TemplateIapManager_Consumable_p.gems_USD": 20.0})");
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->Name, "Last night");
    saves->SetInt("Local", 1);
    for (const char* id : {"p.gems", "p.gems", "p.pass"}) {
        initialiser->GetIapManager()->PurchaseCustomConsumable(id, {}, {}, {});
        RunFrames(5);
    }

    // Turns null once the old initialiser is destroyed, which is how the wait below notices the
    // restart.
    const Ref<BaseTemplateInitialiser> before = initialiser;
    const Ref<TemplateSaveGameManager> sameSaves = saves;
    saves->ReplaceGame(offered);
    saves->SetInt("Late", 1);
    ASSERT_TRUE(RunUntil(3s, [&] { return !before; }));
    // Points the fixture at the new initialiser; the old one is gone.
    Attach();
    ASSERT_TRUE(Finishes());
    Run(2s);

    EXPECT_EQ(saves, sameSaves);
    EXPECT_EQ(Engine::FindComponents<AttributionSdkObject>().size(), 1u) << "the attribution service's object";
    EXPECT_EQ(saves->GetInt("Level"), 9);
    EXPECT_FALSE(saves->HasKey("Local"));
    EXPECT_FALSE(saves->HasKey("Late")) << "written by the game that was replaced";
    const TemplateIapManager& purchases = *initialiser->GetIapManager();
    // The cloud has one purchase and the device two. The larger count is kept, not the sum of 3,
    // and the total likewise stays at the cloud's 20.
    EXPECT_EQ(purchases.GetConsumablePurchasedCount("p.gems"), 2);
    EXPECT_EQ(purchases.GetConsumableTotal("p.gems", "USD"), 20);
    EXPECT_TRUE(purchases.HasPurchasedNonConsumable("p.pass"));
    EXPECT_THAT(InCloud(), AllOf(HasSubstr(R"("Level":9)"), HasSubstr("p.pass")));
    saves->SetInt("Foreground", 1);
    EXPECT_THAT(Committed(), Not(HasSubstr("Foreground"))) << "the restart's pause has ended";
}

TEST_F(SavingTest, TheCloudGameIsKeptUntilItIsRejectedAndNeverOfferedAgain) {
    const std::string other = R"({"Level": 9})";
    StartWithCloud(other);
    saves->SetInt("Local", 1);
    Save();
    // As long as the player has not decided, a save leaves the cloud copy alone, or the offered
    // game would be lost.
    EXPECT_EQ(InCloud(), other);
    // Empties the field as well, so that a later offer would show.
    saves->RejectGame(std::exchange(offered, nullptr));
    RunFrames(5);
    EXPECT_THAT(InCloud(), HasSubstr("Local"));

    Relaunch();
    // Puts the same game back into the cloud. The rejection was remembered over the relaunch, so
    // it is not offered and the device's game replaces it.
    StartWithCloud(other);
    EXPECT_FALSE(offered);
    EXPECT_THAT(InCloud(), HasSubstr("Local"));
}

TEST_F(SavingTest, ADamagedCloudCopyIsNeitherOfferedNorOverwritten) {
    StartWithCloud(R"({"Level": )");
    // The error is caught and start-up still finishes: a bad cloud copy does not halt the game as
    // a bad save on the device does.
    EXPECT_EQ(TakeCaughtErrors().size(), 1);
    Save();
    EXPECT_FALSE(offered);
    EXPECT_EQ(InCloud(), R"({"Level": )");

    Relaunch();
    StartWithCloud(" \n");
    EXPECT_FALSE(offered);
    EXPECT_EQ(InCloud(), Committed()) << "blanks are no copy, and the device's game takes their place";
}

TEST_F(SavingTest, AFailedCloudWriteIsMadeUpForAndDeletingEndsWriting) {
    platform.cloudSaves.commits = false;
    StartWithCloud("");
    EXPECT_FALSE(saves->PlatformStored());
    platform.cloudSaves.commits = true;
    // The second way to fail: the first write could not be committed, and this one cannot even
    // open the file.
    platform.cloudSaves.opens = false;
    Save();
    platform.cloudSaves.opens = true;
    // Nothing has changed since the failed attempts, yet this save writes, because the cloud is
    // known to be behind.
    Save();
    EXPECT_EQ(InCloud(), Committed());
    EXPECT_TRUE(saves->PlatformStored());

    saves->DebugDeleteSave();
    RunFrames(3);
    // Without an end to writing, this save would bring the deleted cloud file back.
    Save();
    EXPECT_THAT(platform.cloudSaves.files, IsEmpty());
}

TEST_F(SavingTest, AStartUpThatStopsAfterTheCloudIsReadyLeavesTheCloudCopyAsItWas) {
    StartWithCloud("");
    const std::string before = InCloud();
    // Without a copy to begin with, the comparison at the end would pass with nothing in the cloud
    // at all.
    ASSERT_FALSE(before.empty());
    // As a failure before the start-up has finished holds it.
    platform.preferences.SetHeld(true);
    saves->SetInt("Level", 9);
    Save();
    EXPECT_EQ(InCloud(), before);
}

TEST_F(SavingTest, ACloudFolderCarriesTheGameToAnotherDevice) {
    const auto useFolder = [&] {
        platform.services.Provide<Platform::CloudSaves>(
            std::make_shared<Desktop::FolderCloudSaves>(platform.folder.Path() / "cloud"));
    };
    // Replaces the cloud service before the game starts, and again after the relaunch. Both runs
    // use the same folder, which is what joins the two devices.
    useFolder();
    Start();
    saves->SetInt("Level", 9);
    Save();

    Relaunch();
    // Without its preferences this is a device that has no game of its own.
    platform.preferences.DeleteAll();
    useFolder();
    Start();
    // Registered after start-up has finished, and still called at once with the game that was
    // waiting.
    saves->RegisterGameLoadedAction([&](Shared<SaveGame> game) { offered = game; });
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->GetInt("Level", 0), 9);
    EXPECT_THAT(offered->Name, ::testing::ContainsRegex("day, .*:"));
}

}
}
