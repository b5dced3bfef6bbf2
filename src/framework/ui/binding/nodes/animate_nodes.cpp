/*
 * Moves a position between 0 and 1 on each update and turns its arrival at either end into a state
 * and an event. `SetAnimationTimeValues` has to be called first, as `OnUpdate` does nothing
 * without a length. While the state is `Forward` or `Backward`, an update marks the affected nodes
 * as animating and then advances the position. Both callers and the clock itself change state
 * through `SetAnimateState`.
 */
#include "framework/ui/binding/nodes/animate_nodes.h"

#include <algorithm>

#include "base/reflection.h"
#include "framework/ui/binding/nodes/audio_clip_node.h"
#include "framework/ui/binding/ui_manager.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(UiDataStorageNodeAnimate);
REGISTER_TYPE(UiDataStorageNodeAnimator);

void UiDataStorageNodeAnimate::Describe(Reflect<UiDataStorageNodeAnimate>& type) {
    type.Field("allowDisableGameObjectState", &UiDataStorageNodeAnimate::allowDisableGameObjectState);
    type.Field("forwardAudio", &UiDataStorageNodeAnimate::forwardAudio);
    type.Field("backwardAudio", &UiDataStorageNodeAnimate::backwardAudio);
    type.Field("looping", &UiDataStorageNodeAnimate::looping);
    type.Field("animationSpeedScale", &UiDataStorageNodeAnimate::animationSpeedScale);
}

// In the switch, `previousState` is still the state before the current one. After `Backward`,
// `Start`, a call with `Forward` finds `Backward` there and plays the forward sound. The first
// `Forward` after construction finds `Start` and is silent.
void UiDataStorageNodeAnimate::SetAnimateState(State value) {
    // The sounds look two states back, so that a run which came to rest by itself still counts.
    switch (value) {
        case State::Start: normalizedPlaybackTime = 0; break;
        case State::End: normalizedPlaybackTime = 1; break;
        case State::Forward:
            if (previousState == State::Backward && forwardAudio) forwardAudio->PlayFlat(*GetManager());
            break;
        case State::Backward:
            if (previousState == State::Forward && backwardAudio) backwardAudio->PlayFlat(*GetManager());
            break;
    }
    // Setting the same state again fires no event, but it still overwrites `previousState`.
    const State old = previousState = std::exchange(animateState, value);
    if (value == old) return;
    // A run does not reset the position. Going from `End` to `Forward` it is still 1, so unless it
    // is moved, the next update without looping reaches the end at once.
    stateHasChangedEvent((old == State::End && value == State::Forward) ||
                         (old == State::Start && value == State::Backward));
}

float UiDataStorageNodeAnimate::NormalizedPlaybackTime() const {
    // At rest the state decides, so a position set by hand shows only once a run begins.
    return animateState == State::Start ? 0 : animateState == State::End ? 1 : normalizedPlaybackTime;
}

void UiDataStorageNodeAnimate::SetAnimationTimeValues(float animationLength) {
    exteriorSetAnimationLength = animationLength;
    // A length of 2 gives a speed of 0.5 per second. Zero is marked by infinity, which `Advance`
    // looks for.
    playbackSpeed = animationLength == 0 ? infinity : 1 / animationLength;
    hasHadEssentialValuesSet = true;
}

void UiDataStorageNodeAnimate::UnregisterAffectedNode(UiDataStorageNode& node) {
    const auto found = std::find(affectedNodeList.begin(), affectedNodeList.end(), &node);
    // Removes one entry only, so a node registered twice stays in once. A node already started is
    // still stopped through `startedAnimators`.
    if (found != affectedNodeList.end()) affectedNodeList.erase(found);
}

void UiDataStorageNodeAnimate::StopAnimators() {
    for (const Ref<UiDataStorageNode>& node : startedAnimators) {
        if (node) node->StopAnimator();
    }
    // Emptying the list makes a second call harmless: each start is matched by one stop.
    startedAnimators.clear();
}

void UiDataStorageNodeAnimate::ReachedEndOfPlayback() {
    // The state changes first, so handlers of the event below find the clock at rest, and
    // `stateHasChangedEvent` comes before it.
    SetAnimateState(State::End);
    reachedEndOfPlaybackEvent();
}

void UiDataStorageNodeAnimate::ReachedStartOfPlayback() {
    SetAnimateState(State::Start);
    reachedStartOfPlaybackEvent();
}

void UiDataStorageNodeAnimate::OnInitialise(const Ref<UiDataStorageNode>& original) {
    UiDataStorageNode::OnInitialise(original);
    if (!IsRegisteredForUpdate(UpdateType::Update)) RegisterForUpdate(UpdateType::Update);
}

void UiDataStorageNodeAnimate::OnShutdown() {
    if (IsRegisteredForUpdate(UpdateType::Update)) UnregisterForUpdate(UpdateType::Update);
    // Without this, nodes started in the last update would go on counting this one as running.
    StopAnimators();
    reachedEndOfPlaybackEvent.Clear();
    reachedStartOfPlaybackEvent.Clear();
    stateHasChangedEvent.Clear();
    UiDataStorageNode::OnShutdown();
}

UpdateState UiDataStorageNodeAnimate::OnUpdate() {
    if (!hasHadEssentialValuesSet) return UpdateState::Updating;
    // Ends the previous update's starts before making new ones, so a moving clock counts once per
    // registration however many frames it runs.
    StopAnimators();
    if (animateState == State::Forward || animateState == State::Backward) {
        // Works from a copy, so that nodes registered or removed later do not upset the pairing of
        // starts and stops.
        startedAnimators = affectedNodeList;
        for (const Ref<UiDataStorageNode>& node : startedAnimators) {
            if (node) node->StartAnimator();
        }
        // Comes after the starts, so in the frame that ends a run the nodes are still counted,
        // normally until the next update.
        Advance();
    }
    return UpdateState::Updating;
}

void UiDataStorageNodeAnimate::Advance() {
    const bool isForward = animateState == State::Forward;
    // An animation without length takes one whole run a frame, which keeps infinities out of the position.
    const float step = std::isinf(playbackSpeed) ? 1 : GetManager()->DeltaTime() * playbackSpeed * animationSpeedScale;
    // With length 2, a frame of 0.1 and scale 1, the step is 0.05, so a whole run takes 20 such
    // frames.
    normalizedPlaybackTime += isForward ? step : -step;
    if (isForward ? normalizedPlaybackTime < 1 : normalizedPlaybackTime > 0) return;

    // A looping run goes through neither of the two methods below: the state stays and no end
    // event fires.
    if (looping) {
        normalizedPlaybackTime = Repeat(normalizedPlaybackTime, 1);
    } else if (isForward) {
        ReachedEndOfPlayback();
    } else {
        ReachedStartOfPlayback();
    }
}

void UiDataStorageNodeAnimator::Describe(Reflect<UiDataStorageNodeAnimator>& type) {
    type.Field("triggerValue", &UiDataStorageNodeAnimator::triggerValue);
    type.Field("stringBoolValue", &UiDataStorageNodeAnimator::stringBoolValue);
    type.Field("stringFloatValue", &UiDataStorageNodeAnimator::stringFloatValue);
    type.Field("stringIntValue", &UiDataStorageNodeAnimator::stringIntValue);
    type.Field("animatorSpeedValue", &UiDataStorageNodeAnimator::animatorSpeedValue);
    type.Field("layerToCheckValue", &UiDataStorageNodeAnimator::layerToCheckValue);
}

}
