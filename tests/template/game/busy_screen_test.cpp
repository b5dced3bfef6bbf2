/*
 * Holds and releases tokens of the busy panel and of the sound switch, checking that the effect
 * lasts until the last token goes. The panel test runs frames and then hit-tests the screen; the
 * sound test reads the listener's volume.
 */
#include "template/game/busy_screen.h"

#include "engine/text/rich_label.h"
#include "support/engine/finger.h"
#include "support/framework/panel_test.h"
#include "template/game/sound_switch.h"

namespace Template {
namespace {

class TokensTest : public Testing::PanelTest {};

TEST_F(TokensTest, TheBusyPanelStaysUntilItsLastTokenGoes) {
    Mount("content");
    BusyScreen busy;
    busy.Load(*ui, {});
    RunFrames(10);
    panel = busy.GetPanel();
    const auto isCovered = [&] {
        RunFrames(3);
        return static_cast<bool>(Testing::UiObjectAt({10, 10}));
    };
    const auto message = [&] { return View("Message")->GetComponent<Engine::RichLabel>()->Text(); };
    EXPECT_FALSE(isCovered());

    const auto dimmed = busy.Hold(false, "Wait");
    const auto solid = busy.Hold(true, {});
    solid->Dispose();
    // A second Dispose of one token must not use up the hold that dimmed still has.
    solid->Dispose();
    EXPECT_TRUE(isCovered());
    // The panel stays solid after the solid token has gone, because another token still holds it.
    EXPECT_TRUE(busy.GetPanel()->Solid());
    EXPECT_EQ(message(), "Wait");

    dimmed->Dispose();
    EXPECT_FALSE(isCovered());
    const auto next = busy.Hold(false, {});
    EXPECT_TRUE(isCovered());
    EXPECT_FALSE(busy.GetPanel()->Solid());
    EXPECT_EQ(message(), "");
}

TEST_F(TokensTest, SoundReturnsAtTheLatestVolumeWithTheLastToken) {
    Shared<IDisposable> survivor;
    {
        SoundSwitch sound;
        const auto first = sound.Mute();
        const auto second = sound.Mute();
        sound.SetVolume(0.5f);
        first->Dispose();
        EXPECT_EQ(Engine::AudioListener::Volume(), 0);
        second->Dispose();
        EXPECT_EQ(Engine::AudioListener::Volume(), 0.5f);
        survivor = sound.Mute();
    }
    // The switch is already destroyed here, so the token must not reach for it.
    survivor->Dispose();
}

}
}
