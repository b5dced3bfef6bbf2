/*
 * Mutes sound through two tokens at once and checks that the volume set meanwhile returns with the
 * last of them.
 */
#include "template/game/sound_switch.h"

#include "support/framework/panel_test.h"

namespace Template {
namespace {

class TokensTest : public Testing::PanelTest {};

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
    // The switch is already destroyed, so Dispose must not touch it.
    survivor->Dispose();
}

}
}
