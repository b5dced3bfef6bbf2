#pragma once

#include "framework/content/timeline/timeline_names.h"
#include "framework/foundation/helper/animation_typewrite.h"

namespace Engine {
class TextGraphic;
}

namespace Zelvoran::Timeline {

/// Types a text in, letter by letter, fades it in, holds it for a reading time and fades it out.
class FadeTypewritePlayable : public PlayableBehaviour {
public:
    struct AnimationParameters {
        static void Describe(Reflect<AnimationParameters>& type);

        float letterPause = 0;
        float fadeInTime = 0;
        float readDelay = 0;
        float fadeOutTime = 0;
        float targetAlpha = 1;
    };

    void Setup(Ref<Engine::TextGraphic> setTextUi, std::string setText, AnimationParameters setAnimParams);
    void OnBehaviourPlay(const FrameInfo& info) override;
    void OnBehaviourPause(const FrameInfo& info) override;
    void ProcessFrame(const FrameInfo& info) override;
    void OnPlayableDestroy() override { typewrite.reset(); }

private:
    void SetAlpha(float alpha);

    Ref<Engine::TextGraphic> textUi;
    std::string text;
    AnimationParameters animParams;
    std::optional<Helper::AnimationTypewrite> typewrite;
};

class FadeTypewritePlayableAsset : public Engine::PlayableAsset {
public:
    static void Describe(Reflect<FadeTypewritePlayableAsset>& type);
    Shared<PlayableBehaviour> CreatePlayable(PlayableDirector& director, GameObject& owner) override;
    /// The text that plays, once translated; without it the clip does nothing.
    void SetLocalisedText(std::string value) { localisedText = std::move(value); }

    ExposedReference textUi;
    /// The key of the text, for whoever translates it.
    std::string text;
    FadeTypewritePlayable::AnimationParameters parameters;
    std::string sampleText;

private:
    std::string localisedText;
};

}
