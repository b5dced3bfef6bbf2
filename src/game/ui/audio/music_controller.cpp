/*
 * Runs each cross-fade as a routine that raises one source's volume while lowering the other's by
 * the same share, one step a frame.
 */
#include "game/ui/audio/music_controller.h"

#include "base/reflection.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/time.h"

REGISTER_TYPE(Game::MusicController);

namespace Game {

namespace {
constexpr float fadeSeconds = 1;
}

void MusicController::Describe(Reflect<MusicController>& type) {
    type.Field("backgroundSource", &MusicController::backgroundSource).Required();
    type.Field("deploymentSource", &MusicController::deploymentSource).Required();
}

// The first fade to a deployment has to rise from silence.
void MusicController::OnStart() { deploymentSource->SetVolume(0); }

void MusicController::FadeBetweenSources(bool inCrimeScene) { StartRoutine(Fade(inCrimeScene)); }

Routine MusicController::Fade(bool inCrimeScene) {
    const Ref<Engine::AudioSource> rising = inCrimeScene ? deploymentSource : backgroundSource;
    const Ref<Engine::AudioSource> falling = inCrimeScene ? backgroundSource : deploymentSource;
    for (float elapsed = 0; elapsed < fadeSeconds;) {
        // Added before the volumes are set, so the last pass asks for at least full volume and at
        // most silence.
        elapsed += Engine::Time::Delta();
        rising->SetVolume(elapsed / fadeSeconds);
        falling->SetVolume(1 - elapsed / fadeSeconds);
        co_await NextFrame();
    }
}

}
