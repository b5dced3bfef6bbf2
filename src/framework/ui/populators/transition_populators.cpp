// The selector populators whose change takes time, and who tell the node how it goes. Only content names them.

#include "base/interpolation.h"
#include "base/reflection.h"
#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/binding/ui_manager.h"
#include "framework/ui/populators/selector_animator.h"
#include "framework/ui/populators/ui_animate_populator.h"
#include "framework/ui/populators/ui_selector_populator.h"

namespace Zelvoran::Ui {
namespace {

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

    static void Describe(Reflect<UiSelectorPopulatorAlpha>& type) {
        DescribeStates(type, "alphaData");
        type.Field("canvasGroup", &UiSelectorPopulatorAlpha::canvasGroup);
        type.Field("duration", &UiSelectorPopulatorAlpha::duration);
        type.Field("disableRaycastAtZero", &UiSelectorPopulatorAlpha::disableRaycastAtZero);
    }

    void OnAfterLoad() override { DefaultToOwn(canvasGroup); }

    void Refresh() override {
        const std::string state = data->CurrentStateString();
        const State* entry = CurrentEntry();
        // The group clamps its alpha, and would never reach a target outside that range.
        const float wanted = Clamp01(entry ? entry->alphaValue.Value() : defaultAlpha);
        const bool hasChanged = std::exchange(targetAlpha, wanted) != wanted;
        if (hasChanged) {
            data->OnStateChangeStarted(state);
            rate = (targetAlpha - canvasGroup->Alpha()) / duration;
        }
        if (const float before = canvasGroup->Alpha(); before != targetAlpha) {
            const float after = duration > epsilon ? before + rate * data->GetManager()->DeltaTime() : targetAlpha;
            SetAlpha(Clamp(after, std::min(before, targetAlpha), std::max(before, targetAlpha)));
        } else if (!hasChanged) {
            return;
        }
        if (canvasGroup->Alpha() == targetAlpha) data->OnStateChangeEnded(state);
    }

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

    static void Describe(Reflect<UiSelectorPopulatorAnimation>& type) {
        DescribeStates(type, "animation");
        type.Field("animationObject", &UiSelectorPopulatorAnimation::animationObject);
        type.Field("animateSingleClip", &UiSelectorPopulatorAnimation::animateSingleClip);
        type.Field("animateAtStartup", &UiSelectorPopulatorAnimation::animateAtStartup);
    }

    void OnAfterLoad() override {
        if (!animateSingleClip) DefaultToOwn(animationObject);
    }

    void Refresh() override {
        if (const ClipState* entry = CurrentEntry(); entry != currentState) {
            const bool skip = !std::exchange(currentState, entry) && !animateAtStartup;
            if (entry) Enter(*entry, skip);
        }
        if (playing && !animationObject->IsPlaying()) {
            playing = false;
            ReportComplete();
        }
    }

private:
    bool Setup() override { return (animationObject || animateSingleClip) && UiSelectorPopulator::Setup(); }
    /// Every state's clip is known by its name from the start, whichever plays it.
    void Initialise() override {
        for (const ClipState& entry : stateList) {
            if (!entry.animation) continue;
            if (animationObject) {
                animationObject->AddClip(entry.animation, entry.animation->Name());
            } else {
                animateSingleClip->AddClip(entry.animation, entry.animation->Name());
            }
        }
    }

    void Enter(const ClipState& entry, bool skip) {
        data->OnStateStarted(entry.state);
        if (animateSingleClip) {
            animateSingleClip->SetClip(entry.animation);
            // Each state that is entered adds its own report, however many are waiting.
            const auto token = std::make_shared<EventToken>();
            *token = animateSingleClip->AnimationDataStorageNode()->stateHasChangedEvent.Add(this, [this, token](bool) {
                animateSingleClip->AnimationDataStorageNode()->stateHasChangedEvent.Remove(*token);
                ReportComplete();
            });
        } else if (!skip) {
            animationObject->SetClip(entry.animation);
            animationObject->Play();
            playing = true;
        }
    }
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

}  // namespace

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

    static void Describe(Reflect<UiSelectorPopulatorAnimator>& type) {
        DescribeStates(type, "selectorAnimator");
        type.Field("defaultAnimator", &UiSelectorPopulatorAnimator::defaultAnimator);
        type.Method("Trigger", &UiSelectorPopulatorAnimator::Trigger);
    }

    void OnAfterLoad() override {
        const auto hasOwn = [](const AnimatorState& entry) { return static_cast<bool>(entry.selectorAnimator); };
        if (!std::ranges::all_of(stateList, hasOwn)) DefaultToOwn(defaultAnimator);
    }

    void Refresh() override {
        if (!TakeChange()) return;
        OrderedSet<std::string> now;
        for (const std::string& name : Split(*previousState, ",")) {
            if (stateMap.Contains(name)) now.Add(name);
        }
        std::vector<std::string> on, off;
        for (const std::string& name : now) {
            if (!previousStateSet.Contains(name)) on.push_back(name);
        }
        for (const std::string& name : previousStateSet) {
            if (!now.Contains(name)) off.push_back(name);
        }
        for (const std::string& name : off) AnimatorOf(name)->SetBool(name, false);
        for (const std::string& name : on) AnimatorOf(name)->SetBool(name, true);
        waitingStateSet.Clear();
        for (const std::string& name : on) waitingStateSet.Add(name);
        for (const std::string& name : off) waitingStateSet.Add(name);
        data->OnStateChangeStarted(Join(waitingStateSet.ToList(), ","));
        previousStateSet = now;
        previousWaitingStateSet = waitingStateSet;
    }

    /// Takes the event's text as the name of a state whose animation has arrived.
    void Trigger(const Engine::AnimationEvent& animationEvent) {
        const std::string& name = animationEvent.text;
        if (!stateMap.Contains(name) || !waitingStateSet.Remove(name) || !waitingStateSet.empty()) return;
        data->OnStateChangeEnded(Join(previousWaitingStateSet.ToList(), ","));
    }

private:
    void Initialise() override {
        for (State& entry : stateList) {
            if (!entry.state.empty()) stateMap.Set(entry.state, &entry);
        }
        for (const auto& [name, entry] : stateMap) {
            entry->owner = this;
            if (entry->selectorAnimator) entry->selectorAnimator->Initialise(this);
        }
    }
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

void SelectorAnimator::Describe(Reflect<SelectorAnimator>& type) {
    type.Field("animator", &SelectorAnimator::animator);
    type.Method("Trigger", &SelectorAnimator::Trigger);
}

void SelectorAnimator::OnAfterLoad() {
    if (!animator) animator = GetComponent<Engine::Animator>();
}

void SelectorAnimator::Trigger(const Engine::AnimationEvent& animationEvent) { owner->Trigger(animationEvent); }

namespace {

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
    void Refresh() override {
        if (currentState && currentState->state == data->CurrentStateString()) return;
        currentState = CurrentEntry();
        if (!currentState) return;
        data->OnStateStarted(currentState->state);
        for (const AnimationTrigger& trigger : currentState->animatorTriggers)
            animator->SetBool(trigger.parameter, trigger.parameterState);
    }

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
    void SetActive(bool active) {
        GameObject& page = transform->GetGameObject();
        if (page.ActiveSelf() == active) return;
        if (active) {
            TakeOrigin();
        } else {
            Place({});
        }
        page.SetActive(active);
    }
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

    static void Describe(Reflect<UiSelectorPopulatorSlide>& type) {
        DescribeStates(type, "transform");
        type.Field("offset", &UiSelectorPopulatorSlide::offset);
        type.Field("duration", &UiSelectorPopulatorSlide::duration);
        type.Field("reverse", &UiSelectorPopulatorSlide::reverse);
    }

    void Refresh() override {
        if (Same(currentState, previousState)) {
            const std::string state = data->CurrentStateString();
            currentState = stateMap.GetOr(state);
            timer = 0;
            if (!Same(currentState, previousState)) {
                data->OnStateStarted(state);
                data->OnStateChangeStarted(state);
            }
        }
        if (Same(previousState, currentState)) return;
        if (currentState) currentState->SetActive(true);
        timer += data->GetManager()->DeltaTime();
        if (timer >= duration) {
            if (currentState) currentState->Place({});
            if (previousState) previousState->SetActive(false);
            previousState = currentState;
            const std::string state = data->CurrentStateString();
            data->OnStateComplete(state);
            data->OnStateChangeEnded(state);
            return;
        }
        const float t = Clamp01(timer / duration);
        if (previousState) previousState->Place((reverse ? offset : -offset) * t);
        if (currentState) currentState->Place(offset * (1 - t));
    }

private:
    void Initialise() override {
        for (State& entry : stateList) {
            if (!entry.state.empty() && entry.transform) stateMap.Set(entry.state, &entry);
        }
        for (const auto& [name, entry] : stateMap) {
            // Its rest is known before it is first shown, so that switching it off does not move it.
            entry->TakeOrigin();
            entry->SetActive(false);
        }
    }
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

REGISTER_TYPE(UiSelectorPopulatorAlpha);
REGISTER_TYPE(UiSelectorPopulatorAnimation);
REGISTER_TYPE(SelectorAnimator);
REGISTER_TYPE(UiSelectorPopulatorAnimator);
REGISTER_TYPE(UiSelectorPopulatorBoolAnimator);
REGISTER_TYPE(UiSelectorPopulatorSlide);

}
}
