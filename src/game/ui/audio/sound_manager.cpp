#include "game/ui/audio/sound_manager.h"

#include "base/reflection.h"

REGISTER_TYPE(Game::SoundManager);

namespace Game {

namespace {

struct LiveSoundManager {
    Ref<SoundManager> instance;
};

}

Ref<SoundManager> SoundManager::Instance() { return Engine::Slot<LiveSoundManager>().instance; }

void SoundManager::OnWake() {
    Ref<SoundManager>& instance = Engine::Slot<LiveSoundManager>().instance;
    if (instance) {
        Engine::Destroy(GetGameObject());
    } else {
        instance = this;
    }
}

}
