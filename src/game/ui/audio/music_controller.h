#pragma once

#include "game/prelude.h"

namespace Engine {
class AudioSource;
}

namespace Game {

/// Cross-fades between the station's music and that of a deployment.
class MusicController : public Engine::Component {
public:
    static void Describe(Reflect<MusicController>& type);

    void OnStart() override;

    /// In scaled time. An earlier fade runs on, but this one has the last word.
    void FadeBetweenSources(bool inCrimeScene);

private:
    Routine Fade(bool inCrimeScene);

    Ref<Engine::AudioSource> backgroundSource;
    Ref<Engine::AudioSource> deploymentSource;
};

}
