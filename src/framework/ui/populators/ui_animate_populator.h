#pragma once

#include "base/curve.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "framework/ui/binding/nodes/animate_nodes.h"
#include "framework/ui/populators/ui_populator.h"

namespace Engine {
class AnimationClip;
class ClipPlayer;
}

namespace Zelvoran::Ui {

/// The view of an animate node: it gives the node its length, and shows the animation at the node's time. It can also
/// hide its object whenever the node changes into one state.
class UiAnimatePopulator : public UiPopulatorOf<UiDataStorageNodeAnimate> {
public:
    static void Describe(Reflect<UiAnimatePopulator>& type);

    const Shared<UiDataStorageNodeAnimate>& AnimationDataStorageNode() const { return data; }
    /// In seconds.
    virtual float TotalAnimationTime() const = 0;
    float NormalizedPlaybackTime() const { return data->NormalizedPlaybackTime(); }
    /// Tells the node the length, which sets its speed.
    void DataUpdate();

    void Refresh() override;
    void OnEnable() override;
    UpdateState OnUpdate() override;

protected:
    /// Whether the kind has all that it animates with.
    virtual bool CanAnimate() const = 0;
    virtual void RefreshAnimate() = 0;
    virtual void StateHasChangedListener(bool inconsequential);

    bool Setup() override;
    void Initialise() override;
    void Shutdown() override;
    void UpdateGameObjectActiveStateFromData();

private:
    bool allowDisableGameObjectOnState = false;
    UiDataStorageNodeAnimate::State disableGameObjectState = UiDataStorageNodeAnimate::State::Start;
    ElementValue<bool> allowDisableGameObjectState;
};

/// Samples a player's default clip, which is never played. At rest it is sampled once and then left alone.
class UiAnimatePopulatorSingleClip : public UiAnimatePopulator {
public:
    static void Describe(Reflect<UiAnimatePopulatorSingleClip>& type);

    void AddClip(const Shared<Engine::AnimationClip>& clip, const std::string& name);
    void SetClip(const Shared<Engine::AnimationClip>& clip);
    const std::string& ClipName() const;
    /// The default clip's.
    float TotalAnimationTime() const override;

    void OnAfterLoad() override;
    void OnEnable() override;

private:
    bool CanAnimate() const override;
    void RefreshAnimate() override;
    void StateHasChangedListener(bool inconsequential) override;

    Ref<Engine::ClipPlayer> cachedAnimation;
    bool skipAnimationUpdate = false;
};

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
    void OnWake() override;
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

    void Initialise() override;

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

}
