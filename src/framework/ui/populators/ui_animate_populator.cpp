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

void UiAnimatePopulator::Refresh() {
    const bool allowed = allowDisableGameObjectState.Value();
    if (std::exchange(allowDisableGameObjectOnState, allowed) != allowed) UpdateGameObjectActiveStateFromData();
}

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

void UiAnimatePopulator::Shutdown() {
    data->stateHasChangedEvent.Remove(this, &UiAnimatePopulator::StateHasChangedListener);
}

void UiAnimatePopulator::DataUpdate() { data->SetAnimationTimeValues(TotalAnimationTime()); }

void UiAnimatePopulator::UpdateGameObjectActiveStateFromData() {
    if (allowDisableGameObjectOnState) GetGameObject().SetActive(data->AnimateState() != disableGameObjectState);
}

void UiAnimatePopulatorSingleClip::Describe(Reflect<UiAnimatePopulatorSingleClip>& type) {
    type.Field("cachedAnimation", &UiAnimatePopulatorSingleClip::cachedAnimation);
}

void UiAnimatePopulatorSingleClip::AddClip(const Shared<Engine::AnimationClip>& clip, const std::string& name) {
    cachedAnimation->AddClip(clip, name);
}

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

void UiAnimatePopulatorSingleClip::OnEnable() {
    skipAnimationUpdate = false;
    UiAnimatePopulator::OnEnable();
    if (WasSetup()) UpdateGameObjectActiveStateFromData();
}

bool UiAnimatePopulatorSingleClip::CanAnimate() const { return cachedAnimation && cachedAnimation->Clip(); }

float UiAnimatePopulatorSingleClip::TotalAnimationTime() const { return cachedAnimation->Clip()->Length(); }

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
    skipAnimationUpdate |= data->AnimateState() == State::Start || data->AnimateState() == State::End;
}

void UiAnimatePopulatorSingleClip::StateHasChangedListener(bool inconsequential) {
    UiAnimatePopulator::StateHasChangedListener(inconsequential);
    skipAnimationUpdate = false;
}

namespace {

/// Animates one number along a curve, whose last key gives the length.
class UiAnimatePopulatorCurve : public UiAnimatePopulator {
public:
    static void Describe(Reflect<UiAnimatePopulatorCurve>& type) {
        type.Field("curve", &UiAnimatePopulatorCurve::curve).Expected();
    }

    float TotalAnimationTime() const override { return curve.EndTime(); }
    float CurrentCurveValue() const { return curve.Evaluate(NormalizedPlaybackTime() * TotalAnimationTime()); }

protected:
    bool CanAnimate() const override { return !curve.IsEmpty(); }

private:
    Curve curve;
};

class UiAnimatePopulatorAlpha : public UiAnimatePopulatorCurve {
public:
    static void Describe(Reflect<UiAnimatePopulatorAlpha>& type) {
        type.Field("canvasRenderer", &UiAnimatePopulatorAlpha::graphic);
        type.Field("canvasGroup", &UiAnimatePopulatorAlpha::canvasGroup);
    }

    void OnAfterLoad() override {
        if (!graphic && !canvasGroup) canvasGroup = GetComponent<Engine::CanvasGroup>();
        if (!graphic && !canvasGroup) graphic = GetComponent<Engine::Graphic>();
    }

private:
    void RefreshAnimate() override {
        if (graphic) graphic->GetCanvasRenderer().SetAlpha(CurrentCurveValue());
        if (canvasGroup) canvasGroup->SetAlpha(CurrentCurveValue());
    }

    Ref<Engine::Graphic> graphic;
    Ref<Engine::CanvasGroup> canvasGroup;
};

/// From nothing at 0 to the authored size at 1.
class UiAnimatePopulatorScale : public UiAnimatePopulatorCurve {
    void Initialise() override {
        UiAnimatePopulator::Initialise();
        initialScale = GetTransform().LocalScale();
    }
    void RefreshAnimate() override { GetTransform().SetLocalScale(initialScale * Clamp01(CurrentCurveValue())); }

    Vector3 initialScale;
};

/// Works on a copy of the graphic's material.
class UiAnimatePopulatorShaderFloatProperty : public UiAnimatePopulatorCurve {
public:
    using Self = UiAnimatePopulatorShaderFloatProperty;
    static void Describe(Reflect<Self>& type) {
        type.Field("maskableGraphic", &Self::maskableGraphic);
        type.Field("shaderPropertyName", &Self::shaderPropertyName).Required();
    }

    void OnAfterLoad() override { DefaultToOwn(maskableGraphic); }
    void OnWake() override {
        UiPopulator::OnWake();
        if (maskableGraphic)
            maskableGraphic->SetMaterial(material = Engine::Instantiate(*maskableGraphic->GetMaterial()));
    }
    void OnDestroy() override {
        Engine::Destroy(material);
        UiPopulator::OnDestroy();
    }

private:
    void RefreshAnimate() override { material->SetFloat(shaderPropertyName, CurrentCurveValue()); }

    Ref<Engine::Graphic> maskableGraphic;
    std::string shaderPropertyName;
    Shared<Engine::Material> material;
};

class Ui3dAnimatePopulatorShaderFloatProperty : public UiAnimatePopulatorCurve {
public:
    using Self = Ui3dAnimatePopulatorShaderFloatProperty;
    static void Describe(Reflect<Self>& type) {
        type.Field("meshRenderer", &Self::meshRenderer);
        type.Field("shaderPropertyName", &Self::shaderPropertyName).Required();
    }

    void OnAfterLoad() override { DefaultToOwn(meshRenderer); }

private:
    bool CanAnimate() const override { return meshRenderer && UiAnimatePopulatorCurve::CanAnimate(); }
    void RefreshAnimate() override {
        if (meshRenderer) meshRenderer->GetMaterial()->SetFloat(shaderPropertyName, CurrentCurveValue());
    }

    Ref<Engine::MeshRenderer> meshRenderer;
    std::string shaderPropertyName;
};

/// Passes every assignment of the node's values on to an animator, and reports each time a state reaches its end.
class UiAnimatorPopulator : public UiComponentPopulator<UiDataStorageNodeAnimator, Engine::Animator> {
public:
    static void Describe(Reflect<UiAnimatorPopulator>& type) { DescribeParts(type, "animatorData", "animator"); }

    void Refresh() override {
        const bool isAtEnd = target->NormalisedTime(layerToCheckValue.Value()) >= 1;
        if (!std::exchange(stateReachedEnd, isAtEnd) && isAtEnd) data->StateComplete();
    }

private:
    template <class T>
    using Pair = StringPair<T>;

    /// A value that the node holds at the set-up is applied at once, and stays the fallback.
    template <class T, class Handler>
    void Follow(ElementValue<T>& element, DataValue<T>& value, T fallback, Handler handler) {
        element = {value, value.Assigned() ? value.Value() : std::move(fallback)};
        if (value.Assigned()) (this->*handler)(element.Value(), element.Value());
    }

    void Initialise() override {
        target->SetKeepsStateWhileDisabled(true);
        Follow(triggerValue, data->triggerValue, {}, &UiAnimatorPopulator::TriggerValue_OnDataValueAssigned);
        Follow(stringBoolValue, data->stringBoolValue, {}, &UiAnimatorPopulator::StringBoolValue_OnDataValueAssigned);
        Follow(stringFloatValue, data->stringFloatValue, {},
               &UiAnimatorPopulator::StringFloatValue_onDataValueAssigned);
        Follow(stringIntValue, data->stringIntValue, {}, &UiAnimatorPopulator::StringIntValue_onDataValueAssigned);
        Follow(animatorSpeedValue, data->animatorSpeedValue, 1.0f,
               &UiAnimatorPopulator::AnimatorSpeedValue_OnDataValueAssigned);
        layerToCheckValue = {data->layerToCheckValue, 0};
        data->triggerValue.onAssigned.Add(this, &UiAnimatorPopulator::TriggerValue_OnDataValueAssigned);
        data->stringBoolValue.onAssigned.Add(this, &UiAnimatorPopulator::StringBoolValue_OnDataValueAssigned);
        data->animatorSpeedValue.onAssigned.Add(this, &UiAnimatorPopulator::AnimatorSpeedValue_OnDataValueAssigned);
        data->stringFloatValue.onAssigned.Add(this, &UiAnimatorPopulator::StringFloatValue_onDataValueAssigned);
        data->stringIntValue.onAssigned.Add(this, &UiAnimatorPopulator::StringIntValue_onDataValueAssigned);
    }

    // Each is heard on every assignment, also of the value the node already held, so a trigger fires every time.
    void TriggerValue_OnDataValueAssigned(const std::string&, const std::string&) {
        target->SetTrigger(triggerValue.Value());
    }
    void StringBoolValue_OnDataValueAssigned(const Pair<bool>&, const Pair<bool>&) {
        target->SetBool(stringBoolValue.Value().Key, stringBoolValue.Value().Value);
    }
    void StringFloatValue_onDataValueAssigned(const Pair<float>&, const Pair<float>&) {
        target->SetFloat(stringFloatValue.Value().Key, stringFloatValue.Value().Value);
    }
    void StringIntValue_onDataValueAssigned(const Pair<int>&, const Pair<int>&) {
        target->SetInteger(stringIntValue.Value().Key, stringIntValue.Value().Value);
    }
    void AnimatorSpeedValue_OnDataValueAssigned(const float&, const float&) {
        target->SetSpeed(animatorSpeedValue.Value());
    }

    ElementValue<std::string> triggerValue;
    ElementValue<Pair<bool>> stringBoolValue;
    ElementValue<Pair<float>> stringFloatValue;
    ElementValue<Pair<int>> stringIntValue;
    ElementValue<float> animatorSpeedValue;
    ElementValue<int> layerToCheckValue;
    bool stateReachedEnd = false;
};

REGISTER_TYPE(UiAnimatePopulatorAlpha);
REGISTER_TYPE(UiAnimatePopulatorScale);
REGISTER_TYPE(UiAnimatePopulatorShaderFloatProperty);
REGISTER_TYPE(Ui3dAnimatePopulatorShaderFloatProperty);
REGISTER_TYPE(UiAnimatePopulatorSingleClip);
REGISTER_TYPE(UiAnimatorPopulator);

}
}
