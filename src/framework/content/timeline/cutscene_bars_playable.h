/*
 * Holds the authored settings of the bars in the asset and the running state in the playable,
 * which receives copies of them through Setup.
 */
#pragma once

#include "framework/content/timeline/timeline_names.h"

namespace Engine {
class RectTransform;
}

namespace Zelvoran::Timeline {

/// Two bars that slide in over the picture at the start of the clip and out again at its end.
class CutsceneBarsPlayable : public PlayableBehaviour {
public:
    enum class EaseType : int32_t { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3 };

    // Expects x from 0 to 1, and does not clamp it.
    static float Ease(EaseType easeType, float x);

    void Setup(EaseType setEaseType, Ref<Engine::RectTransform> setTopBar, Ref<Engine::RectTransform> setBottomBar,
               float setDuration, bool setSlideIn, bool setSlideOut);
    void OnBehaviourPlay(const FrameInfo& info) override;
    void OnBehaviourPause(const FrameInfo& info) override;
    void ProcessFrame(const FrameInfo& info) override;

private:
    // Takes 0 for in place and 1 for shifted by a full height. Uses both bars unchecked, so
    // callers test valid first, as they do for Show.
    void Place(float offset);
    void Show(bool shown);

    EaseType easeType = EaseType::EaseInOut;
    Ref<Engine::RectTransform> topBar;
    Ref<Engine::RectTransform> bottomBar;
    // Length of one slide, not of the clip, in the same unit as the frame's time.
    float duration = 1;
    float topHeight = 0;
    float bottomHeight = 0;
    bool slideIn = true;
    bool slideOut = true;
    // Set by Setup when both bars are present.
    bool valid = false;
};

DESCRIBE_ENUM(CutsceneBarsPlayable::EaseType, Linear, EaseIn, EaseOut, EaseInOut)

class CutsceneBarsPlayableAsset : public Engine::PlayableAsset {
public:
    static void Describe(Reflect<CutsceneBarsPlayableAsset>& type);
    Shared<PlayableBehaviour> CreatePlayable(PlayableDirector& director, GameObject& owner) override;

    CutsceneBarsPlayable::EaseType easingType = CutsceneBarsPlayable::EaseType::EaseInOut;
    float easingDuration = 1;
    /// Its first child is the top bar, its second the bottom bar.
    ExposedReference barsRoot;
    // Both bars are filled in by CreatePlayable from barsRoot and overwritten at the next build;
    // they are not described as fields.
    Ref<Engine::RectTransform> topBar;
    Ref<Engine::RectTransform> bottomBar;
    bool slideIn = true;
    bool slideOut = true;
};

}
