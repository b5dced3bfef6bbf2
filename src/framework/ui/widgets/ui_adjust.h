#pragma once

#include "engine/input/screen.h"
#include "framework/core/vantor_behaviour.h"
#include "framework/ui/widgets/anchor_info.h"

namespace Engine {
class AnimationClip;
class CanvasScaler;
class ClipPlayer;
class RectTransform;
}

namespace Zelvoran::Ui {
class UiAnimatePopulator;
}

/// Moves, resizes or re-clips elements for one kind of display and one screen orientation. Each adjuster returns its
/// element to the value it was authored with before it applies the entry that fits, so adjusting twice changes nothing.
namespace Zelvoran::Ui::UiAdjust {

using Engine::ScreenOrientation;

enum class UiAdjustDisplayType { None = 0, iPhoneX = 1 };
DESCRIBE_ENUM(UiAdjustDisplayType, None, iPhoneX)

class UiAdjustComponent : public VantorBehaviour {
public:
    virtual void AdjustUi(UiAdjustDisplayType adjustType, ScreenOrientation screenOrientation) = 0;
};

template <class T>
class UiAdjustGeneric : public UiAdjustComponent {
public:
    /// One case: on that display, in exactly that orientation, the delta is applied to the authored value.
    struct AdjustInfo {
        static void Describe(Reflect<AdjustInfo>& type);

        UiAdjustDisplayType adjustType = UiAdjustDisplayType::iPhoneX;
        ScreenOrientation screenOrientation = ScreenOrientation::Unknown;
        T adjustDelta{};
    };

    void OnWake() override {
        UiAdjustComponent::OnWake();
        CacheUiComponent();
        unadjustedValue = CurrentUiValue();
    }

    void AdjustUi(UiAdjustDisplayType adjustType, ScreenOrientation screenOrientation) override {
        SetUiValue(unadjustedValue);
        for (const AdjustInfo& entry : AdjustInfos()) {
            if (entry.adjustType == adjustType && entry.screenOrientation == screenOrientation) {
                ApplyAdjustDelta(entry.adjustDelta);
                return;
            }
        }
    }

    const T& UnadjustedValue() const { return unadjustedValue; }

protected:
    /// The entries, in the order in which they are tried.
    virtual std::vector<std::reference_wrapper<const AdjustInfo>> AdjustInfos() const = 0;
    virtual void CacheUiComponent() = 0;
    virtual T CurrentUiValue() const = 0;
    virtual void SetUiValue(T setValue) = 0;
    virtual void ApplyAdjustDelta(T deltaAdjust) = 0;

    /// The entries of a derived adjuster's own list.
    template <class TInfo>
    static std::vector<std::reference_wrapper<const AdjustInfo>> EntriesOf(const std::vector<TInfo>& infos) {
        return {infos.begin(), infos.end()};
    }

    T unadjustedValue{};
};

struct AdjustInfoFloat : UiAdjustGeneric<float>::AdjustInfo {
    static void Describe(Reflect<AdjustInfoFloat>&) {}
};
struct AdjustInfoVector3 : UiAdjustGeneric<Vector3>::AdjustInfo {
    static void Describe(Reflect<AdjustInfoVector3>&) {}
};
struct AdjustInfoAnchor : UiAdjustGeneric<AnchorInfo>::AdjustInfo {
    static void Describe(Reflect<AdjustInfoAnchor>&) {}
};
struct AdjustInfoAnimationClip : UiAdjustGeneric<Shared<Engine::AnimationClip>>::AdjustInfo {
    static void Describe(Reflect<AdjustInfoAnimationClip>&) {}
};

class UiAdjustFloat : public UiAdjustGeneric<float> {
public:
    static void Describe(Reflect<UiAdjustFloat>& type);

    std::vector<AdjustInfoFloat> adjustInfos;

protected:
    std::vector<std::reference_wrapper<const AdjustInfo>> AdjustInfos() const override {
        return EntriesOf(adjustInfos);
    }
};

class UiAdjustVector3 : public UiAdjustGeneric<Vector3> {
public:
    static void Describe(Reflect<UiAdjustVector3>& type);

    std::vector<AdjustInfoVector3> adjustInfos;

protected:
    std::vector<std::reference_wrapper<const AdjustInfo>> AdjustInfos() const override {
        return EntriesOf(adjustInfos);
    }
};

/// The anchored position; the delta's z is ignored.
class UiAdjustAnchoredPosition : public UiAdjustVector3 {
public:
    const TypeInfo* RequiredTransform() const override;

protected:
    void CacheUiComponent() override;
    Vector3 CurrentUiValue() const override;
    void SetUiValue(Vector3 setValue) override;
    void ApplyAdjustDelta(Vector3 deltaAdjust) override;

    Ref<Engine::RectTransform> cachedRectTransform;
};

class UiAdjustLocalPosition : public UiAdjustVector3 {
public:
    const TypeInfo* RequiredTransform() const override;

protected:
    void CacheUiComponent() override;
    Vector3 CurrentUiValue() const override;
    void SetUiValue(Vector3 setValue) override;
    void ApplyAdjustDelta(Vector3 deltaAdjust) override;

    Ref<Engine::RectTransform> cachedRectTransform;
};

/// The height part of the size delta; the width part is left as it is.
class UiAdjustRectHeight : public UiAdjustFloat {
public:
    const TypeInfo* RequiredTransform() const override;

protected:
    void CacheUiComponent() override;
    float CurrentUiValue() const override;
    void SetUiValue(float setValue) override;
    void ApplyAdjustDelta(float deltaAdjust) override;

    Ref<Engine::RectTransform> cachedRectTransform;
};

/// The canvas scaler's weight between width and height. The delta is the weight itself, not an addition.
class UiAdjustCanvasScalerWidthHeightMatch : public UiAdjustFloat {
protected:
    void CacheUiComponent() override;
    float CurrentUiValue() const override;
    void SetUiValue(float setValue) override;
    void ApplyAdjustDelta(float deltaAdjust) override;

    Ref<Engine::CanvasScaler> cachedCanvasScaler;
};

/// The rectangle's edges as offsets from its anchors.
class UiAdjustUiAnchor : public UiAdjustGeneric<AnchorInfo> {
public:
    static void Describe(Reflect<UiAdjustUiAnchor>& type);
    const TypeInfo* RequiredTransform() const override;

    std::vector<AdjustInfoAnchor> adjustInfos;

protected:
    std::vector<std::reference_wrapper<const AdjustInfo>> AdjustInfos() const override {
        return EntriesOf(adjustInfos);
    }
    void CacheUiComponent() override;
    AnchorInfo CurrentUiValue() const override;
    void SetUiValue(AnchorInfo setValue) override;
    void ApplyAdjustDelta(AnchorInfo deltaAdjust) override;

    Ref<Engine::RectTransform> cachedRectTransform;
};

/// Swaps the clip of the object's animation, and shows the new one at the time of the object's animate populator.
class UiAdjustAnimation : public UiAdjustGeneric<Shared<Engine::AnimationClip>> {
public:
    static void Describe(Reflect<UiAdjustAnimation>& type);

    std::vector<AdjustInfoAnimationClip> adjustInfos;

protected:
    std::vector<std::reference_wrapper<const AdjustInfo>> AdjustInfos() const override {
        return EntriesOf(adjustInfos);
    }
    void CacheUiComponent() override;
    Shared<Engine::AnimationClip> CurrentUiValue() const override;
    void SetUiValue(Shared<Engine::AnimationClip> setValue) override;
    void ApplyAdjustDelta(Shared<Engine::AnimationClip> deltaAdjust) override;

    Ref<Engine::ClipPlayer> animationComponent;
    Ref<UiAnimatePopulator> uiAnimatePopulator;
};

/// Applies the scene's adjusters when the scene starts and whenever the screen turns. Without a forced display type
/// it asks the device, which on this platform is never one that needs adjusting.
class UiAdjustSceneController : public VantorBehaviour {
public:
    static void Describe(Reflect<UiAdjustSceneController>& type);
    static bool DeviceIsIPhoneX();

    UiAdjustDisplayType forceAdjustType = UiAdjustDisplayType::None;

    void RefreshUiPositions();
    void AdjustUiPositions(UiAdjustDisplayType adjustType, ScreenOrientation screenOrientation);
    const std::vector<Ref<UiAdjustComponent>>& CachedUiAdjustComponents() const { return cachedUiAdjustComponents; }

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void CacheUiAdjustBehaviours();

    bool hasForcedScreenOrientation = false;
    ScreenOrientation lastRecordedScreenOrientation = ScreenOrientation::Unknown;
    std::vector<Ref<UiAdjustComponent>> cachedUiAdjustComponents;
};

}
