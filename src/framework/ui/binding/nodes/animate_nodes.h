#pragma once

#include "framework/ui/binding/ui_data_storage_node.h"

namespace Zelvoran::Ui {

class UiDataStorageNodeAudioClip;

/// The clock of a transition: a position from 0 to 1 that moves on the UI clock, once it has been given a length.
class UiDataStorageNodeAnimate : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeAnimate>& type);

    enum class State { Start, Forward, End, Backward };

    Event<> reachedEndOfPlaybackEvent;
    Event<> reachedStartOfPlaybackEvent;
    /// With true for `End` to `Forward` and for `Start` to `Backward`.
    Event<bool> stateHasChangedEvent;

    BooleanValue allowDisableGameObjectState;

    State AnimateState() const { return animateState; }
    void SetAnimateState(State value);
    float NormalizedPlaybackTime() const;
    void SetNormalizedPlaybackTime(float value) { normalizedPlaybackTime = value; }
    float AnimationLength() const { return exteriorSetAnimationLength; }
    void SetAnimationTimeValues(float animationLength);
    float AnimationTimeScale() const { return animationSpeedScale; }
    void SetAnimationTimeScale(float scale) { animationSpeedScale = scale; }

    /// An affected node counts this one among its running animators while it moves.
    void RegisterAffectedNode(UiDataStorageNode& node) { affectedNodeList.push_back(node); }
    void UnregisterAffectedNode(UiDataStorageNode& node);
    void StopAnimators();
    void ReachedEndOfPlayback();
    void ReachedStartOfPlayback();

    bool InitialisesFirst() const override { return true; }
    void OnInitialise(const Ref<UiDataStorageNode>& original) override;
    void OnShutdown() override;
    UpdateState OnUpdate() override;

protected:
    float playbackSpeed = 0;

private:
    void Advance();

    Shared<UiDataStorageNodeAudioClip> forwardAudio;
    Shared<UiDataStorageNodeAudioClip> backwardAudio;
    bool looping = false;
    float animationSpeedScale = 1;

    bool hasHadEssentialValuesSet = false;
    float normalizedPlaybackTime = 0;
    float exteriorSetAnimationLength = 0;
    State animateState = State::Start;
    State previousState = State::Start;
    std::vector<Ref<UiDataStorageNode>> affectedNodeList;
    /// The nodes that count this one now; those that registered since are not among them.
    std::vector<Ref<UiDataStorageNode>> startedAnimators;
};
DESCRIBE_ENUM(UiDataStorageNodeAnimate::State, Start, Forward, End, Backward)

/// The parameters of an engine animator.
class UiDataStorageNodeAnimator : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeAnimator>& type);

    StringValue triggerValue;
    StringBoolPairValue stringBoolValue;
    StringFloatPairValue stringFloatValue;
    StringIntPairValue stringIntValue;
    FloatValue animatorSpeedValue;
    /// The layer whose state `stateComplete` reports on.
    IntegerValue layerToCheckValue;
    Event<> stateComplete;

    void StateComplete() { stateComplete(); }
};

}
