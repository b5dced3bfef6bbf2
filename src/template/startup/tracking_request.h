#pragma once

#include "template/prelude.h"

namespace Engine {
class CanvasGroup;
}

namespace Zelvoran::Utilities::Adverts {
class AdvertManager;
}

namespace Template {

/// Fades in behind the system's tracking prompt, and out again once the player has answered.
class TrackingRequest : public Engine::Component {
public:
    static void Describe(Reflect<TrackingRequest>& type);

    void Initialise(const Ref<Zelvoran::Utilities::Adverts::AdvertManager>& advertManager) { manager = advertManager; }
    /// Ends by destroying the object.
    void Activate(Action<> onComplete) { StartRoutine(Prompt(std::move(onComplete))); }
    /// Nothing for a stalled frame, which would skip the fade.
    float DeltaTime() const;

private:
    Routine Prompt(Action<> onComplete);

    Ref<Engine::CanvasGroup> canvasGroup;
    float fadeDuration = 0.2f;
    Ref<Zelvoran::Utilities::Adverts::AdvertManager> manager;
    bool answered = false;
};

}
