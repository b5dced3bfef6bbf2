/*
 * Boots a bare game through the template's own start-up on a simulated platform and checks what a
 * player would notice: start-up and its failures, sound, the busy panel, timers, the changelog,
 * sales and notifications. The fixture's constructor provides the services and writes the authored
 * files. A test may then replace a file, and must do so before `Launch`, which loads the boot
 * scene. That scene names the initialiser, which in turn names the manager type that ends up in
 * `game`. `Start` goes on until loading is complete, and after a restart `game` has to be looked
 * up again.
 */
#include "game_manager_test.h"

#include <limits>

#include "base/reflection.h"
#include "desktop/local_analytics.h"
#include "desktop/local_social_login.h"
#include "desktop/sandbox_store.h"
#include "engine/audio/audio_listener.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/foundation/notifications/game_notifications_manager.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "support/platform/fake_store_front.h"
#include "template/game/busy_screen.h"
#include "template/game/local_notifications.h"
#include "template/game/overlay_panel.h"
#include "template/ui/template_ui_manager.h"

namespace Template {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class MinimalExperiments : public Manager {};

// Tells the template which manager types to create. The boot scene refers to it by its registered
// name, and `FindGame` reaches the game manager through it.
class MinimalInitialiser : public StandaloneTemplateInitialiser {
    const TypeInfo& GameManagerType() const override { return TypeOf<MinimalGameManager>(); }
    const TypeInfo& GameExperimentManagerType() const override { return TypeOf<MinimalExperiments>(); }
    void InitialiseGameExperiments() override {}
};

// The authored JSON refers to types by name, as in the boot scene's `MinimalInitialiser` and the
// key that `Configure` writes, so these must be registered before a scene loads.
REGISTER_TYPE(MinimalExperiments);
REGISTER_TYPE(MinimalInitialiser);
REGISTER_TYPE(MinimalGameManager);

}

void MinimalGameManager::Describe(Reflect<MinimalGameManager>& type) {
    // Lets the JSON from `Configure` set the private flag; a test that configures nothing keeps
    // its default of false.
    type.Field("failsToStart", &MinimalGameManager::failsToStart);
}

void MinimalGameManager::SetupScene(const Shared<IScene>& scene) {
    StandaloneTemplateGameManager::SetupScene(scene);
    // Thrown after the base class has done its part, so the failure comes from the game's own
    // share of the set-up.
    if (failsToStart) throw InvalidOperationError("No scene today");
}

// `network` refers to the very advert service that was provided, so a test can set its `outcome`
// before launch and steer what start-up meets.
GameManagerTest::GameManagerTest()
    : network(platform.services.Provide<::Platform::AdvertNetwork>(
          std::make_shared<Desktop::TestAdverts>(platform.clock, platform.preferences))) {
    platform.services.Provide<::Platform::Store>(std::make_shared<Desktop::SandboxStore>(platform.folder.Path()));
    platform.services.Provide<::Platform::SocialLogin>(std::make_shared<Desktop::LocalSocialLogin>());
    platform.services.Provide<::Platform::Attribution>(
        std::make_shared<Desktop::LocalAttribution>(platform.folder.Path(), platform.clock));
    platform.services.Provide<::Platform::UpdateService>(std::make_shared<Testing::FakeUpdates>());
    frameTime = 0.05s;
    Mount("content");
    AddFile("scenes/Restart.scene.json", R"({"objects": [{"name": "Restart", "RestartInitialiser": {}}]})");
    // `supportEmail` is where failure reports go: the test of a failed scene expects the opened
    // mailto link to begin with it.
    AddFile("configuration/runtimeconfiguration.json", R"({"type": "RuntimeConfiguration",
        "logoSplashPrefab": "@ui/startup/splash", "supportEmail": "help@example.org", "dataRequestEmail": "data@example.org",
        "privacyPolicyUrl": "https://stationhouse.example/privacy",
        "advertConfiguration": {"bannerIdAndroid": "b", "interstitialIdAndroid": "i", "rewardedIdAndroid": "r", "noInterstitialSegmentList": []},
        "experimentDefaults": {"advertInterval": 20, "advertBlockTime": 10, "firstSessionAdvertBlockTime": 30}})");
    AddFile("configuration/runtimeiapconfiguration.json", R"({"type": "RuntimeIapConfiguration"})");
    AddFile("configuration/templateconfiguration.json", R"({"type": "TemplateConfiguration"})");
    AddFile("minimal_world.scene.json", R"({"objects": []})");
    // The object's name is what `FindGame` searches for, and `assetSceneName` has to match the
    // empty scene added just above.
    AddFile("scenes/boot.scene.json",
            R"({"objects": [{"name": "Minimal", "MinimalInitialiser": {"assetSceneName": "minimal_world"}}]})");
}

// `fields` is a whole JSON object with its braces: `{"failsToStart": true}` becomes
// `{"MinimalGameManager": {"failsToStart": true}}`. Call it before `Launch`, which brings the
// manager into being.
void GameManagerTest::Configure(const std::string& fields) {
    AddFile("Managers/minimal.template.json", R"({"MinimalGameManager": )" + fields + "}");
}

void GameManagerTest::Launch() {
    LoadScene("boot");
    FindGame();
}

// Gives the initialiser two frames to create its managers, then points `game` at the new one. The
// object "Minimal" must exist by then, since the search result is used unchecked.
void GameManagerTest::FindGame() {
    RunFrames(2);
    game = Engine::FindObject("Minimal")->GetComponent<MinimalInitialiser>()->GetManager<MinimalGameManager>();
}

// The frames after loading let the splash go, so that a test finds the screen clear when it starts
// to look at the UI.
void GameManagerTest::Start() {
    Launch();
    EXPECT_TRUE(Finishes());
    RunFrames(5);
}

Ref<GameObject> GameManagerTest::Shown(const std::string& parent, const std::string& name) {
    const Ref<GameObject> root = Engine::FindObject(parent);
    if (!root) return nullptr;
    for (const Ref<Transform>& part : root->GetComponentsInChildren<Transform>()) {
        // An object of the right name that is switched off does not count, which lets a test take
        // an empty result as proof that a message has closed.
        if (part->Name() == name && part->GetGameObject().ActiveInScene()) return part->GetGameObject();
    }
    return nullptr;
}

// The object must be shown already, as the result of `Shown` is used unchecked. The text comes
// from the first label found at or below it.
std::string GameManagerTest::TextOf(const std::string& parent, const std::string& name) {
    return Shown(parent, name)->GetComponentInChildren<Engine::RichLabel>()->Text();
}

// Uses a simulated finger instead of calling the button's action, then runs three frames so that
// the panels have changed before the next check.
void GameManagerTest::Tap(const std::string& parent, const std::string& name) {
    Testing::Finger(*this).Tap(*Shown(parent, name)->GetComponentInChildren<Engine::Button>());
    RunFrames(3);
}

TEST_F(GameManagerTest, StartUpEndsByTakingTheSplashAwayEvenIfAdvertsNeverAnswer) {
    network.outcome = Outcome::NeverAnswers;
    Launch();
    Run(0.9s);
    // `MaximumAdvertWaitTime` is 1 second in this game, so after 0.9 seconds start-up is still
    // waiting for the silent network; `Finishes` then allows 3 seconds for it to give up and go
    // on.
    EXPECT_FALSE(game->LoadingComplete());
    EXPECT_THAT(TextOf("splash", "Version"), HasSubstr("1.2.3"));
    ASSERT_TRUE(Finishes());
    RunFrames(3);
    EXPECT_FALSE(Engine::FindObject("splash"));
    EXPECT_FALSE(Testing::UiObjectAt({10, 300})) << "nothing covers the game";
    EXPECT_TRUE(platform.crashReporter.isCollecting);
}

TEST_F(GameManagerTest, AFailureToSetTheSceneUpIsOfferedForReport) {
    Configure(R"({"failsToStart": true})");
    Launch();
    // Loading must not count as complete after a failure, so this wait runs to its full 3 seconds.
    EXPECT_FALSE(Finishes());
    EXPECT_THAT(TakeCaughtErrors(), ::testing::Contains(HasSubstr("No scene today")));
    Tap("BootError", "Report");
    EXPECT_THAT(platform.launcher.openedUrls, ElementsAre(::testing::StartsWith("mailto:help@example.org")));
}

TEST_F(GameManagerTest, AFailureBeforeTheUiManagerCanBeReportedToo) {
    // An empty object in place of the localisation data breaks start-up early, and the error panel
    // must still appear and take a tap.
    AddFile("data_template_localisation.template.json", "{}");
    Launch();
    Run(0.5s);
    EXPECT_FALSE(TakeCaughtErrors().empty());
    Tap("BootError", "Report");
    EXPECT_EQ(platform.launcher.openedUrls.size(), 1u);
}

TEST_F(GameManagerTest, ARestartWhileMutedDoesNotLoseTheVolume) {
    Start();
    game->SetSoundVolume(0.8f);
    const auto mute = game->MuteSound();
    game->RestartTemplate();
    // `game` turns empty once the old manager is destroyed, so this waits for the old game to go
    // and for the reloaded boot scene to bring a new "Minimal".
    ASSERT_TRUE(RunUntil(3s, [&] { return !game && Engine::FindObject("Minimal"); }));
    FindGame();
    ASSERT_TRUE(Finishes());
    // This mute was taken from the manager before the restart. Letting it go now must not disturb
    // the new manager, which has to come up with the chosen 0.8 and not the 0 that the listener
    // had while muted.
    mute->Dispose();
    EXPECT_EQ(game->SoundVolume(), 0.8f);
    EXPECT_EQ(Engine::AudioListener::Volume(), 0.8f);
}

TEST_F(GameManagerTest, TheSoundStaysOffUntilTheLastMuteGoesAndThenTakesTheLatestVolume) {
    Start();
    game->SetSoundVolume(0.8f);
    const Shared<BasicTemplateGameManager::SoundMute> first = game->MuteSound();
    const auto second = game->MuteSound();
    EXPECT_EQ(first->Manager.Get(), game.Get());
    // A volume set while muted is remembered but not heard: the listener stays at 0 until the last
    // mute goes, and then gets 0.5, not the earlier 0.8.
    game->SetSoundVolume(0.5f);
    EXPECT_EQ(Engine::AudioListener::Volume(), 0);
    first->Dispose();
    // Disposing twice must count once. If it counted twice, it would use up the hold that `second`
    // still has and the sound would come back too soon.
    first->Dispose();
    EXPECT_TRUE(game->SoundMuted());
    EXPECT_EQ(Engine::AudioListener::Volume(), 0);
    second->Dispose();
    EXPECT_FALSE(game->SoundMuted());
    EXPECT_EQ(Engine::AudioListener::Volume(), 0.5f);
}

TEST_F(GameManagerTest, RestoringPurchasesKeepsTheGameBusyUntilTheStoreAnswers) {
    Start();
    game->RestorePurchases();
    EXPECT_TRUE(game->Busy());
    EXPECT_TRUE(RunUntil(3s, [&] { return !game->Busy(); }));
}

TEST_F(GameManagerTest, TheBusyPanelStaysUntilItsLastTokenGoes) {
    Start();
    // The panel follows the tokens over the next frames, so let some pass before asking what lies
    // at a point that is bare when the game is not busy.
    const auto isCovered = [&] {
        RunFrames(3);
        return static_cast<bool>(Testing::UiObjectAt({10, 300}));
    };
    const auto alpha = [&] { return Shown("Busy", "Background")->GetComponent<Engine::Image>()->GetColour().a; };
    EXPECT_FALSE(isCovered());

    const Shared<BasicTemplateGameManager::BusyBlocker> dimmed = game->SetBusy(false, "loc_worlds_loading_message");
    const auto solid = game->SetBusy(true);
    EXPECT_EQ(solid->manager, game);
    solid->Dispose();
    // The second call must not release the hold that `dimmed` still has.
    solid->Dispose();
    EXPECT_TRUE(isCovered());
    EXPECT_EQ(alpha(), 1) << "a dimmed hold leaves it solid";
    EXPECT_EQ(TextOf("Busy", "Message"), "Moving to the next station...");

    dimmed->Dispose();
    EXPECT_FALSE(game->Busy());
    EXPECT_FALSE(isCovered());
    // A new hold after the last one went starts afresh: half transparent and without a message,
    // with nothing left over from the solid panel or the earlier text.
    const auto next = game->SetBusy(false);
    EXPECT_TRUE(isCovered());
    EXPECT_EQ(alpha(), 0.5f);
    EXPECT_EQ(TextOf("Busy", "Message"), "");
    next->Dispose();
}

TEST_F(GameManagerTest, TimersTrustTheSteadyClockUntilTheDeviceRestarts) {
    Start();
    game->StartTimer("cell");
    EXPECT_THROW(game->StartTimer("cell"), InvalidOperationError);
    platform.clock.Advance(100);
    // The wall clock is now 300 seconds on and the steady clock 100. The steady one decides, so
    // 600 - 100 leaves 500, and setting the device's time forward gains nothing.
    platform.clock.wall += 200;
    EXPECT_NEAR(game->GetRemainingTime("cell", 600), 500, 0.01);
    game->AddSecondsToTimer("cell", 60);
    EXPECT_NEAR(game->GetRemainingTime("cell", 600), 560, 0.01);
    // A steady clock that reads less than at the timer's start means the device has restarted, so
    // the wall clock takes over: 600 + 60 - 300 leaves 360.
    platform.clock.steady = 5;
    EXPECT_NEAR(game->GetRemainingTime("cell", 600), 360, 0.01);
    // The length comes from the caller at each query. With 10 seconds the sum is 10 + 60 - 300,
    // and the result stops at 0 instead of going negative.
    EXPECT_EQ(game->GetRemainingTime("cell", 10), 0);
    game->ClearTimer("cell");
    EXPECT_FALSE(game->HasTimer("cell"));
}

// A damaged start must give neither a timer that never ends nor one over at once: it counts from the device's boot.
TEST_F(GameManagerTest, ATimerWhoseSavedStartIsNotFiniteCountsFromZero) {
    Start();
    platform.clock.steady = 100;
    for (const double start : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(start);
        // These two saved values make up a timer's start, one for each clock, and writing them is
        // enough for the timer to exist without `StartTimer`.
        for (const char* suffix : {"_uptime", "_now"})
            game->GetSaveGameManager()->SetDouble(std::string("cell") + suffix, start);
        EXPECT_NEAR(game->GetRemainingTime("cell", 600), 500, 0.01);
        // Added time has to move the start itself, from 0 to 60, giving 600 - (100 - 60) = 560.
        // The next round overwrites the start and so expects 500 again.
        game->AddSecondsToTimer("cell", 60);
        EXPECT_NEAR(game->GetRemainingTime("cell", 600), 560, 0.01);
    }
}

TEST_F(GameManagerTest, ThreeFingersUnlockTheHiddenMenuOnlyInOneHold) {
    Start();
    const auto hold = [&](Duration duration) {
        std::vector<Testing::Finger> fingers{Testing::Finger(*this, 0), Testing::Finger(*this, 1),
                                             Testing::Finger(*this, 2)};
        for (auto& finger : fingers) finger.Press({100, 300});
        Run(duration);
        for (auto& finger : fingers) finger.Release();
        return game->HiddenMenuEnabled();
    };
    // Two holds of 1.7 seconds add up to more than the 2.1 that suffices below, so this shows that
    // time is not carried over from one hold to the next.
    EXPECT_FALSE(hold(1.7s));
    EXPECT_FALSE(hold(1.7s));
    EXPECT_TRUE(hold(2.1s));
}

TEST_F(GameManagerTest, AnUpdateShowsItsChangesOnceNewestFirst) {
    AddFile("metadata_changelog.template.json",
            R"({"MetaDataStorageChangelog": {"asset": {"type": "MetaDataStorageChangelogAsset", "sheets": {
        "MetaDataStorageNodeChangelog": [{"version": "1.2", "changes": "Old"}, {"version": "1.3", "changes": "Dogs"},
            {"version": "1.10", "changes": "Boats"}, {"version": "1.11", "changes": "Soon"}]}}}})");
    Start();
    EXPECT_FALSE(game->ChangelogAvailable()) << "not for a new player";

    // The player last ran 1.2.3, so the rows for 1.3 and 1.10 are new, 1.2 is old and 1.11 is
    // still to come. Versions compare number by number; as text, 1.10 would sort before 1.3.
    platform.application.version = "1.10";
    Relaunch();
    Start();
    game->ShowChangelog(Note("seen"));
    RunFrames(3);
    EXPECT_EQ(TextOf("Overlay", "MessageBody"),
              "<size=75%><alpha=#7f>v1.10<alpha=#ff></size><br>Boats<br><br>"
              "<size=75%><alpha=#7f>v1.3<alpha=#ff></size><br>Dogs<br><br>");
    // The completion waits for the message to be closed by its button.
    EXPECT_TRUE(TakeHeard().empty());
    Tap("Overlay", "MessageButton");
    // The changes have been seen by now, so no message opens and the completion runs at once,
    // before any further frame.
    game->ShowChangelog(Note("nothing new"));
    EXPECT_THAT(TakeHeard(), ElementsAre("seen", "nothing new"));
    EXPECT_FALSE(Shown("Overlay", "Message"));
}

// A completion may show the next message, which then keeps its own completion.
TEST_F(GameManagerTest, AMessageShownAsAnotherClosesCompletesInItsTurn) {
    Start();
    const auto overlay = game->GetUiManager()->GetPanelByName("uiscene_overlay").Cast<OverlayPanel>();
    overlay->ShowMessage("loc_changelog_title", "First", "loc_changelog_button", [&] {
        Note("first")();
        // Shown from inside the first message's completion, while that one is still closing. The
        // closing must neither hide this message nor drop or run its completion.
        overlay->ShowMessage("loc_changelog_title", "Second", "loc_changelog_button", Note("second"));
    });
    RunFrames(3);
    Tap("Overlay", "MessageButton");
    EXPECT_EQ(TextOf("Overlay", "MessageBody"), "Second");
    EXPECT_THAT(TakeHeard(), ElementsAre("first"));
    Tap("Overlay", "MessageButton");
    EXPECT_THAT(TakeHeard(), ElementsAre("second"));
    EXPECT_FALSE(Shown("Overlay", "Message"));
}

TEST_F(GameManagerTest, AMissingChangelogHasNoRows) {
    AddFile("metadata_changelog.template.json", "{}");
    Start();
    game->SetChangelogVersionNumber(VersionNumber());
    EXPECT_FALSE(game->ChangelogAvailable());
    // With nothing to show, the completion must still run, or a caller waiting on it would be
    // stuck.
    game->ShowChangelog(Note("done"));
    EXPECT_THAT(TakeHeard(), ElementsAre("done"));
}

TEST_F(GameManagerTest, SalesFollowTheClockAndTheirSwitch) {
    AddFile("metadata_sale.template.json",
            R"({"MetaDataStorageSale": {"asset": {"type": "MetaDataStorageSaleAsset", "sheets": {
        "MetaDataStorageSaleIap": [{"id": "sale_gems", "iap": "cheap", "replaceIap": "gems"}, {"id": "sale_special_hat", "iap": "hat"}],
        "MetaDataStorageSaleEntry": [
          {"code": "june", "iapId": "sale_gems", "startDate": "2024-06-03", "endDate": "2024-06-03", "repeat": "None"},
          {"code": "hats", "iapId": "sale_special_hat", "startDate": "2024-06-04", "endDate": "2024-06-04", "repeat": "None"}]}}}})");
    Start();
    Run(1.1s);
    EXPECT_EQ(game->ActiveSaleIap(*game->FindSale("gems")), "cheap");
    // A reduction is a sale whose product replaces another, as "cheap" does "gems". The hat has no
    // `replaceIap`, so its sale does not count as one below.
    EXPECT_TRUE(game->HasActiveSaleWithReductions());
    // The template sells no currency itself: it names the product on sale and starts nothing.
    const SalePurchase onSale = game->PurchaseCurrencySale("sale_gems", false, 0, 100, {});
    EXPECT_FALSE(onSale);
    EXPECT_EQ(onSale.purchasedIap, "cheap");
    // The hat's sale starts a day later, so there is no product to name yet.
    EXPECT_EQ(game->PurchaseWorldCurrencySale("sale_special_hat", false, 1, 0, 100, {}).purchasedIap, std::nullopt);

    game->SaleHasChanged.Add(game.Get(), Action<>(Note("changed")));
    game->SetSaleDisabled(true);
    EXPECT_FALSE(game->HasActiveSale());
    game->SetSaleDisabled(false);
    // One day on, the first sale is over and the hat's has begun: equal start and end dates make a
    // sale last for that one day.
    platform.clock.wall += 86400;
    Run(2.1s);
    EXPECT_THAT(TakeHeard(), ElementsAre("changed", "changed"));
    EXPECT_EQ(game->SaleSpecialEventActive(), "sale_special_hat");
    EXPECT_FALSE(game->HasActiveSaleWithReductions());
}

TEST(NotificationIdTest, IsTheSameEverywhere) {
    // Counted in UTF-16 units, two by two, up to the first zero.
    const std::pair<const char*, int> hashes[] = {
        {"abc", 1099313834}, {"", 371857150}, {"\xF0\x9F\x98\x80", 1126268081}, {"\xC3\xA9", 372029253}};
    for (const auto& [text, hash] : hashes) EXPECT_EQ(LocalNotifications::Hash(text), hash) << text;
    // The explicit length keeps the zero and the "d" in the string; without it the literal would
    // end at "abc" and the case would prove nothing.
    EXPECT_EQ(LocalNotifications::Hash(std::string("abc\0d", 5)), 1099313834);
    // The low 16 bits of the text's hash, here 12970, go above the low 16 bits of the number, here
    // 3, as the 7 is cut off: 12970 * 65536 + 3 = 850001923.
    EXPECT_EQ(BaseTemplateGameManager::GetNotificationId("abc", 0x70003), 850001923);
}

TEST_F(GameManagerTest, NotificationsAreAskedForThriceAndStayOnOnceChosen) {
    Start();
    const auto pending = [&] { return game->GetGameNotificationsManager()->PendingNotifications().size(); };
    EXPECT_THROW(game->RegisterNotificationChannel({}), InvalidOperationError);
    EXPECT_FALSE(game->ScheduledReminderNotifications());
    // The limit of three is counted per title: the fourth "a" is dropped, while "b" still gets
    // through.
    for (const char* title : {"a", "a", "a", "a", "b"}) game->RequestEnableNotifications(title, "", "");
    EXPECT_THAT(game->requests, ElementsAre("a", "a", "a", "b"));

    game->SetNotificationsEnabled(true);
    // The choice has to survive a new launch, and reminders are scheduled during start-up, so both
    // are checked on a freshly started game.
    Relaunch();
    Start();
    EXPECT_TRUE(game->NotificationsEnabled());
    EXPECT_TRUE(game->ScheduledReminderNotifications());
    EXPECT_GE(pending(), 4u);

    game->SetNotificationsEnabled(false);
    Relaunch();
    Start();
    EXPECT_FALSE(game->GetGameNotificationsManager()->LocalNotificationsEnabled());
}

}
