/*
 * Turns authored timeline clips into run-time behaviours that switch, move, tint, type or destroy
 * scene objects. Each asset's `CreatePlayable` resolves its references through the director and
 * passes the results to a playable's `Setup`, which has to run before the callbacks have anything
 * to work on. Some kinds act once in `OnBehaviourPlay`; the bars, the colour fade and the
 * typewriter also work out their look in `ProcessFrame` and tidy up in `OnBehaviourPause`. A
 * missing reference either means no playable is returned, or is skipped by the playable's
 * callbacks.
 */
#include "framework/content/timeline/timeline_playables.h"

#include "base/easing.h"
#include "base/reflection.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/content/content.h"
#include "engine/scene/time.h"
#include "engine/text/text_graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/hierarchy/hierarchy_helper.h"
#include "framework/core/hierarchy/initialiser.h"
#include "framework/core/notifications/notification_manager.h"

REGISTER_TYPE(Zelvoran::Timeline::AnimatorEnablePlayableAsset);
REGISTER_TYPE(Zelvoran::Timeline::CutsceneBarsPlayableAsset);
REGISTER_TYPE(Zelvoran::Timeline::DestroyObjectsPlayableAsset);
REGISTER_TYPE(Zelvoran::Timeline::DestroyObjectsPlayableAsset::ObjectRef);
REGISTER_TYPE(Zelvoran::Timeline::FadeToBlackPlayableAsset);
REGISTER_TYPE(Zelvoran::Timeline::NotificationTriggerPlayableAsset);
REGISTER_TYPE(Zelvoran::Timeline::FadeTypewritePlayable::AnimationParameters);
REGISTER_TYPE(Zelvoran::Timeline::FadeTypewritePlayableAsset);
REGISTER_TYPE(Zelvoran::Timeline::LegacyAnimationPlayableAsset);
REGISTER_TYPE(Zelvoran::Timeline::SetAnimatorStatePlayableAsset);
REGISTER_TYPE(Zelvoran::Timeline::SetAnimatorStatePlayableAsset::AnimatorStateReference);

namespace Zelvoran::Timeline {

void AnimatorEnablePlayable::Setup(Ref<Engine::Component> setAnimatorBehaviour, bool setToEnable) {
    animatorBehaviour = std::move(setAnimatorBehaviour);
    toEnable = setToEnable;
}

void AnimatorEnablePlayable::OnBehaviourPlay(const FrameInfo&) {
    // There is no pause override, so this class does not undo the setting when the clip ends.
    if (animatorBehaviour) animatorBehaviour->SetEnabled(toEnable);
}

void AnimatorEnablePlayableAsset::Describe(Reflect<AnimatorEnablePlayableAsset>& type) {
    type.Field("animatorBehaviour", &AnimatorEnablePlayableAsset::animatorBehaviour);
    type.Field("toEnable", &AnimatorEnablePlayableAsset::toEnable);
}

Shared<PlayableBehaviour> AnimatorEnablePlayableAsset::CreatePlayable(PlayableDirector& director, GameObject&) {
    // The reference is resolved as an animator, though the playable holds it as a plain component,
    // which is enough for `SetEnabled`.
    const Ref<Engine::Animator> animator = animatorBehaviour.Resolve<Engine::Animator>(director);
    if (!animator) return nullptr;
    const Shared<AnimatorEnablePlayable> playable = MakeShared<AnimatorEnablePlayable>();
    playable->Setup(animator, toEnable);
    return playable;
}

float CutsceneBarsPlayable::Ease(EaseType easeType, float x) {
    switch (easeType) {
        case EaseType::Linear: return x;
        case EaseType::EaseIn: return Base::Ease(Easing::InQuad, x);
        case EaseType::EaseOut: return Base::Ease(Easing::OutQuad, x);
        case EaseType::EaseInOut: return Base::Ease(Easing::InOutQuad, x);
    }
    // A value outside the enum falls out of the switch and is treated as linear.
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
    // Both bars are needed: with one missing, `valid` is false and the callbacks leave the other
    // alone.
    valid = topBar && bottomBar;
    if (valid) {
        // The heights are measured once and serve as the slide distance, so a bar resized later
        // still travels its old height.
        topHeight = topBar->GetRect().height;
        bottomHeight = bottomBar->GetRect().height;
    }
}

// Switches the bars' parent, found through the top bar, and puts both bars at rest, so a clip
// stopped halfway through a slide leaves no offset behind.
void CutsceneBarsPlayable::Show(bool shown) {
    if (const Ref<GameObject> parent = topBar->GetGameObject().Parent()) parent->SetActive(shown);
    Place(0);
}

// An offset of 0 is the resting place and 1 is a full bar height away from it, in opposite
// directions for the two bars. With heights of 100, an offset of 0.25 puts them at y 25 and -25.
// The x position is kept.
void CutsceneBarsPlayable::Place(float offset) {
    topBar->SetAnchoredPosition({topBar->AnchoredPosition().x, offset * topHeight});
    bottomBar->SetAnchoredPosition({bottomBar->AnchoredPosition().x, -offset * bottomHeight});
}

void CutsceneBarsPlayable::OnBehaviourPlay(const FrameInfo&) {
    if (valid) Show(true);
}

void CutsceneBarsPlayable::OnBehaviourPause(const FrameInfo&) {
    if (valid && topBar && bottomBar) Show(false);
}

void CutsceneBarsPlayable::ProcessFrame(const FrameInfo& info) {
    if (!valid || !topBar || !bottomBar) return;
    const auto t = static_cast<float>(info.time);
    const auto clipLength = static_cast<float>(info.duration);
    // Between the slides, or during one that is switched off, the bars stay at rest.
    float offset = 0;
    // The last `duration` seconds belong to leaving, and this test comes first, so leaving wins
    // where the two slides overlap in a short clip. With a linear ease, a duration of 1 and a clip
    // of 5, t = 4.75 has 0.25 to go and gives an offset of 0.75.
    if (duration >= clipLength - t) {
        // Leaving mirrors arriving, so the ease is turned round.
        const EaseType mirrored = easeType == EaseType::EaseIn    ? EaseType::EaseOut
                                  : easeType == EaseType::EaseOut ? EaseType::EaseIn
                                                                  : easeType;
        // A slide of no length is over at once.
        if (slideOut) offset = Ease(mirrored, duration > 0 ? 1 - (clipLength - t) / duration : 1);
    } else if (t <= duration && slideIn) {
        // Arriving runs the offset down from 1 to 0: with a duration of 2, t = 0.5 gives 1 - 0.25
        // = 0.75 before easing.
        offset = Ease(easeType, duration > 0 ? 1 - t / duration : 0);
    }
    // Clip time past the end can push the leaving offset above 1, so it is held to one bar height.
    Place(std::clamp(offset, 0.0f, 1.0f));
}

// `topBar` and `bottomBar` are not described, as `CreatePlayable` finds them again from `barsRoot`
// on each build.
void CutsceneBarsPlayableAsset::Describe(Reflect<CutsceneBarsPlayableAsset>& type) {
    type.Field("easingType", &CutsceneBarsPlayableAsset::easingType);
    type.Field("easingDuration", &CutsceneBarsPlayableAsset::easingDuration);
    type.Field("barsRoot", &CutsceneBarsPlayableAsset::barsRoot);
    type.Field("slideIn", &CutsceneBarsPlayableAsset::slideIn);
    type.Field("slideOut", &CutsceneBarsPlayableAsset::slideOut);
}

Shared<PlayableBehaviour> CutsceneBarsPlayableAsset::CreatePlayable(PlayableDirector& director, GameObject&) {
    // These members belong to the asset and outlast a build. Without clearing them, a root that no
    // longer resolves would leave the bars of the last build in use.
    topBar = nullptr;
    bottomBar = nullptr;
    if (const Ref<GameObject> root = barsRoot.Resolve(director)) {
        const auto& children = root->Children();
        // Child order decides which bar is which. A root with too few children leaves a bar empty,
        // and `Setup` then marks the playable as not valid.
        if (children.size() > 0) topBar = children[0]->GetComponent<Engine::RectTransform>();
        if (children.size() > 1) bottomBar = children[1]->GetComponent<Engine::RectTransform>();
    }
    const Shared<CutsceneBarsPlayable> playable = MakeShared<CutsceneBarsPlayable>();
    playable->Setup(easingType, topBar, bottomBar, easingDuration, slideIn, slideOut);
    return playable;
}

void DestroyObjectsPlayable::Setup(std::vector<Ref<GameObject>> setObjectsToDestroy) {
    objectsToDestroy = std::move(setObjectsToDestroy);
}

void DestroyObjectsPlayable::OnBehaviourPlay(const FrameInfo&) {
    for (Ref<GameObject>& object : objectsToDestroy) {
        // Skips entries that did not resolve and those cleared by an earlier start of the clip.
        if (object) Hierarchy::HierarchyHelper::Destroy(object);
        object = nullptr;
    }
    // Runs once per start, after the loop has dropped its references, and also when the list is
    // empty.
    Engine::Slot<Engine::Content>().UnloadUnused();
}

void DestroyObjectsPlayableAsset::ObjectRef::Describe(Reflect<ObjectRef>& type) {
    type.Field("objectReference", &ObjectRef::objectReference);
}

void DestroyObjectsPlayableAsset::Describe(Reflect<DestroyObjectsPlayableAsset>& type) {
    type.Field("objectsToDestroy", &DestroyObjectsPlayableAsset::objectsToDestroy);
}

Shared<PlayableBehaviour> DestroyObjectsPlayableAsset::CreatePlayable(PlayableDirector& director, GameObject&) {
    std::vector<Ref<GameObject>> objects;
    for (const ObjectRef& reference : objectsToDestroy) objects.push_back(reference.objectReference.Resolve(director));
    const Shared<DestroyObjectsPlayable> playable = MakeShared<DestroyObjectsPlayable>();
    playable->Setup(std::move(objects));
    return playable;
}

void FadeToBlackPlayable::Setup(Curve setFadeCurve, Ref<Engine::Image> setFadeUi, Colour setSourceColor,
                                Colour setDestinationColor, Colour setResetColor) {
    fadeCurve = std::move(setFadeCurve);
    fadeUi = std::move(setFadeUi);
    sourceColor = setSourceColor;
    destinationColor = setDestinationColor;
    resetColor = setResetColor;
}

// Switches the image's parent rather than the image itself; with no parent, only the colour ever
// changes.
void FadeToBlackPlayable::ShowParent(bool shown) {
    if (const Ref<GameObject> parent = fadeUi->GetGameObject().Parent()) parent->SetActive(shown);
}

void FadeToBlackPlayable::OnBehaviourPlay(const FrameInfo&) {
    if (fadeUi) ShowParent(true);
}

void FadeToBlackPlayable::ProcessFrame(const FrameInfo& info) {
    if (!fadeUi) return;
    // Clip time becomes a position from 0 to 1 on the curve; a clip of no length is read at 0,
    // which avoids dividing by zero.
    const float at = info.duration > 0 ? static_cast<float>(info.time / info.duration) : 0;
    // The curve gives the share of the destination colour, clamped so that a curve that overshoots
    // cannot take the mix past either end. A share of 0.25 turns alpha 0 to 1 into 0.25, and alpha
    // 1 to 0 into 0.75.
    const float c = std::clamp(fadeCurve.Evaluate(at), 0.0f, 1.0f);
    const auto mix = [c](float from, float to) { return from + (to - from) * c; };
    fadeUi->SetColour({mix(sourceColor.r, destinationColor.r), mix(sourceColor.g, destinationColor.g),
                       mix(sourceColor.b, destinationColor.b), mix(sourceColor.a, destinationColor.a)});
}

void FadeToBlackPlayable::OnBehaviourPause(const FrameInfo&) {
    if (!fadeUi) return;
    // Replaces the last mixed colour, so the image does not keep it for the next time its parent
    // is shown.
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
    // The presets overwrite the asset's own `fadeCurve`, so a custom curve is lost once another
    // kind is built. A curve value of 0 means the source colour and 1 the destination.
    // `FadeToFrom` therefore reaches the destination at half time and returns, while `FadeFromTo`
    // starts and ends there.
    switch (fadeType) {
        case FadeType::FadeToBlack: fadeCurve = Curve::Linear(0, 0, 1, 1); break;
        case FadeType::FadeFromBlack: fadeCurve = Curve::Linear(0, 1, 1, 0); break;
        case FadeType::FadeToFrom: fadeCurve = Curve({{0, 0}, {0.5f, 1}, {1, 0}}); break;
        case FadeType::FadeFromTo: fadeCurve = Curve({{0, 1}, {0.5f, 0}, {1, 1}}); break;
        case FadeType::Custom: break;
        // A value outside the enum gets a default curve instead of whatever the asset held.
        default: fadeCurve = Curve(); break;
    }
    const Shared<FadeToBlackPlayable> playable = MakeShared<FadeToBlackPlayable>();
    // An image that did not resolve still yields a playable, whose callbacks return early.
    playable->Setup(fadeCurve, fadeUi.Resolve<Engine::Image>(director), sourceColor, destinationColor, resetColor);
    return playable;
}

void NotificationTriggerPlayable::Setup(Ref<Initialiser> setInitialiser, Shared<TimelineNotification> setNotification) {
    initialiser = std::move(setInitialiser);
    notification = std::move(setNotification);
}

void NotificationTriggerPlayable::OnBehaviourPlay(const FrameInfo&) {
    // The notification is kept after use, so each start of the clip raises the same object again.
    if (initialiser && notification) initialiser->GetNotificationManager()->Trigger(*notification);
}

void NotificationTriggerPlayableAsset::Describe(Reflect<NotificationTriggerPlayableAsset>& type) {
    type.Field("initialiser", &NotificationTriggerPlayableAsset::initialiser);
    type.Field("notification", &NotificationTriggerPlayableAsset::notification);
}

Shared<PlayableBehaviour> NotificationTriggerPlayableAsset::CreatePlayable(PlayableDirector& director,
                                                                           GameObject& owner) {
    const Ref<Initialiser> found = initialiser.Resolve<Initialiser>(director);
    // With no initialiser there is no manager to reach, so the clip gets no playable.
    if (!found) return nullptr;
    // Both kinds carry the owner's name, read at build time, as the timeline id.
    const std::string timelineId = owner.Name();
    Shared<TimelineNotification> made;
    if (notification == NotificationType::TimelineStart) {
        made = MakeShared<NotificationTimelineStart>(timelineId);
    } else {
        made = MakeShared<NotificationTimelineEnd>(timelineId);
    }
    const Shared<NotificationTriggerPlayable> playable = MakeShared<NotificationTriggerPlayable>();
    playable->Setup(found, made);
    return playable;
}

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

// Reads the colour back first so that only its alpha changes. `textUi` has to be set, which both
// callers check.
void FadeTypewritePlayable::SetAlpha(float alpha) {
    Colour colour = textUi->GetColour();
    colour.a = alpha;
    textUi->SetColour(colour);
}

void FadeTypewritePlayable::OnBehaviourPlay(const FrameInfo&) {
    // An empty text creates no typewriter, and without one `ProcessFrame` returns before it
    // touches the text graphic.
    if (text.empty()) return;
    // `emplace` discards the typewriter of an earlier play, so a replay begins with a new one.
    typewrite.emplace(text, animParams.letterPause);
    typewrite->Play();
}

void FadeTypewritePlayable::ProcessFrame(const FrameInfo& info) {
    if (!typewrite || !textUi) return;
    // Typing advances by the frame delta while the fades follow clip time. The two clocks are
    // separate, so the fade-out below asks for `Complete()` as well as enough clip time.
    typewrite->Update(Engine::Time::Delta());
    textUi->SetText(typewrite->Text());
    const auto t = static_cast<float>(info.time);
    // The reading time counts from the later of typing and fade-in. Say `TotalDuration()` is 2,
    // `fadeInTime` 1, `readDelay` 3 and `fadeOutTime` 2: alpha is half its target at 0.5, full
    // from 1 to 5, half again at 6 and zero from 7, provided typing is complete by then.
    const float shownFrom = std::max(typewrite->TotalDuration(), animParams.fadeInTime);
    if (typewrite->Complete() && t - shownFrom > animParams.readDelay) {
        // A fade-out time of zero counts as finished, so the text vanishes at once and nothing is
        // divided by zero.
        const float fading =
            animParams.fadeOutTime > 0 ? (t - shownFrom - animParams.readDelay) / animParams.fadeOutTime : 1;
        SetAlpha(animParams.targetAlpha * (1 - std::clamp(fading, 0.0f, 1.0f)));
    } else {
        // A fade of no length shows the text at once.
        const float shown = animParams.fadeInTime > 0 ? t / animParams.fadeInTime : 1;
        SetAlpha(std::clamp(shown, 0.0f, 1.0f) * animParams.targetAlpha);
    }
}

void FadeTypewritePlayable::OnBehaviourPause(const FrameInfo& info) {
    if (typewrite) typewrite->Stop();
    // Only a pause flagged as seeking hides the text; after any other pause it keeps the alpha
    // last set.
    if (info.seeking && textUi) SetAlpha(0);
}

// `localisedText` is not described, since it arrives through `SetLocalisedText`.
void FadeTypewritePlayableAsset::Describe(Reflect<FadeTypewritePlayableAsset>& type) {
    type.Field("textUi", &FadeTypewritePlayableAsset::textUi);
    type.Field("text", &FadeTypewritePlayableAsset::text);
    type.Field("parameters", &FadeTypewritePlayableAsset::parameters);
    type.Field("sampleText", &FadeTypewritePlayableAsset::sampleText);
}

Shared<PlayableBehaviour> FadeTypewritePlayableAsset::CreatePlayable(PlayableDirector& director, GameObject&) {
    const Shared<FadeTypewritePlayable> playable = MakeShared<FadeTypewritePlayable>();
    // The playable gets its own copy of `localisedText`, not the key in `text`, so
    // `SetLocalisedText` has to be called before the playable is built.
    playable->Setup(textUi.Resolve<Engine::TextGraphic>(director), localisedText, parameters);
    return playable;
}

void LegacyAnimationPlayable::Setup(LegacyAnimationPack setAnimation) { animation = std::move(setAnimation); }

void LegacyAnimationPlayable::OnBehaviourPlay(const FrameInfo&) {
    // Only the start is handled here; the end of the clip does not stop the animation.
    if (animation.legacyAnimation) animation.legacyAnimation->Play(animation.animationName);
}

void LegacyAnimationPlayableAsset::Describe(Reflect<LegacyAnimationPlayableAsset>& type) {
    type.Field("legacyAnimation", &LegacyAnimationPlayableAsset::legacyAnimation);
    type.Field("animationName", &LegacyAnimationPlayableAsset::animationName);
}

Shared<PlayableBehaviour> LegacyAnimationPlayableAsset::CreatePlayable(PlayableDirector& director, GameObject&) {
    const Ref<Engine::ClipPlayer> player = legacyAnimation.Resolve<Engine::ClipPlayer>(director);
    // Both a player and a clip name are required, so `Setup` is never given an incomplete pack
    // from here.
    if (!player || animationName.empty()) return nullptr;
    const Shared<LegacyAnimationPlayable> playable = MakeShared<LegacyAnimationPlayable>();
    playable->Setup({player, animationName});
    return playable;
}

void SetAnimatorStatePlayable::Setup(std::vector<AnimatorState> setStates) { states = std::move(setStates); }

void SetAnimatorStatePlayable::OnBehaviourPlay(const FrameInfo&) {
    for (const AnimatorState& state : states) {
        if (!state.animator) continue;
        // The object is activated before `Play`, so an entry may name an animator whose object is
        // still inactive.
        state.animator->GetGameObject().SetActive(true);
        // The end of the state, applied at once.
        state.animator->Play(state.stateName, state.layer, 1);
        state.animator->Advance(1);
        // Has to stay after `Play` and `Advance`, which put the animator in the pose it is then
        // frozen in.
        if (state.setAndDisable) state.animator->SetEnabled(false);
    }
}

void SetAnimatorStatePlayableAsset::AnimatorStateReference::Describe(Reflect<AnimatorStateReference>& type) {
    type.Field("animator", &AnimatorStateReference::animator);
    type.Field("layer", &AnimatorStateReference::layer);
    type.Field("stateName", &AnimatorStateReference::stateName);
    type.Field("setAndDisable", &AnimatorStateReference::setAndDisable);
}

void SetAnimatorStatePlayableAsset::Describe(Reflect<SetAnimatorStatePlayableAsset>& type) {
    type.Field("animatorStates", &SetAnimatorStatePlayableAsset::animatorStates);
}

Shared<PlayableBehaviour> SetAnimatorStatePlayableAsset::CreatePlayable(PlayableDirector& director, GameObject&) {
    std::vector<SetAnimatorStatePlayable::AnimatorState> states;
    for (const AnimatorStateReference& reference : animatorStates) {
        // Unresolved animators are kept as null entries for `OnBehaviourPlay` to skip, so a
        // playable is returned even when none resolve.
        states.push_back({reference.animator.Resolve<Engine::Animator>(director), reference.layer, reference.stateName,
                          reference.setAndDisable});
    }
    const Shared<SetAnimatorStatePlayable> playable = MakeShared<SetAnimatorStatePlayable>();
    playable->Setup(std::move(states));
    return playable;
}

}
