/*
 * Runs one routine that fades a canvas group in, asks the advert manager for tracking, waits for
 * the answer and fades out again.
 */
#include "template/startup/tracking_request.h"

#include "base/reflection.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "framework/services/adverts/advert_manager.h"

namespace Template {

REGISTER_TYPE(TrackingRequest);

void TrackingRequest::Describe(Reflect<TrackingRequest>& type) {
    type.Field("canvasGroup", &TrackingRequest::canvasGroup).Required();
    type.Field("fadeDuration", &TrackingRequest::fadeDuration);
}

float TrackingRequest::DeltaTime() const {
    const float delta = Engine::Time::UnscaledDelta();
    return delta < fadeDuration ? delta : 0;
}

Routine TrackingRequest::Prompt(Action<> onComplete) {
    float timer = 0;
    // The body runs at least once, so the alpha is set even when the fade lasts 0 seconds.
    do {
        timer = std::min(timer + DeltaTime(), fadeDuration);
        canvasGroup->SetAlpha(InverseLerp(0, fadeDuration, timer));
        co_await NextFrame();
    } while (timer < fadeDuration);

    // The callback only sets a flag, which the loop polls once a frame; when no request was made
    // there is nothing to wait for.
    if (manager->RequestTracking(Bind(this, [this] { answered = true; }))) {
        while (!answered) co_await NextFrame();
    }

    while (timer > 0) {
        timer = std::max(timer - DeltaTime(), 0.0f);
        canvasGroup->SetAlpha(InverseLerp(0, fadeDuration, timer));
        co_await NextFrame();
    }
    if (onComplete) onComplete();
    Engine::Destroy(GetGameObject());
}

}
