/*
 * Keeps the first sound manager that wakes in a shared slot, where menus and cells find it, and
 * removes any other that wakes while the slot is taken.
 */
#include "game/ui/audio/sound_manager.h"

#include "base/reflection.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"

REGISTER_TYPE(Game::SoundManager);

namespace Game {

namespace {

struct LiveSoundManager {
    Ref<SoundManager> instance;
};

}

Ref<SoundManager> SoundManager::Instance() { return Engine::Slot<LiveSoundManager>().instance; }

void SoundManager::Describe(Reflect<SoundManager>& type) {
    type.Field("lowPitchRange", &SoundManager::lowPitchRange);
    type.Field("highPitchRange", &SoundManager::highPitchRange);
}

void SoundManager::OnWake() {
    Ref<SoundManager>& instance = Engine::Slot<LiveSoundManager>().instance;
    if (instance) {
        // The whole object goes, along with any other component on it, so the manager should not
        // share an object with something that must stay.
        Engine::Destroy(GetGameObject());
    } else {
        instance = this;
        audioSources.clear();
        freeAudioSources.clear();
        busyAudioSources.clear();
    }
}

}
