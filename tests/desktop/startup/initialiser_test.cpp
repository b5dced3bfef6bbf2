#include "desktop/local_analytics.h"
#include "desktop/local_social_login.h"
#include "desktop/sandbox_store.h"
#include "desktop/test_adverts.h"
#include "engine/ui/button.h"
#include "framework/core/scenes/scene_manager.h"
#include "support/engine/runtime_test.h"
#include "template/game/base_template_game_manager.h"
#include "template/saving/template_save_game_manager.h"
#include "template/startup/idle_template_initialiser.h"
#include "template/startup/logo_splash.h"

namespace Template {
namespace {

using ::testing::ContainsRegex;
using ::testing::ElementsAre;
using ::testing::StartsWith;

// Has no behaviour of its own; it gives the game's experiment manager a recognisable name in the
// order of acquisition.
class BareExperiments : public Manager {};

/// A game of two modes whose manager does nothing.
class BareInitialiser : public IdleTemplateInitialiser {
public:
    using IdleTemplateInitialiser::AcquiredManagers;

    // The order matters for older assets, which name a mode by its position here: 0 is "Cheap" and
    // 1 is "Fast".
    std::vector<std::string> ExperimentModes() const override { return {"Cheap", "Fast"}; }

    bool hasLoaded = false;

private:
    class BareGame : public BaseTemplateGameManager {
        Ref<TemplateUiManager> GetUiManager() const override { return {}; }
    };

    const TypeInfo& GameManagerType() const override { return TypeOf<BareGame>(); }
    const TypeInfo& GameExperimentManagerType() const override { return TypeOf<BareExperiments>(); }
    void InitialiseGameExperiments() override {}
    void OnLoadingComplete() override { hasLoaded = true; }
};
// Registration lets the scene description name this type as a component.
REGISTER_TYPE(BareInitialiser);

class InitialiserTest : public Testing::RuntimeTest {
protected:
    InitialiserTest() {
        using namespace Desktop;
        // Analytics, attribution and the store all keep their files in this one folder.
        const auto& folder = platform.folder.Path();
        auto& services = platform.services;
        services.Provide<::Platform::Analytics>(std::make_shared<LocalAnalytics>(folder, platform.clock));
        services.Provide<::Platform::Attribution>(std::make_shared<LocalAttribution>(folder, platform.clock));
        services.Provide<::Platform::AdvertNetwork>(
            std::make_shared<TestAdverts>(platform.clock, platform.preferences));
        services.Provide<::Platform::Store>(std::make_shared<SandboxStore>(folder));
        services.Provide<::Platform::SocialLogin>(std::make_shared<LocalSocialLogin>());
        Mount("content");
        AddFile("Configuration/RuntimeConfiguration.json",
                R"({"type": "RuntimeConfiguration", "logoSplashPrefab": "@ui/startup/splash",
            "supportEmail": "support@example.com", "deepLinkSchemePrefix": "station", "deepLinkIdentifier": "House"})");
        AddFile("bare_tables.template.json",
                R"({"MetaDataStorageIdle": {"asset": {"type": "MetaDataStorageIdleAsset"}}})");
        // A player on the first day lands in "new". A day later, without purchases or adverts,
        // none of the four fits and the segment is "default".
        AddFile("bare_segments.template.json",
                R"({"MetaDataStorageTemplate": {"asset": {"type": "MetaDataStorageTemplateAsset", "sheets": {
            "MetaDataStorageTemplateSegmentTier": [{"region": "US", "tier": "us"}],
            "MetaDataStorageTemplateSegment": [{"id": "paying", "tier": "us", "hasPurchases": true}, {"id": "elsewhere"},
                {"id": "watching", "tier": "us", "threeDayAdverts": 1}, {"id": "new", "tier": "us", "day1": true}]}}}})");
    }

    // The experiments are pasted as raw text in front of another entry of the same JSON object, so
    // anything passed in must end in a comma.
    void Describe(const std::string& experiments = "") {
        AddFile("bare.scene.json", R"({"objects": [{"BareInitialiser": {"templateMetaData": "@bare_segments",
            "embeddedData": {)" + experiments +
                                       R"("defaultMetaData": "@bare_tables"}}}]})");
    }
    void Start() {
        LoadScene("bare");
        AwaitLoading();
    }
    // The initialiser is looked up again on each turn because it does not exist until the scene
    // has loaded. A test that restarts the game has to clear hasLoaded first, or this would return
    // at once.
    void AwaitLoading() {
        ASSERT_TRUE(RunUntil(10s, [&] {
            game = Engine::FindComponent<BareInitialiser>();
            return game && game->hasLoaded;
        }));
    }

    Ref<BareInitialiser> game;
};

TEST_F(InitialiserTest, AcquiresTheManagersInTheFixedOrder) {
    Describe();
    Start();
    const std::vector<std::string> order = {"IdleTemplateExperimentManager",
                                            "ExecutionManager",
                                            "NotificationManager",
                                            "SceneManager",
                                            "AssetManager",
                                            "DebugManager",
                                            "TemplateSaveGameManager",
                                            "CacheManager",
                                            "TemplateDataManager",
                                            "TemplateUiManager",
                                            "TemplateAnalyticsManager",
                                            "BareExperiments",
                                            "SocialManager",
                                            "ScreenCaptureManager",
                                            "TemplateIapManager",
                                            "KeyboardManager",
                                            "UiRenderTextureManager",
                                            "TemplateAdvertManager",
                                            "UiSoundManager",
                                            "FirebaseCrashlyticsManager",
                                            "BareGame"};
    // Managers acquire further ones for themselves.
    std::vector<std::string> acquired;
    // Managers outside the list are skipped, but one of the list that was acquired twice would
    // appear twice and fail the comparison.
    for (const auto& manager : game->AcquiredManagers()) {
        if (std::ranges::count(order, manager->GetType().Name()) > 0) acquired.push_back(manager->GetType().Name());
    }
    EXPECT_EQ(acquired, order);
}

TEST_F(InitialiserTest, KnowsThePlayerAgainOnALaterDay) {
    Describe();
    Start();
    // Reads the stored preference afresh on each call, so it can be compared before and after the
    // relaunch.
    const auto firstVersion = [&] {
        return platform.preferences.values.at("BaseTemplateInitialiser_FirstSessionVersion");
    };
    EXPECT_TRUE(game->FirstSession());
    EXPECT_EQ(firstVersion(), ::Platform::Preferences::Value(platform.application.version));
    EXPECT_EQ(game->Segment(), "new");
    const double firstLaunch = game->FirstLaunchTime();
    const std::string player = game->PlayerId();
    // Its game has nothing to start, so the start-up ends here, and what it held back is stored.
    game->UnloadLogoSplash();

    const std::string installed = platform.application.version;
    // The application now claims another version, yet the stored first version must stay the one
    // that was installed at the first launch.
    platform.application.version = "9.9";
    // Twenty-five hours is just past the first day, so the player leaves the "new" segment.
    Relaunch(25h);
    Start();
    EXPECT_FALSE(game->FirstSession());
    EXPECT_EQ(firstVersion(), ::Platform::Preferences::Value(installed));
    EXPECT_EQ(game->Segment(), "default");
    EXPECT_EQ(game->FirstLaunchTime(), firstLaunch);
    EXPECT_EQ(game->PlayerId(), player);
}

TEST_F(InitialiserTest, AFirstLaunchTimeThatIsNotANumberStartsTheFirstDayAgain) {
    Describe();
    Start();
    // With a proper time the segment would be "default" after 25 hours. Not being a number, the
    // time is replaced at the next launch, and the first day runs from there.
    game->SetFirstLaunchTime(NAN);
    game->UnloadLogoSplash();
    Relaunch(25h);
    Start();
    EXPECT_EQ(game->Segment(), "new");
    game->UnloadLogoSplash();
    Relaunch(25h);
    Start();
    EXPECT_EQ(game->Segment(), "default") << "the day is counted again, from the launch that mended it";
}

TEST_F(InitialiserTest, AnApplicationIsInstalledOnlyWhenThePackageManagerSaysSo) {
    platform.launcher.installed = {"org.example.radio"};
    EXPECT_TRUE(BaseTemplateInitialiser::ApplicationInstalled("org.example.radio", "", ""));
    // The package itself is not installed, and the other two arguments do not make up for that,
    // although they resemble the one that is.
    EXPECT_FALSE(BaseTemplateInitialiser::ApplicationInstalled("org.example.other", "radio", "org.example"));
    // When the launcher cannot list applications the answer is false, and the problem is recorded
    // as one caught error instead of reaching the caller.
    platform.launcher.canListApplications = false;
    EXPECT_FALSE(BaseTemplateInitialiser::ApplicationInstalled("org.example.radio", "", ""));
    EXPECT_EQ(TakeCaughtErrors().size(), 1u);
}

// The game's scheme is the configured prefix and identifier together, "station" and "House",
// compared without regard to case. Of the three links opened before anyone listens, only the first
// matches and is held for the listener; the third link arrives directly.
TEST_F(InitialiserTest, ReplaysOnlyItsOwnLinksToALateListener) {
    Describe();
    Start();
    for (const char* link : {"STATIONHOUSE://first", "other://second", "no link"})
        platform.application.LinkOpened(link);
    std::vector<std::string> heard;
    game->RegisterDeepLinkAction([&](const Uri& uri, bool) { heard.push_back(uri.Host()); });
    platform.application.LinkOpened("stationhouse://third");
    EXPECT_THAT(heard, ElementsAre("first", "third"));
}

TEST_F(InitialiserTest, SharesPlayersOutAndKeepsAForcedCohort) {
    Describe(
        R"("customPercentages": true, "forceExperimentOnNewPlayers": true, "modeToForce": "Fast", "experimentList": [
        {"modeString": "Cheap", "customPercentage": 30}, {"modeString": "Unknown", "customPercentage": 50},
        {"modeString": "Fast", "customPercentage": 20, "deprecated": true}],)");
    Start();
    std::vector<int> shares;
    for (const auto& cohort : game->ExperimentList()) shares.push_back(game->GetExperimentPercentage(cohort));
    // The list begins with the default pool and the control cohort. Cheap keeps its 30, Fast gets
    // 0 instead of 20 because it is deprecated, and "Unknown" is no mode of this game and yields
    // no cohort. The remaining 70 are split into 65 and 5.
    EXPECT_THAT(shares, ElementsAre(65, 5, 30, 0));
    std::map<std::string, int> drawn;
    for (int i = 0; i < 1000; ++i) ++drawn[game->SelectExperiment()->ModeName()];
    // A share of 30 percent gives about 300 of 1000 draws. The standard deviation is near 14.5, so
    // a margin of 60 is about four of them and chance will hardly ever break it.
    EXPECT_NEAR(drawn["Alpha Cheap"], 300, 60);
    EXPECT_EQ(drawn["Alpha Fast"], 0);

    Relaunch();
    Start();
    // Fast has a share of 0 and cannot be drawn, so this cohort can come only from the forcing,
    // which must still hold after a relaunch.
    EXPECT_EQ(game->CurrentExperiment()->Mode(), "Fast");
}

TEST_F(InitialiserTest, UpgradesCohortsOfOlderAssetsOnce) {
    // Older assets stored the mode by its value and had no operation mode of their own.
    Describe(R"("operationMode": "Both", "experimentList": [
        {"legacyMode": 1}, {"modeString": "Cheap", "legacyMode": 1}, {"legacyMode": 0, "repaired": true},
        {"legacyMode": 7}, {"legacyMode": 0, "operationMode": "IosOnly"},
        {"modeString": "Fast", "operationMode": "IosOnly", "operationModeRepaired": true}],)");
    Start();
    std::vector<std::string> modes;
    for (const auto& cohort : game->ExperimentList()) modes.push_back(cohort->ModeName());
    // The first entry has only the stored value 1, the second mode, and becomes Fast. The second
    // entry has the same value but also a name, which wins, so it stays Cheap. Value 7 lies beyond
    // the game's two modes and gives no cohort. Six entries thus leave three, behind the default
    // pool and the control cohort.
    EXPECT_THAT(modes, ElementsAre("Default Pool", "Alpha Control", "Alpha Fast", "Alpha Cheap", "Alpha Cheap"));
}

TEST_F(InitialiserTest, ForcesNoCohortWhenNoneIsNamed) {
    // The control cohorts have no mode either, so an unnamed one must not match them.
    Describe(R"("individualPercentage": 0, "customPercentages": true,
        "experimentList": [{"modeString": "Cheap", "customPercentage": 100}],)");
    Start();
    // Besides forcing nothing, the start-up must not store a forced cohort either, as the missing
    // key shows. Cheap is current simply because it has the whole share.
    EXPECT_EQ(game->ForcedExperiment(), nullptr);
    EXPECT_EQ(game->CurrentExperiment()->ModeName(), "Alpha Cheap");
    EXPECT_FALSE(game->GetSaveGameManager()->HasKey("TemplateInitialiser_ForcedExperiment"));
}

TEST_F(InitialiserTest, TheVersionTextEndsInTheHashOfTheCohortsMode) {
    // The asset's hash was written with an older mode; the one that counts is worked out as the asset is read.
    Describe(R"("individualPercentage": 0, "customPercentages": true,
        "experimentList": [{"modeString": "Cheap", "customPercentage": 100, "hash": "FFFFFF"}],)");
    Start();
    // The qualified call bypasses the override and returns the text without a hash, so the
    // comparison isolates what the override appends.
    const std::string plain = game->BaseTemplateInitialiser::VersionText();
    EXPECT_EQ(game->VersionText(), plain + ".9E15F8");
    EXPECT_EQ(game->DefaultExperiment()->hash, "") << "a control cohort has no mode to hash";
}

TEST_F(InitialiserTest, RestartKeepsTheSavedGameAndReplacesTheRest) {
    Describe();
    Start();
    const auto save = game->GetTemplateSaveGameManager();
    // This reference turns false once its manager is destroyed, which is how the test sees that
    // the old game has gone.
    const auto oldGame = game->BaseGameManager();
    save->SetInt("coins", 7);
    // Cleared by hand, since it is still true from the first loading and the wait would otherwise
    // end before the restart has done anything.
    game->hasLoaded = false;
    game->Restart();
    AwaitLoading();
    // The save manager must be the very same object, so the value set before the restart is still
    // there without having been written out and read back.
    EXPECT_TRUE(game->GetTemplateSaveGameManager() == save);
    EXPECT_EQ(save->GetInt("coins"), 7);
    EXPECT_FALSE(oldGame);
    EXPECT_FALSE(game->FirstSession());
}

TEST_F(InitialiserTest, TheDebugRestartRestarts) {
    Describe();
    Start();
    const auto oldGame = game->BaseGameManager();
    // The flag is cleared for the same reason as with the ordinary restart.
    game->hasLoaded = false;
    game->DebugRestart();
    AwaitLoading();
    EXPECT_FALSE(oldGame);
    EXPECT_TRUE(game->GetTemplateSaveGameManager());
}

TEST_F(InitialiserTest, ADamagedSaveHaltsAtTheBootErrorAndIsLeftAlone) {
    Describe();
    Start();
    Relaunch();
    const std::string damaged = "{\"broken";
    // Written between the relaunch and the start, so the new session is the first to read it. The
    // text breaks off inside a key and cannot be parsed.
    platform.preferences.Set(TemplateSaveGameManager::ContentsKey, damaged);
    platform.preferences.Commit();
    Start();
    EXPECT_TRUE(game->Halted());
    // The button is pressed through its event and not by a tap; it opens a mail to the configured
    // support address.
    Engine::FindComponent<LogoSplash>()->GetComponentInChildren<Engine::Button>()->Clicked();
    EXPECT_THAT(platform.launcher.openedUrls, ElementsAre(StartsWith("mailto:support@example.com")));
    // The address is escaped for use as a link, so it is decoded before its subject and body are
    // compared.
    EXPECT_THAT(UnescapeUrl(platform.launcher.openedUrls.front()),
                ContainsRegex("\\?subject=Crash report for Stationhouse on [A-Za-z]+ \\(v" +
                              platform.application.version + "[.0-9]*\\)&body=---DiagnosticStart---\n"));
    Relaunch();
    // Halting must not write an empty save over the damaged one: even after the session has ended,
    // the stored text is unchanged.
    EXPECT_EQ(TemplateSaveGameManager::DirectContents(), damaged);
    TakeCaughtErrors();
}

TEST_F(InitialiserTest, ShowsTheBootErrorOnlyWhereItCanBeReportedOrTheStartUpStops) {
    struct Case {
        bool address;
        bool forceHalt;
        bool shown;
    };
    // The error is shown when there is an address or a forced halt, so it stays hidden only when
    // both are false. The cases without an address come last because the configuration they write
    // is not put back.
    for (const Case& c :
         {Case{true, false, true}, Case{true, true, true}, Case{false, false, false}, Case{false, true, true}}) {
        SCOPED_TRACE(testing::Message() << "address " << c.address << ", halt " << c.forceHalt);
        if (!c.address) {
            AddFile("Configuration/RuntimeConfiguration.json",
                    R"({"type": "RuntimeConfiguration", "logoSplashPrefab": "@ui/startup/splash"})");
        }
        Describe();
        Start();
        // The exception is handed in after loading has finished, so it tests the report alone and
        // not a failing start.
        game->InitialisationException(std::make_exception_ptr(std::runtime_error("late")), c.forceHalt);
        const auto splash = Engine::FindComponent<LogoSplash>();
        ASSERT_TRUE(splash);
        const auto parts = splash->GetComponentsInChildren<Engine::Transform>();
        EXPECT_EQ(std::ranges::any_of(parts,
                                      [](const auto& part) {
                                          return part->Name() == "BootError" && part->GetGameObject().ActiveInScene();
                                      }),
                  c.shown);
        // Showing the error does not by itself halt the game; with an address and no forced halt
        // it is shown and the game goes on.
        EXPECT_EQ(game->Halted(), c.forceHalt);
        Relaunch();
        TakeCaughtErrors();
    }
}

TEST_F(InitialiserTest, WithoutASupportAddressADamagedSaveStillHaltsAtTheBootError) {
    // Replaces the fixture's configuration with one that has no support address, before the scene
    // is started.
    AddFile("Configuration/RuntimeConfiguration.json",
            R"({"type": "RuntimeConfiguration", "logoSplashPrefab": "@ui/startup/splash"})");
    Describe();
    const std::string damaged = "{\"Cash\": 1";
    // Here the damage is in place before the first launch, so no earlier session has saved
    // anything.
    platform.preferences.Set(TemplateSaveGameManager::ContentsKey, damaged);
    platform.preferences.Commit();
    Start();
    EXPECT_TRUE(game->Halted()) << "going on would save nothing of this session";
    const auto splash = Engine::FindComponent<LogoSplash>();
    ASSERT_TRUE(splash);
    // Looks for an active part by name and fetches the parts on each call, so it can ask for the
    // error and for its report button separately.
    const auto shown = [&](const std::string& name) {
        const auto parts = splash->GetComponentsInChildren<Engine::Transform>();
        return std::ranges::any_of(
            parts, [&](const auto& part) { return part->Name() == name && part->GetGameObject().ActiveInScene(); });
    };
    EXPECT_TRUE(shown("BootError"));
    EXPECT_FALSE(shown("Report")) << "there is nowhere to send it";
    Relaunch();
    // As with an address, the damaged text must outlast the session unchanged.
    EXPECT_EQ(TemplateSaveGameManager::DirectContents(), damaged);
    TakeCaughtErrors();
}

}
}
