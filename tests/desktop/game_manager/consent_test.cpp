/*
 * Walks through the privacy dialogs as a player would and checks what the answers do to start-up,
 * the advert network and the crash reporter. A test sets the scripted device first, because the
 * launch reads it, then taps named controls on named pages. In Germany start-up holds until the
 * consent dialog is answered; in the United States it runs through, and the settings call opens
 * the page about the sale of data instead. Results are read from the game's own flags and from the
 * fakes for network, web view and launcher.
 */
#include "game_manager_test.h"

#include "base/uri.h"
#include "framework/ui/binding/all_nodes.h"
#include "template/game/game_panel_data.h"
#include "template/game/gdpr_panel.h"
#include "template/startup/base_template_initialiser.h"
#include "template/ui/template_ui_manager.h"

namespace Template {
namespace {

using ::testing::ElementsAre;

class ConsentTest : public GameManagerTest {
public:
    // Stops at the first dialog rather than waiting for start-up to finish, which it cannot do
    // before an answer.
    void LaunchInGermany() {
        platform.device.language = "de";
        platform.device.country = "DE";
        Launch();
        Run(1s);
    }
    /// In Germany, from the first dialog through the choices to the page about the player's data.
    void OpenDataPage() {
        LaunchInGermany();
        Tap("Welcome", "Choose");
        Tap("Confirm", "Details");
        Tap("Settings", "More");
    }
    void Type(const std::string& field, const std::string& text) {
        Tap("Access", field);
        Testing::Finger(*this).Type(text).PressKey(Engine::Key::Return);
        RunFrames(3);
    }
};

TEST_F(ConsentTest, StartUpWaitsForTheChoicesAndRemembersThem) {
    LaunchInGermany();
    EXPECT_FALSE(Finishes());
    EXPECT_FALSE(platform.crashReporter.isCollecting);
    EXPECT_EQ(TextOf("Welcome", "Accept"), "Alle akzeptieren");
    Tap("Welcome", "Choose");
    // Both choices begin switched on, so this tap refuses adverts and leaves analytics accepted.
    Tap("Confirm", "Ads");
    // The dialog has to save and let start-up go on even while game time stands still.
    SetTimeScale(0);
    Tap("Confirm", "Save");
    ASSERT_TRUE(Finishes());
    EXPECT_TRUE(platform.crashReporter.isCollecting);

    CrashAndRelaunch();
    // Clears the value left by the first run, so that the true expected below can come from
    // nothing but the stored choice.
    platform.crashReporter.isCollecting = false;
    Start();
    EXPECT_TRUE(game->AcceptedGdprAnalytics());
    EXPECT_FALSE(game->AcceptedGdprAds());
    EXPECT_FALSE(network.HasUserConsent());
    EXPECT_TRUE(platform.crashReporter.isCollecting);

    EXPECT_TRUE(game->ShowGdprSettings());
    Run(0.5s);
    // Each tap flips a stored choice: analytics goes from accepted to refused, adverts from
    // refused to accepted. Saving must pass both on at once, without a relaunch.
    Tap("Settings", "Analytics");
    Tap("Settings", "Ads");
    Tap("Settings", "Save");
    Run(0.5s);
    EXPECT_FALSE(game->ShowingGdpr());
    EXPECT_TRUE(network.HasUserConsent());
    EXPECT_FALSE(platform.crashReporter.isCollecting);
}

TEST_F(ConsentTest, AcceptingNeedsTheAgeAlsoAfterARelaunch) {
    LaunchInGermany();
    Tap("Welcome", "Age");
    // The age tick is not kept while the dialog is unanswered, so accepting after the relaunch
    // does nothing until it is ticked again.
    Relaunch();
    LaunchInGermany();
    Tap("Welcome", "Accept");
    EXPECT_FALSE(game->CompletedGdpr());
    Tap("Welcome", "Age");
    Tap("Welcome", "Accept");
    EXPECT_TRUE(Finishes());
    EXPECT_TRUE(network.HasUserConsent());
}

TEST_F(ConsentTest, LimitedTrackingRefusesPersonalisedAdverts) {
    platform.advertisingIdentifier.script = {{"OnLimited", "0000"}};
    LaunchInGermany();
    // With tracking limited, accepting goes through without the age tick, but the network still
    // gets no consent.
    Tap("Welcome", "Accept");
    EXPECT_TRUE(Finishes());
    EXPECT_FALSE(network.HasUserConsent());
}

// With tracking limited there is no identifier to file requests under: the page says why in its place.
TEST_F(ConsentTest, WithTrackingLimitedTheDataPageSaysSoInPlaceOfTheIdentifier) {
    platform.advertisingIdentifier.script = {{"OnLimited", "0000"}};
    OpenDataPage();
    EXPECT_EQ(TextOf("Information", "Limited"), "Dein Gerät schränkt das Werbe-Tracking ein.");
    EXPECT_FALSE(Shown("Information", "Identifier"));
}

TEST_F(ConsentTest, ADeletionRequestBecomesAMailOnceTheFormIsValid) {
    platform.advertisingIdentifier.script = {{"OnAvailable", "id-7"}};
    OpenDataPage();
    EXPECT_EQ(TextOf("Information", "Identifier"), "id-7");
    EXPECT_FALSE(Shown("Information", "Limited"));
    // It may be reset while the game is away, and is asked for again on return.
    const auto panel = game->GetUiManager()->GetPanelByName("uiscene_gdpr").Cast<GdprPanel>();
    runtime->SetPaused(true);
    // Checked straight after the pause with no frame run between, so the old identifier and the
    // button that would send it must go at once.
    EXPECT_FALSE(panel->PanelData->idfaText->text.Assigned());
    EXPECT_FALSE(panel->PanelData->forgetButton->pressEnabled.Value());
    runtime->SetPaused(false);
    RunFrames(3);
    EXPECT_EQ(TextOf("Information", "Identifier"), "id-7");
    Tap("Information", "Forget");
    EXPECT_EQ(TextOf("Access", "Title"), "Meine Daten löschen");
    Type("Name", "Ada");
    Type("Email", "ada");
    // The address "ada" is not valid yet, so sending opens nothing.
    Tap("Access", "Send");
    EXPECT_TRUE(platform.launcher.openedUrls.empty());
    Type("Email", "@example.org");
    Tap("Access", "Send");
    ASSERT_EQ(platform.launcher.openedUrls.size(), 1u);
    // The link is unescaped before comparing, so the test fixes the wording and not the escaping.
    // The identifier stands in both the subject and the body.
    EXPECT_EQ(
        UnescapeUrl(platform.launcher.openedUrls[0]),
        "mailto:data@example.org?subject=Delete my data [id-7]&body=mode: Delete\nname: Ada\nemail: ada@example.org\n"
        "advertising_identifier: [id-7]\nplatform: Android\ngame: Stationhouse");
    Tap("Information", "Back");
    EXPECT_TRUE(Shown("Consent", "Settings"));
}

TEST_F(ConsentTest, ThePrivacyPolicyOpensInTheWebViewInThePlayersLanguage) {
    LaunchInGermany();
    Tap("Welcome", "Policy");
    ASSERT_EQ(platform.webView.pages.size(), 1u);
    const auto page = platform.webView.pages[0];
    EXPECT_EQ(page.url, "https://stationhouse.example/privacy");
    EXPECT_EQ(page.title, "Datenschutzerklärung");
    EXPECT_EQ(page.closeButtonText, "Schließen");
    EXPECT_EQ(page.titleBar, "default");
    EXPECT_FALSE(page.interceptMailTo);
    EXPECT_TRUE(Shown("Consent", "Welcome")) << "reading it answers nothing";

    // Texts given by the caller replace the translated ones, while the page address stays the
    // same.
    EXPECT_TRUE(game->GetTemplateInitialiser()->ShowPrivacyPolicy("Privacy", "Back"));
    EXPECT_EQ(platform.webView.pages.back().url, page.url);
    EXPECT_EQ(platform.webView.pages.back().closeButtonText, "Back");
}

TEST_F(ConsentTest, OnTheFullWelcomeARefusalIsConfirmedBeforeThePanelCloses) {
    platform.advertisingIdentifier.script = {{"OnLimited", "0000"}};
    LaunchInGermany();
    Tap("Welcome", "Accept");
    ASSERT_TRUE(Finishes());
    // During start-up the same tap finished the matter; on a welcome opened later it leads to the
    // confirmation page, and the panel stays until that is saved.
    game->ShowGdpr(GdprMode::Welcome);
    Run(0.5s);
    Tap("Welcome", "Accept");
    Run(0.5s);
    EXPECT_TRUE(Shown("Consent", "Confirm"));
    EXPECT_TRUE(game->ShowingGdpr());
    Tap("Confirm", "Save");
    Run(0.5s);
    EXPECT_FALSE(game->ShowingGdpr());
    EXPECT_TRUE(game->CompletedGdpr());
    EXPECT_FALSE(game->AcceptedGdprAds());
}

TEST_F(ConsentTest, InTheUnitedStatesTheSaleOfDataCanBeRefused) {
    Start();
    // False here means that the European settings were not opened; the callback still reports once
    // the other page is there.
    EXPECT_FALSE(game->ShowGdprSettings(Note("loaded")));
    Run(0.5s);
    EXPECT_THAT(TakeHeard(), ElementsAre("loaded"));
    Tap("Ccpa", "AllowSale");
    // The tap changes the switch on the page alone; the network learns of it when the page is
    // saved.
    EXPECT_FALSE(network.DoNotSell());
    Tap("Ccpa", "Save");
    EXPECT_TRUE(network.DoNotSell());
    EXPECT_TRUE(game->CcpaDoNotSell());
}

}
}
