/*
 * Blends an image between two colours along a curve over the clip's length. CreatePlayable picks
 * the curve from the fade type and resolves the image. Playing shows the image's parent,
 * ProcessFrame sets the blended colour, and pausing puts the reset colour back and hides the
 * parent.
 */
#include "framework/content/timeline/fade_to_black_playable.h"

#include "base/reflection.h"
#include "engine/ui/image.h"

REGISTER_TYPE(Zelvoran::Timeline::FadeToBlackPlayableAsset);

namespace Zelvoran::Timeline {

void FadeToBlackPlayable::Setup(Curve setFadeCurve, Ref<Engine::Image> setFadeUi, Colour setSourceColor,
                                Colour setDestinationColor, Colour setResetColor) {
    fadeCurve = std::move(setFadeCurve);
    fadeUi = std::move(setFadeUi);
    sourceColor = setSourceColor;
    destinationColor = setDestinationColor;
    resetColor = setResetColor;
}

void FadeToBlackPlayable::ShowParent(bool shown) {
    // The parent is switched, not the image itself; an image without a parent stays as it is.
    if (const Ref<GameObject> parent = fadeUi->GetGameObject().Parent()) parent->SetActive(shown);
}

void FadeToBlackPlayable::OnBehaviourPlay(const FrameInfo&) {
    if (fadeUi) ShowParent(true);
}

void FadeToBlackPlayable::ProcessFrame(const FrameInfo& info) {
    if (!fadeUi) return;
    // A fade of no length is over at once.
    const float at = info.duration > 0 ? static_cast<float>(info.time / info.duration) : 1;
    // The clamp keeps an authored curve that overshoots from going beyond either colour.
    const float c = std::clamp(fadeCurve.Evaluate(at), 0.0f, 1.0f);
    // At c = 0 this gives the source, at 1 the destination; from 0.2 to 1 at c = 0.5 it gives 0.6.
    // Alpha is blended in the same way.
    const auto mix = [c](float from, float to) { return from + (to - from) * c; };
    fadeUi->SetColour({mix(sourceColor.r, destinationColor.r), mix(sourceColor.g, destinationColor.g),
                       mix(sourceColor.b, destinationColor.b), mix(sourceColor.a, destinationColor.a)});
}

void FadeToBlackPlayable::OnBehaviourPause(const FrameInfo&) {
    if (!fadeUi) return;
    // OnBehaviourPlay sets no colour, so this is the one the image has when it is next shown,
    // until a frame is processed.
    fadeUi->SetColour(resetColor);
    ShowParent(false);
}

void FadeToBlackPlayableAsset::Describe(Reflect<FadeToBlackPlayableAsset>& type) {
    type.Field("fadeUi", &FadeToBlackPlayableAsset::fadeUi);
    type.Field("sourceColor", &FadeToBlackPlayableAsset::sourceColor);
    type.Field("destinationColor", &FadeToBlackPlayableAsset::destinationColor);
    type.Field("resetColor", &FadeToBlackPlayableAsset::resetColor);
    type.Field("fadeType", &FadeToBlackPlayableAsset::fadeType);
    type.Field("fadeCurve", &FadeToBlackPlayableAsset::fadeCurve);
}

Shared<PlayableBehaviour> FadeToBlackPlayableAsset::CreatePlayable(PlayableDirector& director, GameObject&) {
    switch (fadeType) {
        case FadeType::FadeToBlack: fadeCurve = Curve::Linear(0, 0, 1, 1); break;
        case FadeType::FadeFromBlack: fadeCurve = Curve::Linear(0, 1, 1, 0); break;
        // In a clip of 4 seconds this reaches the destination colour at 2 and is back at the
        // source at 4. The next case runs the other way.
        case FadeType::FadeToFrom: fadeCurve = Curve({{0, 0}, {0.5f, 1}, {1, 0}}); break;
        case FadeType::FadeFromTo: fadeCurve = Curve({{0, 1}, {0.5f, 0}, {1, 1}}); break;
        case FadeType::Custom: break;
        // A number outside the enum gets a default curve instead of the authored one.
        default: fadeCurve = Curve(); break;
    }
    const Shared<FadeToBlackPlayable> playable = MakeShared<FadeToBlackPlayable>();
    // The image may be missing; the playable is still made, and its callbacks then do nothing.
    playable->Setup(fadeCurve, fadeUi.Resolve<Engine::Image>(director), sourceColor, destinationColor, resetColor);
    return playable;
}

}
