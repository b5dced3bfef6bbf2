/*
 * Routes the release of a mute hold to its manager, if that still lives.
 */
#include "template/game/sound_mute.h"

#include "template/game/basic_template_game_manager.h"

namespace Template {

SoundMute::SoundMute(BasicTemplateGameManager& manager) : Manager(manager) {}

void SoundMute::Dispose() {
    if (Manager) Manager->Unmute(*this);
}

}
