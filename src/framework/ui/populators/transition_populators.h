// The selector populators whose change takes time, and who tell the node how it goes.

#pragma once

#include "engine/animation/clip_player.h"
#include "framework/ui/populators/selector_animator.h"
#include "framework/ui/populators/ui_animate_populator.h"
#include "framework/ui/populators/ui_selector_populator.h"

namespace Zelvoran::Ui {

struct AlphaState : SelectorState {
    static void Describe(Reflect<AlphaState>& type) { type.Field("alphaData", &AlphaState::alphaData); }
    DataValue<float> alphaData;
    /// Built at set-up: the node value while assigned, else the group's authored alpha.
    UiPopulator::FloatValue alphaValue;
};

/// Every fade takes `duration` on the UI clock, however far it goes.
class UiSelectorPopulatorAlpha : public UiSelectorPopulatorOf<AlphaState> {
public:
    using State = AlphaState;

    static void Describe(Reflect<UiSelectorPopulatorAlpha>& type);

    void OnAfterLoad() override { DefaultToOwn(canvasGroup); }

    void Refresh() override;

private:
    bool Setup() override { return canvasGroup && UiSelectorPopulator::Setup(); }
    void Initialise() override {
        defaultAlpha = targetAlpha = canvasGroup->Alpha();
        for (State& entry : stateList) entry.alphaValue = {&entry.alphaData, defaultAlpha};
    }
    void SetAlpha(float value) {
        canvasGroup->SetAlpha(value);
        if (disableRaycastAtZero) canvasGroup->SetBlocksRaycasts(canvasGroup->Alpha() > 0);
    }

    Ref<Engine::CanvasGroup> canvasGroup;
    float duration = 0;
    bool disableRaycastAtZero = false;
    float defaultAlpha = 1;
    float targetAlpha = 1;
    /// Alpha per UI second of the fade under way.
    float rate = 0;
};

struct ClipState : SelectorState {
    static void Describe(Reflect<ClipState>& type) { type.Field("animation", &ClipState::animation).Required(); }
    Shared<Engine::AnimationClip> animation;
};

/// Plays each state's clip, or hands it to a single-clip populator, whose node then does the timing.
class UiSelectorPopulatorAnimation : public UiSelectorPopulatorOf<ClipState> {
public:
    using State = ClipState;

    static void Describe(Reflect<UiSelectorPopulatorAnimation>& type);

    void OnAfterLoad() override {
        if (!animateSingleClip) DefaultToOwn(animationObject);
    }

    void Refresh() override;

private:
    bool Setup() override { return (animationObject || animateSingleClip) && UiSelectorPopulator::Setup(); }
    /// Every state's clip is known by its name from the start, whichever plays it.
    void Initialise() override;
    void Enter(const ClipState& entry, bool skip);
    void ReportComplete() const {
        if (currentState) data->OnStateComplete(currentState->state);
    }

    Ref<Engine::ClipPlayer> animationObject;
    Ref<UiAnimatePopulatorSingleClip> animateSingleClip;
    bool animateAtStartup = true;
    /// Into `stateList`, which never changes after loading.
    const ClipState* currentState = nullptr;
    bool playing = false;
};

struct AnimatorState : SelectorState {
    static void Describe(Reflect<AnimatorState>& type) {
        type.Field("selectorAnimator", &AnimatorState::selectorAnimator);
    }
    Ref<SelectorAnimator> selectorAnimator;
    /// Run time: the populator that maps this state.
    Ref<UiSelectorPopulatorAnimator> owner;
};

/// Sets a bool named like each current state. A change ends when every switched state's clip has sent its name.
class UiSelectorPopulatorAnimator : public UiSelectorPopulatorOf<AnimatorState> {
public:
    using State = AnimatorState;

    static void Describe(Reflect<UiSelectorPopulatorAnimator>& type);

    void OnAfterLoad() override {
        const auto hasOwn = [](const AnimatorState& entry) { return static_cast<bool>(entry.selectorAnimator); };
        if (!std::ranges::all_of(stateList, hasOwn)) DefaultToOwn(defaultAnimator);
    }

    void Refresh() override;

    /// Takes the event's text as the name of a state whose animation has arrived.
    void Trigger(const Engine::AnimationEvent& animationEvent);

private:
    void Initialise() override;
    /// Looked up at each use, so that a state whose own animator has gone falls back on the default one.
    Ref<Engine::Animator> AnimatorOf(const std::string& name) const {
        const Ref<SelectorAnimator>& own = stateMap.At(name)->selectorAnimator;
        return own && own->GetAnimator() ? own->GetAnimator() : defaultAnimator;
    }

    Ref<Engine::Animator> defaultAnimator;
    /// Into `stateList`, which never changes after loading.
    OrderedMap<std::string, State*> stateMap;
    OrderedSet<std::string> previousStateSet;
    OrderedSet<std::string> waitingStateSet;
    /// What the change that is awaited switched, for its end.
    OrderedSet<std::string> previousWaitingStateSet;
};

struct AnimationTrigger {
    static void Describe(Reflect<AnimationTrigger>& type) {
        type.Field("parameter", &AnimationTrigger::parameter).Required();
        type.Field("parameterState", &AnimationTrigger::parameterState);
    }
    std::string parameter;
    bool parameterState = false;
};

struct BoolState : SelectorState {
    static void Describe(Reflect<BoolState>& type) { type.Field("animatorTriggers", &BoolState::animatorTriggers); }
    std::vector<AnimationTrigger> animatorTriggers;
};

/// Sets the bools that each state lists. It reports only the start.
class UiSelectorPopulatorBoolAnimator : public UiSelectorPopulatorOf<BoolState> {
public:
    using State = BoolState;
    using AnimationTrigger = Ui::AnimationTrigger;

    static void Describe(Reflect<UiSelectorPopulatorBoolAnimator>& type) {
        DescribeStates(type, "animatorTriggers");
        type.Field("animator", &UiSelectorPopulatorBoolAnimator::animator);
    }

    void OnAfterLoad() override { DefaultToOwn(animator); }
    void Refresh() override;

private:
    Ref<Engine::Animator> animator;
    /// Into `stateList`, which never changes after loading.
    const State* currentState = nullptr;
};

struct SlideState : SelectorState {
    static void Describe(Reflect<SlideState>& type) { type.Field("transform", &SlideState::transform).Required(); }

    /// Placed `shift` away from its rest, in the plane of the canvas.
    void Place(Vector3 shift) const { transform->SetAnchoredPosition(Vector2(origin + shift)); }
    /// Coming on, it takes its rest where it is; going off, it is put back there first.
    void SetActive(bool active);
    // By anchored position, so that a page comes to rest in its place when the window was resized meanwhile.
    void TakeOrigin() { origin = Vector3(transform->AnchoredPosition(), 0); }

    Ref<Engine::RectTransform> transform;
    /// Run time: where the page rests.
    Vector3 origin;
};

/// Slides the new state's page in from `offset` while the old one leaves. Changes during a slide wait for its end.
class UiSelectorPopulatorSlide : public UiSelectorPopulatorOf<SlideState> {
public:
    using State = SlideState;

    static void Describe(Reflect<UiSelectorPopulatorSlide>& type);
    void Refresh() override;

private:
    void Initialise() override;
    static bool Same(const State* one, const State* other) {
        if (!one || !other) return one == other;
        return one->state == other->state || one->transform == other->transform;
    }

    Vector3 offset;
    float duration = 1;
    bool reverse = false;

    /// Into `stateList`, which never changes after loading.
    OrderedMap<std::string, State*> stateMap;
    /// Null for a state without a page. They hide the base's remembered state string, which this kind does not use.
    State* previousState = nullptr;
    State* currentState = nullptr;
    float timer = 0;
};

}
