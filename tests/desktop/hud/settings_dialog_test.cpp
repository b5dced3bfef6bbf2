/*
 * Presses the buttons of the settings dialog and follows them to the game's stored choices, to the
 * nodes that show them and to the launcher's list of opened addresses, which is where mails and
 * web pages end up. Relaunch replaces both game and hud, so whatever is read after it has to come
 * from the fixture again. A choice that is still there then was saved and not just held in memory.
 */
#include "hud_fixture.h"
#include "template/startup/runtime_configuration.h"
#include "template/ui/web_view.h"

namespace Game {
namespace {

using SettingsTest = HudTest;
using Template::SettingsLayout;

TEST_F(SettingsTest, TheSwitchesShowWhatTheGameStoresAlsoAfterARelaunch) {
    Press(*Nodes().settingsButton);
    EXPECT_EQ(State(), MenuState::Settings);
    EXPECT_TRUE(Nodes().settingSelector->HasState(SettingsLayout::Sound));
    Press(*Nodes().soundButton);
    Press(*Nodes().hapticButton);
    EXPECT_FALSE(Nodes().soundEnabledSelector->CurrentBooleanState());
    EXPECT_FALSE(Nodes().hapticEnabledSelector->CurrentBooleanState());
    EXPECT_TRUE(game->SoundMuted());

    Relaunch();
    EXPECT_TRUE(game->SoundMuted());
    EXPECT_FALSE(Nodes().soundEnabledSelector->CurrentBooleanState());
    EXPECT_FALSE(Nodes().hapticEnabledSelector->CurrentBooleanState());
    // The button flips the stored value: after the relaunch one press turns the sound on, where a
    // switch that had started from a default of on would turn it off.
    Press(*Nodes().soundButton);
    EXPECT_TRUE(Nodes().soundEnabledSelector->CurrentBooleanState());
    EXPECT_FALSE(game->SoundMuted());
}

TEST_F(SettingsTest, SupportMailsTheAddressWithTheGameDeviceAndVersionInTheSubject) {
    Press(*Nodes().settingsButton);
    Press(*Nodes().supportButton);
    ASSERT_EQ(launcher->openedUrls.size(), 1u);
    const std::string mail = launcher->openedUrls.back();
    // The subject is percent-encoded: %20 is a space, %28 and %29 are the brackets around the
    // version. The check stops after the leading "1." so that later numbers may change.
    EXPECT_TRUE(
        mail.starts_with("mailto:support@example.org?subject=Support%20for%20Stationhouse%20on%20Android%20%281."))
        << mail;
    EXPECT_TRUE(mail.ends_with("%29&body=")) << mail;
}

// The page may put other recipients, a body or fields of its own into a link; only the address counts.
TEST_F(SettingsTest, ASupportPageMailsOnlyTheAddressOfItsMailLinks) {
    // With a support page set, the button opens that page instead of writing a mail at once.
    game->GetRuntimeConfiguration()->supportUrl = "https://example.org/help";
    // The desktop hands the page to the browser and counts it as closed in the next frame, so the page acts first.
    Nodes().supportButton->OnPressed();
    const Ref<Template::WebView> page = Engine::FindComponent<Template::WebView>();
    ASSERT_TRUE(page);
    page->HasOpened("https://example.org/help");
    const size_t opened = launcher->openedUrls.size();
    // An empty address means that the link must open nothing: two mail links name no recipient,
    // and the last link is no mail link at all.
    for (const auto& [link, address] :
         {std::pair<std::string, std::string>("mailto:help@example.org", "help@example.org"),
          {"mailto:help@example.org?cc=someone@example.net&body=Hello", "help@example.org"},
          {"mailto:", ""},
          {"mailto:?subject=Hello", ""},
          {"https://example.org/contact", ""}}) {
        SCOPED_TRACE(link);
        // Cuts the list back to its length before the loop, so each link is counted alone and the
        // page's own entry at opened - 1 stays for the check after it.
        launcher->openedUrls.resize(opened);
        page->MailToHasOpened(link);
        if (address.empty()) {
            EXPECT_EQ(launcher->openedUrls.size(), opened);
        } else {
            ASSERT_EQ(launcher->openedUrls.size(), opened + 1);
            const std::string& mail = launcher->openedUrls.back();
            EXPECT_TRUE(mail.starts_with("mailto:" + address + "?subject=Support%20for")) << mail;
            EXPECT_EQ(mail.find("someone"), std::string::npos) << mail;
        }
    }
    EXPECT_EQ(launcher->openedUrls.at(opened - 1), "https://example.org/help");
    Run(0.1);
    EXPECT_FALSE(page) << "the browser's page counts as closed";
}

TEST_F(SettingsTest, TheCommunityEntryOpensItsPageFromTheSettingsAndFromTheInvitation) {
    const std::string page = game->GetRuntimeConfiguration()->discordUrl;
    ASSERT_FALSE(page.empty());
    EXPECT_TRUE(Nodes().settingSelector->HasState(SettingsLayout::Discord));
    Press(*Nodes().settingsButton);
    Press(*Nodes().discordButton);
    EXPECT_EQ(State(), MenuState::None);
    ASSERT_TRUE(hud->ShowJoinDiscord());
    EXPECT_EQ(State(), MenuState::Discord);
    // One button node serves the settings and the invitation, and both presses lead to the same
    // page, hence the two equal entries below.
    Press(*Nodes().discordButton);
    EXPECT_EQ(State(), MenuState::None);
    EXPECT_EQ(launcher->openedUrls, (std::vector<std::string>{page, page}));
}

TEST_F(SettingsTest, ThePrivacyButtonNamesTheRulesThatApplyAndOpensTheChoices) {
    // The French and German cases share an explanation but differ in the caption, so the two texts
    // are checked separately.
    for (const auto& [locale, caption, explanation] :
         {std::tuple(Desktop::Locale{"en", "US"}, "CCPA", "loc_idle_review_ccpa"),
          {Desktop::Locale{"fr", "FR"}, "GDPR", "loc_idle_review_gdpr"},
          {Desktop::Locale{"de", "DE"}, "DSGVO", "loc_idle_review_gdpr"}}) {
        SCOPED_TRACE(caption);
        game->SetCompletedGdpr(true);
        Relaunch(locale);
        EXPECT_TRUE(Nodes().settingSelector->HasState(SettingsLayout::Gdpr));
        // The node is looked up after the relaunch, since the one from the run before belonged to
        // the replaced panel.
        Ui::UiDataStorageNodeRawText& shown = *Nodes().gdprButtonText;
        EXPECT_EQ(shown.Format(shown.AssignedText()), caption);
        EXPECT_EQ(Nodes().reviewGdprText->text.Value().Key(), explanation);
        Press(*Nodes().settingsButton);
        Press(*Nodes().gdprButton);
        EXPECT_EQ(State(), MenuState::None);
        // The settings close at the press, but the choices may take a moment to come up, so they
        // get up to three seconds.
        EXPECT_TRUE(RunUntil(3, [&] { return game->ShowingGdpr(); }));
        game->CloseGdpr();
        Run(1);
    }
}

TEST_F(SettingsTest, ALanguageChangesTheTextsAndTheOneInUseOnlyCloses) {
    const auto choose = [&](const std::string& code) {
        Press(*Nodes().settingsButton);
        Press(*Nodes().languageButton);
        EXPECT_EQ(State(), MenuState::Language);
        const auto button = hud->FindDataStorageNode<Ui::UiDataStorageNodeButton>("languageCellButton", code);
        // A failed ASSERT leaves only this lambda and keeps a null button from being pressed; the
        // test itself goes on.
        ASSERT_TRUE(button);
        Press(*button);
        EXPECT_EQ(State(), MenuState::None);
    };
    const auto localise = [&] { return game->Localise("settings_title", "idle"); };
    // The language in use is the one in gold.
    const auto name = [&](const std::string& code) {
        return hud->FindDataStorageNode<Ui::UiDataStorageNodeRawText>("languageCellText", code)->text.Value();
    };
    EXPECT_EQ(name("de"), "Deutsch");
    EXPECT_EQ(name("en"), "<color=#ffd54a>English</color>");
    int changes = 0;
    // The listener is added to this run's game, so the count is checked before Relaunch replaces
    // it.
    game->LanguageHasChanged.Add(game.Get(), [&] { ++changes; });
    choose("de");
    EXPECT_EQ(localise(), "Einstellungen");
    EXPECT_EQ(name("de"), "<color=#ffd54a>Deutsch</color>");
    EXPECT_EQ(name("en"), "English");
    // Choosing German again must close the dialog without announcing a change, so the count stays
    // at 1.
    choose("de");
    EXPECT_EQ(changes, 1);
    // This starts with the same default locale that gave English at first, so German can only come
    // from the stored choice.
    Relaunch();
    EXPECT_EQ(localise(), "Einstellungen");
    choose("en");
    EXPECT_EQ(localise(), "Settings");
}

}
}
