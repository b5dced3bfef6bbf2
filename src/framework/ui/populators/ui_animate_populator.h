#pragma once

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

}
