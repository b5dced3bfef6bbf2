/*
 * Types a text out letter by letter while fading it in, leaves it to be read, then fades it out.
 * OnBehaviourPlay starts a new typewriter, ProcessFrame advances it and sets text and alpha, and
 * OnBehaviourPause stops it. The letters advance by the engine's frame time, while the alpha
 * follows the clip's time.
 */
#include "framework/content/timeline/fade_typewrite_playable.h"

#include "base/colour.h"
#include "base/reflection.h"
#include "engine/scene/time.h"
#include "engine/text/text_graphic.h"

REGISTER_TYPE(Zelvoran::Timeline::FadeTypewritePlayable::AnimationParameters);
REGISTER_TYPE(Zelvoran::Timeline::FadeTypewritePlayableAsset);

namespace Zelvoran::Timeline {

void FadeTypewritePlayable::AnimationParameters::Describe(Reflect<AnimationParameters>& type) {
    type.Field("letterPause", &AnimationParameters::letterPause);
    type.Field("fadeInTime", &AnimationParameters::fadeInTime);
    type.Field("readDelay", &AnimationParameters::readDelay);
    type.Field("fadeOutTime", &AnimationParameters::fadeOutTime);
    type.Field("targetAlpha", &AnimationParameters::targetAlpha);
}

void FadeTypewritePlayable::Setup(Ref<Engine::TextGraphic> setTextUi, std::string setText,
                                  AnimationParameters setAnimParams) {
    textUi = std::move(setTextUi);
    text = std::move(setText);
    animParams = setAnimParams;
}

void FadeTypewritePlayable::SetAlpha(float alpha) {
    // The colour is read back first so that its other channels are kept.
    Colour colour = textUi->GetColour();
    colour.a = alpha;
    textUi->SetColour(colour);
}

void FadeTypewritePlayable::OnBehaviourPlay(const FrameInfo&) {
    // With no text there is no typewriter, and ProcessFrame leaves the graphic alone.
    if (text.empty()) return;
    // Replaces the typewriter of an earlier play, so the text starts again from its beginning.
    typewrite.emplace(text, animParams.letterPause);
    typewrite->Play();
}

void FadeTypewritePlayable::ProcessFrame(const FrameInfo& info) {
    if (!typewrite || !textUi) return;
    typewrite->Update(Engine::Time::Delta());
    textUi->SetText(typewrite->Text());
    const auto t = static_cast<float>(info.time);
    // Reading time counts from the end of typing or of the fade-in, whichever is later.
    const float shownFrom = std::max(typewrite->TotalDuration(), animParams.fadeInTime);
    // With typing 3, fade-in 1, delay 2, fade-out 1 and target alpha 0.8, time 5.5 is halfway
    // through the fade-out and gives 0.4. The strict comparison keeps the dividend above zero, so
    // a fade-out of no length divides to infinity, is clamped to 1 and hides the text at once.
    if (typewrite->Complete() && t - shownFrom > animParams.readDelay) {
        const float fading = (t - shownFrom - animParams.readDelay) / animParams.fadeOutTime;
        SetAlpha(animParams.targetAlpha * (1 - std::clamp(fading, 0.0f, 1.0f)));
    } else {
        // A fade of no length shows the text at once.
        const float shown = animParams.fadeInTime > 0 ? t / animParams.fadeInTime : 1;
        SetAlpha(std::clamp(shown, 0.0f, 1.0f) * animParams.targetAlpha);
    }
}

void FadeTypewritePlayable::OnBehaviourPause(const FrameInfo& info) {
    if (typewrite) typewrite->Stop();
    // A seek hides the text at once; any other pause leaves the alpha of the last frame.
    if (info.seeking && textUi) SetAlpha(0);
}

void FadeTypewritePlayableAsset::Describe(Reflect<FadeTypewritePlayableAsset>& type) {
    type.Field("textUi", &FadeTypewritePlayableAsset::textUi);
    type.Field("text", &FadeTypewritePlayableAsset::text);
    type.Field("parameters", &FadeTypewritePlayableAsset::parameters);
    type.Field("sampleText", &FadeTypewritePlayableAsset::sampleText);
}

Shared<PlayableBehaviour> FadeTypewritePlayableAsset::CreatePlayable(PlayableDirector& director, GameObject&) {
    const Shared<FadeTypewritePlayable> playable = MakeShared<FadeTypewritePlayable>();
    playable->Setup(textUi.Resolve<Engine::TextGraphic>(director), localisedText, parameters);
    return playable;
}

}
