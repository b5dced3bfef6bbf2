/*
 * Shows an object at the point of an animation that its node dictates, so that the node keeps the
 * time and the populator merely poses. At set-up, on enabling and at each update, the base hands
 * the node the length of the animation and then has the derived kind draw the present moment. The
 * node's event for a changed state can also switch the whole object on or off. The single-clip
 * kind samples its clip by hand and stops doing so once the node rests at the start or the end.
 * The animator populator works differently: it hooks handlers to the node's values.
 */
#include "framework/ui/populators/ui_animate_populator.h"

#include "base/curve.h"
#include "base/reflection.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace Zelvoran::Ui {

void UiAnimatePopulator::Describe(Reflect<UiAnimatePopulator>& type) {
    DescribeNode(type, "animationData");
    type.Field("allowDisableGameObjectOnState", &UiAnimatePopulator::allowDisableGameObjectOnState);
    type.Field("disableGameObjectState", &UiAnimatePopulator::disableGameObjectState);
}

// The field first serves as the fallback of the node's value and from then on mirrors it, so a
// difference between the two means that the permission has just changed.
void UiAnimatePopulator::Refresh() {
    const bool allowed = allowDisableGameObjectState.Value();
    if (std::exchange(allowDisableGameObjectOnState, allowed) != allowed) UpdateGameObjectActiveStateFromData();
}

// Poses the object at once, so that it does not show a stale pose until its next update. Before
// set-up there is no node to ask, and Setup does the same two steps itself.
void UiAnimatePopulator::OnEnable() {
    UiPopulator::OnEnable();
    if (!WasSetup()) return;
    DataUpdate();
    RefreshAnimate();
}

UpdateState UiAnimatePopulator::OnUpdate() {
    const UpdateState state = UiPopulator::OnUpdate();
    DataUpdate();
    RefreshAnimate();
    return state;
}

// Driven by the node's event and not by OnUpdate, which an inactive object may not get, so an
// object that was switched off here can be switched on again.
void UiAnimatePopulator::StateHasChangedListener(bool inconsequential) {
    if (!inconsequential) UpdateGameObjectActiveStateFromData();
}

bool UiAnimatePopulator::Setup() {
    // What the kind animates with is tested first, or the first refresh would find it missing.
    if (!CanAnimate() || !UiPopulatorOf::Setup()) return false;
    DataUpdate();
    RefreshAnimate();
    return true;
}

void UiAnimatePopulator::Initialise() {
    allowDisableGameObjectState = {data->allowDisableGameObjectState, allowDisableGameObjectOnState};
    data->stateHasChangedEvent.Add(this, &UiAnimatePopulator::StateHasChangedListener);
}

// Has to name the same object and method that Initialise added, so that the node keeps no listener
// to a populator that has been shut down.
void UiAnimatePopulator::Shutdown() {
    data->stateHasChangedEvent.Remove(this, &UiAnimatePopulator::StateHasChangedListener);
}

void UiAnimatePopulator::DataUpdate() { data->SetAnimationTimeValues(TotalAnimationTime()); }

// Without the permission the object's activity is left as it is, neither switched on nor off.
void UiAnimatePopulator::UpdateGameObjectActiveStateFromData() {
    if (allowDisableGameObjectOnState) GetGameObject().SetActive(data->AnimateState() != disableGameObjectState);
}

void UiAnimatePopulatorSingleClip::Describe(Reflect<UiAnimatePopulatorSingleClip>& type) {
    type.Field("cachedAnimation", &UiAnimatePopulatorSingleClip::cachedAnimation);
}

void UiAnimatePopulatorSingleClip::AddClip(const Shared<Engine::AnimationClip>& clip, const std::string& name) {
    cachedAnimation->AddClip(clip, name);
}

// The node gets the new clip's length before the pose is taken. The clip is looked up by its name
// when it is sampled, so it should have been added under that name.
void UiAnimatePopulatorSingleClip::SetClip(const Shared<Engine::AnimationClip>& clip) {
    cachedAnimation->SetClip(clip);
    // A clip changed at rest is shown too.
    skipAnimationUpdate = false;
    DataUpdate();
    RefreshAnimate();
}

const std::string& UiAnimatePopulatorSingleClip::ClipName() const { return cachedAnimation->Clip()->Name(); }

void UiAnimatePopulatorSingleClip::OnAfterLoad() {
    DefaultToOwn(cachedAnimation);
    if (!CanAnimate()) NoteGap("needs a default clip");
}

// The flag is cleared before the base's call, because that call already samples. The object's
// activity is settled last: if the node is in the state that disables the object, enabling it is
// undone here.
void UiAnimatePopulatorSingleClip::OnEnable() {
    skipAnimationUpdate = false;
    UiAnimatePopulator::OnEnable();
    if (WasSetup()) UpdateGameObjectActiveStateFromData();
}

// ClipName and TotalAnimationTime use the clip without a test and depend on this having held at
// set-up.
bool UiAnimatePopulatorSingleClip::CanAnimate() const { return cachedAnimation && cachedAnimation->Clip(); }

float UiAnimatePopulatorSingleClip::TotalAnimationTime() const { return cachedAnimation->Clip()->Length(); }

// Sets the clip to the node's time and samples it once. A player running on its own clock would
// compete with that, so it is stopped first.
void UiAnimatePopulatorSingleClip::RefreshAnimate() {
    if (cachedAnimation->IsPlaying()) cachedAnimation->Stop();
    if (!skipAnimationUpdate) {
        Engine::ClipState& state = cachedAnimation->State(ClipName());
        state.enabled = true;
        state.normalisedTime = NormalizedPlaybackTime();
        state.weight = 1;
        cachedAnimation->Sample();
        // Or it would be blended into the next clip's samples.
        state.enabled = false;
    }
    using State = UiDataStorageNodeAnimate::State;
    // Set after the sampling, so the refresh that finds the node at rest still draws the final
    // pose and only later ones are skipped. It stays set until a new clip, an enabling or a change
    // of state clears it.
    skipAnimationUpdate |= data->AnimateState() == State::Start || data->AnimateState() == State::End;
}

// The flag is cleared for inconsequential changes too: they do not touch the object's activity,
// but the pose may have to be drawn again.
void UiAnimatePopulatorSingleClip::StateHasChangedListener(bool inconsequential) {
    UiAnimatePopulator::StateHasChangedListener(inconsequential);
    skipAnimationUpdate = false;
}

void UiAnimatePopulatorShaderFloatProperty::OnWake() {
    UiPopulator::OnWake();
    // Gives the graphic a material of its own, so that a property animated here does not show on
    // other graphics that share the original.
    if (maskableGraphic) maskableGraphic->SetMaterial(material = Engine::Instantiate(*maskableGraphic->GetMaterial()));
}

void UiAnimatorPopulator::Initialise() {
    // The handlers pass values on when they are assigned, so what they have set in the animator
    // must outlast a time of being disabled.
    target->SetKeepsStateWhileDisabled(true);
    Follow(triggerValue, data->triggerValue, {}, &UiAnimatorPopulator::TriggerValue_OnDataValueAssigned);
    Follow(stringBoolValue, data->stringBoolValue, {}, &UiAnimatorPopulator::StringBoolValue_OnDataValueAssigned);
    Follow(stringFloatValue, data->stringFloatValue, {}, &UiAnimatorPopulator::StringFloatValue_onDataValueAssigned);
    Follow(stringIntValue, data->stringIntValue, {}, &UiAnimatorPopulator::StringIntValue_onDataValueAssigned);
    Follow(animatorSpeedValue, data->animatorSpeedValue, 1.0f,
           &UiAnimatorPopulator::AnimatorSpeedValue_OnDataValueAssigned);
    // Has no handler of its own, unlike the values above; the layer is 0 while the node gives
    // none.
    layerToCheckValue = {data->layerToCheckValue, 0};
    data->triggerValue.onAssigned.Add(this, &UiAnimatorPopulator::TriggerValue_OnDataValueAssigned);
    data->stringBoolValue.onAssigned.Add(this, &UiAnimatorPopulator::StringBoolValue_OnDataValueAssigned);
    data->animatorSpeedValue.onAssigned.Add(this, &UiAnimatorPopulator::AnimatorSpeedValue_OnDataValueAssigned);
    data->stringFloatValue.onAssigned.Add(this, &UiAnimatorPopulator::StringFloatValue_onDataValueAssigned);
    data->stringIntValue.onAssigned.Add(this, &UiAnimatorPopulator::StringIntValue_onDataValueAssigned);
}

REGISTER_TYPE(UiAnimatePopulatorAlpha);
REGISTER_TYPE(UiAnimatePopulatorScale);
REGISTER_TYPE(UiAnimatePopulatorShaderFloatProperty);
REGISTER_TYPE(Ui3dAnimatePopulatorShaderFloatProperty);
REGISTER_TYPE(UiAnimatePopulatorSingleClip);
REGISTER_TYPE(UiAnimatorPopulator);
}
