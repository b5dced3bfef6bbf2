#pragma once

#include "base/colour.h"
#include "base/curve.h"
#include "framework/content/timeline/timeline_names.h"

namespace Engine {
class Image;
}

namespace Zelvoran::Timeline {

using Base::Colour;
using Base::Curve;

/// Tints an image along a curve over the clip, and hides it afterwards.
class FadeToBlackPlayable : public PlayableBehaviour {
public:
    void Setup(Curve setFadeCurve, Ref<Engine::Image> setFadeUi, Colour setSourceColor, Colour setDestinationColor,
               Colour setResetColor);
    void OnBehaviourPlay(const FrameInfo& info) override;
    void OnBehaviourPause(const FrameInfo& info) override;
    void ProcessFrame(const FrameInfo& info) override;

private:
    void ShowParent(bool shown);

    Curve fadeCurve;
    Ref<Engine::Image> fadeUi;
    Colour sourceColor;
    Colour destinationColor;
    Colour resetColor;
};

class FadeToBlackPlayableAsset : public Engine::PlayableAsset {
public:
    enum class FadeType : int32_t { FadeToBlack = 0, FadeFromBlack = 1, FadeToFrom = 2, FadeFromTo = 3, Custom = 4 };

    static void Describe(Reflect<FadeToBlackPlayableAsset>& type);
    Shared<PlayableBehaviour> CreatePlayable(PlayableDirector& director, GameObject& owner) override;

    ExposedReference fadeUi;
    Colour sourceColor{0, 0, 0, 1};
    Colour destinationColor{0, 0, 0, 1};
    Colour resetColor{0, 0, 0, 1};
    FadeType fadeType = FadeType::FadeToBlack;
    /// Used as authored only with `Custom`; the other kinds set it when the timeline is built.
    Curve fadeCurve;
};

DESCRIBE_ENUM(FadeToBlackPlayableAsset::FadeType, FadeToBlack, FadeFromBlack, FadeToFrom, FadeFromTo, Custom)

}
