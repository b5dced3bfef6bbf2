/*
 * Calls the panel directly and reads what it leaves on its nodes: the changelog animator's flag
 * and the management badge.
 */
#include "hud_fixture.h"

namespace Game {
namespace {

using MainMenuTest = HudTest;

// Asked for while a dialog is up, the changelog button slides in when the display is next bare, and only then.
TEST_F(MainMenuTest, TheChangelogSlidesInOnceTheDisplayIsBare) {
    // A flag that was never set counts as not slid.
    const auto slid = [&] { return Nodes().changelogAnimator->stringBoolValue.ValueOr({}).Value; };
    hud->SetCurrentMenuState(MenuState::Settings);
    hud->HandleChangelog();
    hud->SetCurrentMenuState(MenuState::Language);
    EXPECT_FALSE(slid());
    hud->CloseAll();
    EXPECT_TRUE(slid());
    // The test lowers the flag by hand, so a second slide would show. The first CloseAll has used
    // up the request, and closing the settings must not repeat it.
    Nodes().changelogAnimator->stringBoolValue.SetValue({"Slide", false});
    hud->SetCurrentMenuState(MenuState::Settings);
    hud->CloseAll();
    EXPECT_FALSE(slid()) << "once";
    hud->HandleChangelog();
    EXPECT_TRUE(slid()) << "at once over the bare display";
}

TEST_F(MainMenuTest, TheManagementBadgeHidesAtZeroAndStillSaysSo) {
    hud->UpdateManagementBadges(2);
    EXPECT_TRUE(Nodes().managementBadgeToggle->CurrentBooleanState());
    hud->UpdateManagementBadges(0);
    EXPECT_FALSE(Nodes().managementBadgeToggle->CurrentBooleanState());
    EXPECT_EQ(Nodes().managementBadgeText->text.Value().Key(), "0");
}

}
}
