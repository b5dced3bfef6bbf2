/*
 * Moves a top and a bottom bar by an offset that runs from 0, in place, to 1, shifted by the bar's
 * own height. CreatePlayable takes the bars from the root's children and Setup measures them.
 * Playing shows their parent, ProcessFrame works out the offset from the clip's time, and pausing
 * hides the parent again.
 */
#include "framework/content/timeline/cutscene_bars_playable.h"

#include "base/easing.h"
#include "base/reflection.h"
#include "engine/ui/rect_transform.h"

REGISTER_TYPE(Zelvoran::Timeline::CutsceneBarsPlayableAsset);

namespace Zelvoran::Timeline {

float CutsceneBarsPlayable::Ease(EaseType easeType, float x) {
    switch (easeType) {
        case EaseType::Linear: return x;
        case EaseType::EaseIn: return Base::Ease(Easing::InQuad, x);
        case EaseType::EaseOut: return Base::Ease(Easing::OutQuad, x);
        case EaseType::EaseInOut: return Base::Ease(Easing::InOutQuad, x);
    }
    // A number outside the enum is treated as linear.
    return x;
}

void CutsceneBarsPlayable::Setup(EaseType setEaseType, Ref<Engine::RectTransform> setTopBar,
                                 Ref<Engine::RectTransform> setBottomBar, float setDuration, bool setSlideIn,
                                 bool setSlideOut) {
    easeType = setEaseType;
    topBar = std::move(setTopBar);
    bottomBar = std::move(setBottomBar);
    duration = setDuration;
    slideIn = setSlideIn;
    slideOut = setSlideOut;
    // Both bars are needed; with one missing the callbacks do nothing.
    valid = topBar && bottomBar;
    if (valid) {
        // Measured once, so a bar resized later still moves by its old height.
        topHeight = topBar->GetRect().height;
        bottomHeight = bottomBar->GetRect().height;
    }
}

void CutsceneBarsPlayable::Show(bool shown) {
    // The asset takes both bars from one root, so switching the top bar's parent shows or hides
    // the pair.
    if (const Ref<GameObject> parent = topBar->GetGameObject().Parent()) parent->SetActive(shown);
    Place(0);
}

void CutsceneBarsPlayable::Place(float offset) {
    // The signs are opposite, so the bars move apart as the offset grows. Their x stays as it was.
    topBar->SetAnchoredPosition({topBar->AnchoredPosition().x, offset * topHeight});
    bottomBar->SetAnchoredPosition({bottomBar->AnchoredPosition().x, -offset * bottomHeight});
}

void CutsceneBarsPlayable::OnBehaviourPlay(const FrameInfo&) {
    if (valid) Show(true);
}

void CutsceneBarsPlayable::OnBehaviourPause(const FrameInfo&) {
    if (valid) Show(false);
}

void CutsceneBarsPlayable::ProcessFrame(const FrameInfo& info) {
    if (!valid) return;
    const auto t = static_cast<float>(info.time);
    const auto clipLength = static_cast<float>(info.duration);
    float offset = 0;
    // Leaving is tested first and so wins where the slides overlap: with a slide of 1 in a clip of
    // 1.5, it takes over from 0.5. In a clip of 5 at 4.75, the linear offset is 1 - 0.25 / 1 =
    // 0.75. With slideOut off, the bars stay in place here.
    if (duration >= clipLength - t) {
        // Leaving mirrors arriving, so the ease is turned round.
        const EaseType mirrored = easeType == EaseType::EaseIn    ? EaseType::EaseOut
                                  : easeType == EaseType::EaseOut ? EaseType::EaseIn
                                                                  : easeType;
        // A slide of no length is over at once.
        if (slideOut) offset = Ease(mirrored, duration > 0 ? 1 - (clipLength - t) / duration : 1);
    } else if (t <= duration && slideIn) {
        // With a slide of 2 at time 0.5, the linear offset is 1 - 0.25 = 0.75, so three quarters
        // of the way is still to go.
        offset = Ease(easeType, duration > 0 ? 1 - t / duration : 0);
    }
    // A time past the clip's end would give an offset above 1.
    Place(std::clamp(offset, 0.0f, 1.0f));
}

void CutsceneBarsPlayableAsset::Describe(Reflect<CutsceneBarsPlayableAsset>& type) {
    type.Field("easingType", &CutsceneBarsPlayableAsset::easingType);
    type.Field("easingDuration", &CutsceneBarsPlayableAsset::easingDuration);
    type.Field("barsRoot", &CutsceneBarsPlayableAsset::barsRoot);
    type.Field("slideIn", &CutsceneBarsPlayableAsset::slideIn);
    type.Field("slideOut", &CutsceneBarsPlayableAsset::slideOut);
}

Shared<PlayableBehaviour> CutsceneBarsPlayableAsset::CreatePlayable(PlayableDirector& director, GameObject&) {
    // Cleared first, so that a rebuild without a root, or with fewer children, does not keep the
    // bars of an earlier one.
    topBar = nullptr;
    bottomBar = nullptr;
    if (const Ref<GameObject> root = barsRoot.Resolve(director)) {
        const auto& children = root->Children();
        if (children.size() > 0) topBar = children[0]->GetComponent<Engine::RectTransform>();
        if (children.size() > 1) bottomBar = children[1]->GetComponent<Engine::RectTransform>();
    }
    const Shared<CutsceneBarsPlayable> playable = MakeShared<CutsceneBarsPlayable>();
    playable->Setup(easingType, topBar, bottomBar, easingDuration, slideIn, slideOut);
    return playable;
}

}
