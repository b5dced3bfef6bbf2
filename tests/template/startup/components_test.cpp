/*
 * Runs start-up, store and menu components against small JSON files and a platform whose answers
 * the tests set. The JSON is added first, then loaded or built into objects, then frames are run
 * where a component needs time to act, and finally the objects, texts and counts it leaves are
 * read. The test of the battle odds needs no scene and calls a static calculation directly.
 */
#include "engine/text/rich_label.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "framework/foundation/device/locale.h"
#include "support/framework/framework_test.h"
#include "template/startup/google_play_plugins_manager.h"
#include "template/startup/logo_splash.h"
#include "template/startup/publisher_hooks.h"
#include "template/startup/runtime_configuration.h"
#include "template/store/iap_buttons.h"
#include "template/ui/idle_iap_data.h"
#include "template/ui/idle_main_menu_data.h"
#include "template/ui/web_view.h"

namespace Template {
namespace {

using ::testing::ElementsAre;
using TemplateComponentsTest = Testing::FrameworkTest;

TEST_F(TemplateComponentsTest, AnUpdateBlocksFurtherChecksUntilItsDownloadFails) {
    Boot<GooglePlayPluginsManager>();
    const auto store = GetManager<GooglePlayPluginsManager>();
    // Each check is followed by a few frames in which it can go on before the counts are read.
    const auto check = [&] {
        store->CheckForUpdate({}, {}, {});
        RunFrames(3);
    };
    platform.updates.availability = ::Platform::UpdateService::Availability::Available;
    check();
    // The first check has led to a download, and while that is open a second check does not ask
    // the service again, so the count stays at 1.
    check();
    EXPECT_EQ(platform.updates.checks, 1);
    platform.updates.endDownload(false);
    RunFrames(2);
    // The failed download has lifted the block, so this check can begin another one. That is the
    // download which endDownload(true) finishes and which leads to the single installation.
    check();
    EXPECT_EQ(platform.updates.installations, 0);
    platform.updates.endDownload(true);
    RunFrames(2);
    EXPECT_EQ(platform.updates.installations, 1);
}

TEST_F(TemplateComponentsTest, AWebViewTellsOfItsClosingAndGoes) {
    const auto view = WebView::OpenWebView("https://example.com/", "", "", true, true, -1, false, "");
    std::string closed;
    // The listener is tied to the view itself and writes into a local that outlives it.
    view->HasClosed.Add(view.Get(), [&](const std::string& url) { closed = url; });
    view->Close();
    RunFrames();
    EXPECT_EQ(closed, "https://example.com/");
    EXPECT_FALSE(view);
}

TEST_F(TemplateComponentsTest, PanelDataMakesTheNodesThatContentLeavesOut) {
    AddFile("menu.json", R"({"type": "UiDataPanelIdleMainMenu"})");
    AddFile("store.json", R"({"type": "UiDataPanelIdleIap", "iapList": [{"id": "gems"}]})");
    // IapMap is keyed by id, so the same id twice makes the load fail instead of letting one entry
    // hide the other.
    AddFile("twice.json", R"({"type": "UiDataPanelIdleIap", "iapList": [{"id": "gems"}, {"id": "gems"}]})");
    auto& files = Engine::Slot<Engine::Content>();
    const auto menu = files.Load<UiDataPanelIdleMainMenu>("menu");
    EXPECT_TRUE(menu->openCollectPopupButton && menu->offlineReward.rewardText && menu->battleMenu.launchMission);
    EXPECT_TRUE(files.Load<UiDataPanelIdleIap>("store")->IapMap.At("gems").button);
    EXPECT_ANY_THROW(files.Load<UiDataPanelIdleIap>("twice"));
}

TEST_F(TemplateComponentsTest, TheConfigurationHoldsOnlyWhatIsAuthoredInIt) {
    // logoSplashPrefab refers to @ui/startup/splash, which no AddFile in this test supplies, so
    // the content is mounted before the load.
    Mount("content");
    AddFile("bare.json", R"({"type": "RuntimeConfiguration", "logoSplashPrefab": "@ui/startup/splash"})");
    AddFile("keyed.json", R"({"type": "RuntimeConfiguration", "logoSplashPrefab": "@ui/startup/splash",
        "deepLinkSchemePrefix": "St", "deepLinkIdentifier": "ationHOUSE",
        "singular": {"apiKey": "k2", "apiSecret": "s2"}, "advertConfiguration": {"noInterstitialSegmentList": []}})");
    auto& files = Engine::Slot<Engine::Content>();

    const auto bare = files.Load<RuntimeConfiguration>("bare");
    RuntimeConfiguration::AppsFlyerConfiguration unheld;
    for (const std::string* credential :
         {&unheld.developerKey, &bare->singular.apiKey, &bare->singular.apiSecret, &bare->facebookReferrerKey}) {
        EXPECT_EQ(*credential, "") << "no service key is built in";
    }
    EXPECT_EQ(bare->DeepLinkScheme(), "");
    EXPECT_FALSE(bare->DeepLinkSchemeValid());
    // Leaving the list out keeps the 12 built-in segments, whereas the empty list authored in
    // keyed.json replaces them: missing and empty mean different things.
    const auto& segments = bare->advertConfiguration.noInterstitialSegmentList;
    ASSERT_EQ(segments.size(), 12u);
    EXPECT_EQ(segments.front(), "uspaying");
    EXPECT_EQ(segments.back(), "rowengaging");

    const auto keyed = files.Load<RuntimeConfiguration>("keyed");
    EXPECT_EQ(keyed->singular.apiSecret, "s2");
    // The scheme is the prefix and the identifier joined and put in lower case: St and ationHOUSE
    // give stationhouse. With neither authored the scheme is empty and counts as not valid.
    EXPECT_EQ(keyed->DeepLinkScheme(), "stationhouse");
    EXPECT_TRUE(keyed->DeepLinkSchemeValid());
    EXPECT_TRUE(keyed->advertConfiguration.noInterstitialSegmentList.empty());
}

// The checks on bare.json fix what a setting is when nobody authors it. Those on full.json look at
// values that differ from the defaults, so a key that the loader passed over would show.
TEST_F(TemplateComponentsTest, TheConfigurationTakesEverySettingAGameMayAuthor) {
    Mount("content");
    AddFile("bare.json", R"({"type": "RuntimeConfiguration", "logoSplashPrefab": "@ui/startup/splash"})");
    AddFile("full.json", R"({"type": "RuntimeConfiguration", "logoSplashPrefab": "@ui/startup/splash",
        "facebookUrl": "f", "instagramUrl": "i", "twitterUrl": "t", "testSurveyUrl": "u", "testSurveyKey": "k",
        "nadsApiKey": "n", "mixpanelToken": "m", "applicationIdentfierPrefix": "com.", "deepLinkIdentifierWhitelist": ["a"],
        "googleAppId": "g", "googleLeaderboardId": "l", "bannerPosition": "Top", "bannerVisibility": "OnlyInMenu",
        "continueBannerSettingSet": true, "launchBannerSettingSet": true, "orientation": "Landscape",
        "loadEditorSaveGame": true,
        "launchBannerSetting": "Top", "menuBannerSetting": "Disabled", "gameBannerSetting": "Bottom",
        "continueBannerSetting": "Top", "tenjinApiKey": "j",
        "gameSettings": {"neverDisplayLogo": true, "showSettings": false, "enableMusic": true}})");
    auto& files = Engine::Slot<Engine::Content>();
    using Configuration = RuntimeConfiguration;

    const auto bare = files.Load<Configuration>("bare");
    EXPECT_EQ(bare->bannerPosition, Configuration::BannerPosition::Bottom);
    EXPECT_EQ(bare->bannerVisibility, Configuration::BannerVisibility::Always);
    EXPECT_EQ(bare->orientation, Configuration::Orientation::Portrait);
    EXPECT_EQ(bare->menuBannerSetting, Configuration::BannerSetting::Default);
    EXPECT_EQ(bare->mixpanelToken, "");
    EXPECT_FALSE(bare->loadEditorSaveGame);
    const GameSettingsConfiguration& settings = bare->gameSettings;
    // The values stand in the order of the fields listed, so the two that are true are
    // showSettings and enableSound. The parentheses round the vector keep the macro from splitting
    // its arguments at the commas inside the braces.
    EXPECT_THAT((std::vector{settings.neverDisplayLogo, settings.firstSessionOnlyLogo, settings.disableLogoAfterPlay,
                             settings.disableScoreDisplay, settings.autoStartGame, settings.autoRestartGame,
                             settings.allowBonus, settings.disableReview, settings.showSettings, settings.enableSound,
                             settings.enableMusic, settings.showPlayerName}),
                ElementsAre(false, false, false, false, false, false, false, false, true, true, false, false));

    const auto full = files.Load<Configuration>("full");
    EXPECT_EQ(full->bannerVisibility, Configuration::BannerVisibility::OnlyInMenu);
    EXPECT_EQ(full->orientation, Configuration::Orientation::Landscape);
    EXPECT_EQ(full->menuBannerSetting, Configuration::BannerSetting::Disabled);
    EXPECT_THAT(full->deepLinkIdentifierWhitelist, ElementsAre("a"));
    EXPECT_EQ(full->tenjinApiKey, "j");
    EXPECT_TRUE(full->loadEditorSaveGame);
    EXPECT_TRUE(full->gameSettings.neverDisplayLogo && full->gameSettings.enableMusic);
    EXPECT_FALSE(full->gameSettings.showSettings);
}

TEST_F(TemplateComponentsTest, PurchaseButtonsThatCannotDoAnythingHereHideThemselves) {
    const Ref<GameObject> store = Build(R"({"name": "Store", "children": [
        {"name": "Quiet", "Button": {}, "NoAdsPurchaseButton": {}},
        {"name": "Restore", "Button": {}, "RestorePurchasesButton": {}}]})");
    // No frame has been run since Build, so the buttons must already be hidden once the objects
    // are built.
    for (const char* name : {"Quiet", "Restore"}) EXPECT_FALSE(store->FindChild(name)->ActiveSelf()) << name;
}

TEST_F(TemplateComponentsTest, TheSplashSpeaksThePlayersLanguageAndShowsOnlyThisPlatformsPicture) {
    // The language set in Locale outlasts the splash, so the old one is kept here and put back at
    // the end.
    const std::string language = Locale::Language();
    Locale::SetLanguage("de");
    // The texts are checked with no frame run after the build, so SetLanguage has to come first.
    // Of the three pictures only Plain shows, as neither IPhonePlayer nor Web is the platform that
    // runs the test.
    const auto splash = Build(R"({"LogoSplash": {"loadingText": "Loading", "bootError": "Error",
        "bootErrorButton": "Error/Report", "bootErrorText": "Error/Text", "bootErrorButtonText": "Error/Report/Label",
        "loadingTextLocalisation": [{"language": "en", "text": "Opening"}, {"language": "DE", "text": "Offen"}],
        "bootErrorLocalisation": [{"language": "fr", "text": "Erreur"}]},
      "PlatformSplashSelector": {"defaultSplashObject": "Plain", "platformSplashObjectLinks": [
          {"runtimePlatform": "IPhonePlayer", "splashObject": "Phone"}, {"runtimePlatform": "Web", "splashObject": "Web"}]},
      "children": [{"name": "Loading", "RichLabel": "Loading"}, {"name": "Plain"}, {"name": "Phone"}, {"name": "Web"},
        {"name": "Error", "children": [{"name": "Text", "RichLabel": "Failed"},
          {"name": "Report", "Button": {}, "children": [{"name": "Label", "RichLabel": "Report"}]}]}]})");
    const auto text = [&](const std::string& path) {
        return splash->FindChild(path)->GetComponent<Engine::RichLabel>()->Text();
    };
    const auto active = [&](const std::string& path) { return splash->FindChild(path)->ActiveSelf(); };
    EXPECT_EQ(text("Loading"), "Offen") << "languages are compared in lower case";
    EXPECT_FALSE(active("Error"));
    EXPECT_TRUE(active("Plain"));
    EXPECT_FALSE(active("Phone") || active("Web")) << "no link names this platform";

    std::vector<int> pressed;
    const Ref<LogoSplash> component = splash->GetComponent<LogoSplash>();
    // A second error does not replace the first: both callbacks are kept, and one press runs them
    // in the order given.
    component->BootError([&] { pressed.push_back(1); });
    component->BootError([&] { pressed.push_back(2); });
    EXPECT_TRUE(active("Error"));
    EXPECT_EQ(text("Error/Text"), "Failed") << "without a translation the authored text stays";
    splash->FindChild("Error/Report")->GetComponent<Engine::Button>()->Clicked();
    EXPECT_THAT(pressed, ::testing::ElementsAre(1, 2));
    // Clicked() is called directly above and gets by without an event system. None exists up to
    // this point, and one has to appear within the second that follows.
    ASSERT_FALSE(Engine::EventSystem::Current());
    Run(1s);
    EXPECT_TRUE(Engine::EventSystem::Current())
        << "a start-up that failed before any panel loaded can still be reported";
    Locale::SetLanguage(language);
}

TEST_F(TemplateComponentsTest, APublisherLoaderMakesItsObjectsAndGoes) {
    AddFile("sdk.template.json", R"({"name": "Sdk", "tag": "Sdk"})");
    AddFile("idle.template.json", R"({"name": "Idle", "tag": "Idle"})");
    const Ref<GameObject> both = Build(
        R"({"name": "Both", "PublisherSdkLoader": {"publisherSdkPrefab": "@sdk", "inactivityScreenPrefab": "@idle"}})");
    // This loader names no inactivityScreenPrefab, which is allowed and just leaves that object
    // out. Each loader makes its own Sdk, hence two of those but a single Idle.
    const Ref<GameObject> one = Build(R"({"name": "One", "PublisherSdkLoader": {"publisherSdkPrefab": "@sdk"}})");
    RunFrames(1);
    // The loaders destroy their own objects within the frame, while what they made stays in the
    // scene.
    EXPECT_FALSE(both || one);
    EXPECT_EQ(Engine::FindObjectsWithTag("Sdk").size(), 2u);
    EXPECT_EQ(Engine::FindObjectsWithTag("Idle").size(), 1u);
}

// The splash carries its own texts, so the content check names each that a language of the others lacks.
TEST_F(TemplateComponentsTest, TheContentCheckNamesASplashTextThatALanguageLacks) {
    // The languages to cover are those of the three lists taken together: en, de and fr. The
    // loading text has en and DE and so lacks fr, the error text has de and fr and so lacks en,
    // and the button's text has all three and is not named.
    AddFile("splash.template.json", R"({"LogoSplash": {"loadingText": "Loading", "bootError": "Error",
        "bootErrorText": "Error/Text", "bootErrorButtonText": "Error/Label",
        "loadingTextLocalisation": [{"language": "en", "text": "Opening"}, {"language": "DE", "text": "Offen"}],
        "bootErrorLocalisation": [{"language": "de", "text": "Fehler"}, {"language": "fr", "text": "Erreur"}],
        "bootErrorButtonLocalisation": [{"language": "en", "text": "Report"}, {"language": "de", "text": "Melden"},
                                        {"language": "fr", "text": "Signaler"}]},
      "children": [{"name": "Loading", "RichLabel": "Loading"},
        {"name": "Error", "children": [{"name": "Text", "RichLabel": "Failed"}, {"name": "Label", "RichLabel": "Report"}]}]})");
    std::vector<std::string> lacks;
    for (const std::string& fault : Engine::Slot<Engine::Content>().Check()) {
        if (fault.starts_with("splash.template.json")) lacks.push_back(fault);
    }
    EXPECT_THAT(lacks, ::testing::ElementsAre("splash.template.json: 'Loading' has no text in fr",
                                              "splash.template.json: 'Text' has no text in en"));
}

TEST(BattleMenuTest, GivesTheChanceOfAFairFightAtAnySize) {
    // The figures fit rounds decided by a fair coin, each costing its loser one troop. With 1
    // against 2 the single troop must win twice running, which is 1/4. With 3 against 2 the first
    // side needs at least 2 wins in 4 rounds: (6 + 4 + 1) / 16 = 11/16.
    EXPECT_FLOAT_EQ(BattleMenu::CalculateWinPercentage(4, 4), 0.5f);
    EXPECT_FLOAT_EQ(BattleMenu::CalculateWinPercentage(3, 0), 1);
    EXPECT_FLOAT_EQ(BattleMenu::CalculateWinPercentage(0, 3), 0) << "no troops, no chance, and no endless recursion";
    EXPECT_FLOAT_EQ(BattleMenu::CalculateWinPercentage(1, 2), 0.25f);
    EXPECT_FLOAT_EQ(BattleMenu::CalculateWinPercentage(3, 2), 11 / 16.0f);
    // Up to 4000 rounds decide this one: half, plus half the chance of about 0.0126 that they
    // split 2000 to 2000, gives 0.506. A recursion that branched at each round without keeping
    // results could not finish at this size.
    EXPECT_NEAR(BattleMenu::CalculateWinPercentage(2001, 2000), 0.506f, 0.001f);
}

}
}
