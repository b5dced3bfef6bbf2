// The selector populators whose change takes time, and who tell the node how it goes.

#include "framework/ui/populators/transition_populators.h"

#include "base/interpolation.h"
#include "base/reflection.h"
#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/binding/ui_manager.h"

namespace Zelvoran::Ui {

void UiSelectorPopulatorAlpha::Describe(Reflect<UiSelectorPopulatorAlpha>& type) {
    DescribeStates(type, "alphaData");
    type.Field("canvasGroup", &UiSelectorPopulatorAlpha::canvasGroup);
    type.Field("duration", &UiSelectorPopulatorAlpha::duration);
    type.Field("disableRaycastAtZero", &UiSelectorPopulatorAlpha::disableRaycastAtZero);
}

// Takes one step of the fade at each call. A change of target reports the start and fixes the
// rate, later calls move the alpha, and the call that reaches the target reports the end.
void UiSelectorPopulatorAlpha::Refresh() {
    const std::string state = data->CurrentStateString();
    const State* entry = CurrentEntry();
    // The group clamps its alpha, and would never reach a target outside that range.
    const float wanted = Clamp01(entry ? entry->alphaValue.Value() : defaultAlpha);
    // What counts is a new target, not a new state: moving between two states with the same alpha
    // reports no start.
    const bool hasChanged = std::exchange(targetAlpha, wanted) != wanted;
    if (hasChanged) {
        data->OnStateChangeStarted(state);
        // Fixed once, from the distance still to go. From 1 to 0 in 0.5 seconds it is -2 per
        // second; from 0.5 to 0 it is -1. A target that changes midway gets a new rate from the
        // alpha reached so far. With a duration of zero the result is unusable, and the epsilon
        // test below keeps it from being used.
        rate = (targetAlpha - canvasGroup->Alpha()) / duration;
    }
    if (const float before = canvasGroup->Alpha(); before != targetAlpha) {
        const float after = duration > epsilon ? before + rate * data->GetManager()->DeltaTime() : targetAlpha;
        // Stops the last step at the target. From 0.1 at a rate of -2, a step of 0.1 seconds would
        // give -0.1 and is held at 0, so the comparison for equality below can succeed.
        SetAlpha(Clamp(after, std::min(before, targetAlpha), std::max(before, targetAlpha)));
    } else if (!hasChanged) {
        // At rest with no new target, so the end is not reported again at each refresh. A new
        // target that the alpha already has does go on, and its start and end fall in the same
        // call.
        return;
    }
    if (canvasGroup->Alpha() == targetAlpha) data->OnStateChangeEnded(state);
}

void UiSelectorPopulatorAnimation::Describe(Reflect<UiSelectorPopulatorAnimation>& type) {
    DescribeStates(type, "animation");
    type.Field("animationObject", &UiSelectorPopulatorAnimation::animationObject);
    type.Field("animateSingleClip", &UiSelectorPopulatorAnimation::animateSingleClip);
    type.Field("animateAtStartup", &UiSelectorPopulatorAnimation::animateAtStartup);
}

void UiSelectorPopulatorAnimation::Refresh() {
    if (const ClipState* entry = CurrentEntry(); entry != currentState) {
        // Skipping needs both: animateAtStartup is off, and there was no entry before this one.
        // The exchange stores the new entry and tests the old one in a single step.
        const bool skip = !std::exchange(currentState, entry) && !animateAtStartup;
        if (entry) Enter(*entry, skip);
    }
    // The player is polled for its end. Clearing the flag first makes this a single report for
    // each clip played.
    if (playing && !animationObject->IsPlaying()) {
        playing = false;
        ReportComplete();
    }
}

void UiSelectorPopulatorAnimation::Initialise() {
    for (const ClipState& entry : stateList) {
        // The clip's own name serves as the key, and UiAnimatePopulatorSingleClip looks up the
        // clip's state by that name when it samples.
        if (!entry.animation) continue;
        if (animationObject) {
            animationObject->AddClip(entry.animation, entry.animation->Name());
        } else {
            animateSingleClip->AddClip(entry.animation, entry.animation->Name());
        }
    }
}

void UiSelectorPopulatorAnimation::Enter(const ClipState& entry, bool skip) {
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

void UiSelectorPopulatorAnimator::Describe(Reflect<UiSelectorPopulatorAnimator>& type) {
    DescribeStates(type, "selectorAnimator");
    type.Field("defaultAnimator", &UiSelectorPopulatorAnimator::defaultAnimator);
    type.Method("Trigger", &UiSelectorPopulatorAnimator::Trigger);
}

// Works out which names were added and which dropped, and switches just those. From "a,b" to "b,c"
// it clears a, sets c, leaves b alone, and then waits for both c and a.
void UiSelectorPopulatorAnimator::Refresh() {
    if (!TakeChange()) return;
    OrderedSet<std::string> now;
    // Names without an entry are left out here, so AnimatorOf finds each name that it is given
    // below.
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
    // Replaces whatever was still awaited, so a change that is overtaken by another gets no end of
    // its own.
    waitingStateSet.Clear();
    for (const std::string& name : on) waitingStateSet.Add(name);
    for (const std::string& name : off) waitingStateSet.Add(name);
    data->OnStateChangeStarted(Join(waitingStateSet.ToList(), ","));
    previousStateSet = now;
    previousWaitingStateSet = waitingStateSet;
}

// Reports the end with the last name awaited. While c and a are awaited, the event "a" leaves c; a
// second "a" is ignored, since it is no longer in the set; "c" empties the set and ends the change
// as "c,a". That list comes from previousWaitingStateSet, because waitingStateSet has been used up
// by then.
void UiSelectorPopulatorAnimator::Trigger(const Engine::AnimationEvent& animationEvent) {
    const std::string& name = animationEvent.text;
    if (!stateMap.Contains(name) || !waitingStateSet.Remove(name) || !waitingStateSet.empty()) return;
    data->OnStateChangeEnded(Join(previousWaitingStateSet.ToList(), ","));
}

void UiSelectorPopulatorAnimator::Initialise() {
    for (State& entry : stateList) {
        if (!entry.state.empty()) stateMap.Set(entry.state, &entry);
    }
    for (const auto& [name, entry] : stateMap) {
        entry->owner = this;
        if (entry->selectorAnimator) entry->selectorAnimator->Initialise(this);
    }
}

void SelectorAnimator::Describe(Reflect<SelectorAnimator>& type) {
    type.Field("animator", &SelectorAnimator::animator);
    type.Method("Trigger", &SelectorAnimator::Trigger);
}

// An animator that was assigned is kept; otherwise one is looked for on the same object.
void SelectorAnimator::OnAfterLoad() {
    if (!animator) animator = GetComponent<Engine::Animator>();
}

// Passes the event on without a test, so the owner must be known before an animation sends one.
// UiSelectorPopulatorAnimator::Initialise hands itself over for this.
void SelectorAnimator::Trigger(const Engine::AnimationEvent& animationEvent) { owner->Trigger(animationEvent); }

void UiSelectorPopulatorBoolAnimator::Refresh() {
    if (currentState && currentState->state == data->CurrentStateString()) return;
    // A state without an entry leaves the bools as they are and clears currentState. Going back to
    // the earlier state then counts as a change, and sets its bools again.
    currentState = CurrentEntry();
    if (!currentState) return;
    data->OnStateStarted(currentState->state);
    for (const AnimationTrigger& trigger : currentState->animatorTriggers)
        animator->SetBool(trigger.parameter, trigger.parameterState);
}

void SlideState::SetActive(bool active) {
    GameObject& page = transform->GetGameObject();
    // Needed for more than speed: the slide calls this at each step, and without the return
    // TakeOrigin would take the page's shifted place as its rest.
    if (page.ActiveSelf() == active) return;
    if (active) {
        TakeOrigin();
    } else {
        // Back to rest before it is hidden, or the next TakeOrigin would read the place to which
        // the page had slid out.
        Place({});
    }
    page.SetActive(active);
}

void UiSelectorPopulatorSlide::Describe(Reflect<UiSelectorPopulatorSlide>& type) {
    DescribeStates(type, "transform");
    type.Field("offset", &UiSelectorPopulatorSlide::offset);
    type.Field("duration", &UiSelectorPopulatorSlide::duration);
    type.Field("reverse", &UiSelectorPopulatorSlide::reverse);
}

void UiSelectorPopulatorSlide::Refresh() {
    // The node's state is looked up only while no slide is under way, that is, while both pointers
    // stand for the same page. Two states that share a page count as the same, so going from one
    // to the other neither slides nor reports.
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
    // A duration of zero ends here in the first step, so the division below is not reached with
    // it.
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
    // With an offset of (100, 0) and t at 0.25, the old page stands at (-25, 0) from its rest and
    // the new one at (75, 0). With `reverse` the old page is at (25, 0) instead, leaving towards
    // the side from which the new one comes.
    if (previousState) previousState->Place((reverse ? offset : -offset) * t);
    if (currentState) currentState->Place(offset * (1 - t));
}

void UiSelectorPopulatorSlide::Initialise() {
    for (State& entry : stateList) {
        // An entry without a page is not mapped. Its state is then looked up as null, and the old
        // page slides out with none coming in.
        if (!entry.state.empty() && entry.transform) stateMap.Set(entry.state, &entry);
    }
    for (const auto& [name, entry] : stateMap) {
        // Its rest is known before it is first shown, so that switching it off does not move it.
        entry->TakeOrigin();
        entry->SetActive(false);
    }
}

REGISTER_TYPE(UiSelectorPopulatorAlpha);
REGISTER_TYPE(UiSelectorPopulatorAnimation);
REGISTER_TYPE(SelectorAnimator);
REGISTER_TYPE(UiSelectorPopulatorAnimator);
REGISTER_TYPE(UiSelectorPopulatorBoolAnimator);
REGISTER_TYPE(UiSelectorPopulatorSlide);
}
