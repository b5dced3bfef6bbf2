#pragma once

#include <functional>

#include "base/reflection.h"
#include "framework/ui/binding/ui_data_storage_node.h"

namespace Zelvoran::Ui {

class UiDataStorageNodeAudioClip;

/// A node whose value is a named state; its populators show the matching variant of a view.
class UiDataStorageNodeSelector : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeSelector>& type);

    /// Raised whenever the state is set, changed or not.
    Event<> stateSetAction;
    /// The view has begun, and has finished, entering a state.
    Event<const std::string&> stateStartedAction;
    Event<const std::string&> stateCompleteAction;
    /// Around a whole change, whose states are joined by ",".
    Event<const std::string&> StateChangeHasStarted;
    Event<const std::string&> StateChangeHasEnded;

    /// Nodes that the selector's populators use, and that follow it when it is cloned.
    std::vector<Ref<UiDataStorageNode>> referenceList;

    virtual std::vector<std::string> StateStringList() const = 0;
    virtual std::string CurrentStateString() const = 0;
    virtual void SetCurrentStateString(const std::string& stateString) = 0;

    void StateSet() { stateSetAction(); }
    virtual void OnStateStarted(const std::string& stateString) { stateStartedAction(stateString); }
    virtual void OnStateComplete(const std::string& stateString) { stateCompleteAction(stateString); }
    virtual void OnStateChangeStarted(const std::string& stateString) { StateChangeHasStarted(stateString); }
    virtual void OnStateChangeEnded(const std::string& stateString) { StateChangeHasEnded(stateString); }

    void RemapReferences(const ReferenceMap& referenceMap) override;

protected:
    /// In the order of their values.
    static std::vector<std::string> NamesOf(const EnumInfo& enumeration);
    /// From the lowest bit up, joined by ",".
    static std::string FlagNamesOf(const EnumInfo& enumeration, uint32_t bits);
    void PlayAudio(UiDataStorageNodeAudioClip& clip);
};

/// Selects one member of an enumeration.
template <DescribedEnum Enumeration>
class UiDataStorageNodeSelectorEnumeration : public UiDataStorageNodeSelector {
public:
    static void Describe(Reflect<UiDataStorageNodeSelectorEnumeration>& type) {
        type.Field("state", &UiDataStorageNodeSelectorEnumeration::state);
    }

    Enumeration CurrentState() const { return state; }
    void SetCurrentState(Enumeration value) {
        if (std::exchange(state, value) != value) {
            const std::string stateString = cachedStateString = EnumName(value);
            OnStateChangeStarted(stateString);
            OnStateChangeEnded(stateString);
        }
        StateSet();
    }
    /// Throws `ArgumentError` for a name that is no member.
    Enumeration GetState(const std::string& stateString) const { return ParseEnum<Enumeration>(stateString); }

    std::vector<std::string> StateStringList() const override { return NamesOf(EnumInfoOf(state)); }
    std::string CurrentStateString() const override {
        if (cachedStateString.empty()) cachedStateString = EnumName(state);
        return cachedStateString;
    }
    void SetCurrentStateString(const std::string&) override {
        throw InvalidOperationError("Set the state with 'CurrentState'");
    }

private:
    Enumeration state{};
    mutable std::string cachedStateString;
};

/// Selects any number of an enumeration's flags.
template <DescribedEnum Enumeration>
class UiDataStorageNodeSelectorBitmaskEnumeration : public UiDataStorageNodeSelector {
public:
    static void Describe(Reflect<UiDataStorageNodeSelectorBitmaskEnumeration>& type) {
        type.Field("bitmask", &UiDataStorageNodeSelectorBitmaskEnumeration::bitmask);
    }

    /// These tell whether anything changed.
    bool SetState(Enumeration state) { return Change(BitsOf(bitmask) | BitsOf(state)); }
    bool UnsetState(Enumeration state) { return Change(BitsOf(bitmask) & ~BitsOf(state)); }
    bool SetState(Enumeration state, bool value) { return value ? SetState(state) : UnsetState(state); }
    void ClearState() { Store(0); }

    bool StateEmpty() const { return BitsOf(bitmask) == 0; }
    bool HasState(Enumeration state) const { return HasFlag(bitmask, state); }
    /// No flags for a name that is no member.
    Enumeration GetState(const std::string& stateString) const {
        return TryParseEnum<Enumeration>(stateString).value_or(Enumeration());
    }

    std::vector<std::string> StateStringList() const override { return NamesOf(EnumInfoOf(bitmask)); }
    std::string CurrentStateString() const override {
        if (!cachedStateString) cachedStateString = FlagNamesOf(EnumInfoOf(bitmask), BitsOf(bitmask));
        return *cachedStateString;
    }
    void SetCurrentStateString(const std::string&) override {
        throw InvalidOperationError("Set the state with 'AddState() or RemoveState()'");
    }

private:
    static uint32_t BitsOf(Enumeration state) { return static_cast<uint32_t>(state); }

    bool Change(uint32_t bits) {
        if (bits == BitsOf(bitmask)) return false;
        Store(bits);
        return true;
    }
    void Store(uint32_t bits) {
        bitmask = static_cast<Enumeration>(bits);
        cachedStateString.reset();
        StateSet();
    }

    Enumeration bitmask{};
    mutable std::optional<std::string> cachedStateString;
};

enum class SelectorAudioPhase { Started, Complete };
DESCRIBE_ENUM(SelectorAudioPhase, Started, Complete)

/// An enumeration selector whose transitions play sounds and run actions when they complete.
template <DescribedEnum Enumeration>
class UiDataStorageNodeSelectorAnimationEnumeration : public UiDataStorageNodeSelectorEnumeration<Enumeration> {
public:
    using CompleteAction = std::function<UiDataStorageNode::ActionState(Enumeration)>;

    struct BaseAudio {
        using Phase = SelectorAudioPhase;

        static void Describe(Reflect<BaseAudio>& type) {
            type.Field("phase", &BaseAudio::phase);
            type.Field("clip", &BaseAudio::clip).Required();
            type.Field("state", &BaseAudio::state);
        }

        Phase phase = Phase::Started;
        Shared<UiDataStorageNodeAudioClip> clip;
        Enumeration state{};
    };

    /// The action runs at every completion until it returns `Stop`.
    void AddStateCompleteAction(CompleteAction action) {
        completeActionList.push_back(MakeShared<CompleteAction>(std::move(action)));
    }

    void OnStateStarted(const std::string& stateString) override {
        UiDataStorageNodeSelector::OnStateStarted(stateString);
        TriggerAudio(SelectorAudioPhase::Started, this->GetState(stateString));
    }
    void OnStateComplete(const std::string& stateString) override {
        UiDataStorageNodeSelector::OnStateComplete(stateString);
        completeActionIterateList = completeActionList;
        const Enumeration completed = this->GetState(stateString);
        TriggerAudio(SelectorAudioPhase::Complete, completed);
        // By index, and each action held while it runs: an action may complete a state again, which refills the list.
        for (size_t i = 0; i < completeActionIterateList.size(); ++i) {
            const Shared<CompleteAction> action = completeActionIterateList[i];
            if ((*action)(completed) == UiDataStorageNode::ActionState::Stop) std::erase(completeActionList, action);
        }
    }
    void OnShutdown() override {
        completeActionList.clear();
        completeActionIterateList.clear();
        UiDataStorageNodeSelector::OnShutdown();
    }

protected:
    virtual std::vector<BaseAudio> BaseAudioTriggers() const { return {}; }

private:
    void TriggerAudio(SelectorAudioPhase phase, Enumeration entered) {
        for (const BaseAudio& audio : BaseAudioTriggers()) {
            if (audio.phase == phase && audio.state == entered) this->PlayAudio(*audio.clip);
        }
    }

    std::vector<Shared<CompleteAction>> completeActionList;
    /// The actions of the completion being run; those added meanwhile wait for the next one.
    std::vector<Shared<CompleteAction>> completeActionIterateList;
};

class UiDataStorageNodeSelectorDevice : public UiDataStorageNodeSelector {
public:
    std::vector<std::string> StateStringList() const override { return {"iOS", "Android", "Unknown"}; }
    std::string CurrentStateString() const override { return "Android"; }
    void SetCurrentStateString(const std::string&) override {}
};

/// Selects by any text. Setting it raises nothing.
class UiDataStorageNodeSelectorGeneric : public UiDataStorageNodeSelector {
public:
    std::vector<std::string> StateStringList() const override { return {}; }
    std::string CurrentStateString() const override { return currentStateString; }
    void SetCurrentStateString(const std::string& stateString) override { currentStateString = stateString; }

private:
    std::string currentStateString;
};

/// Selects by a number, written in decimal.
class UiDataStorageNodeSelectorIndex : public UiDataStorageNodeSelector {
public:
    static void Describe(Reflect<UiDataStorageNodeSelectorIndex>& type);

    /// "0" to "31".
    static std::vector<std::string> EditorIndexList();

    IntegerValue index;

    std::vector<std::string> StateStringList() const override { return EditorIndexList(); }
    std::string CurrentStateString() const override { return std::to_string(index.ValueOr(0)); }
    void SetCurrentStateString(const std::string& stateString) override;
};

enum class NotchState { None, IPhoneX };
DESCRIBE_ENUM(NotchState, None, IPhoneX)

/// Tells whether the screen has a notch.
class UiDataStorageNodeSelectorNotch : public UiDataStorageNodeSelectorEnumeration<NotchState> {
public:
    using State = NotchState;

    std::string CurrentStateString() const override;
    void SetCurrentStateString(const std::string& stateString) override;
};

enum class ScreenQuadrant { BottomLeft, TopLeft, TopRight, BottomRight };
DESCRIBE_ENUM(ScreenQuadrant, BottomLeft, TopLeft, TopRight, BottomRight)

class UiDataStorageNodeSelectorQuadrant : public UiDataStorageNodeSelectorEnumeration<ScreenQuadrant> {
public:
    using Quadrant = ScreenQuadrant;

    static Quadrant GetQuadrant(bool bottom, bool left);
};

enum class ToggleState { On, Off };
DESCRIBE_ENUM(ToggleState, On, Off)

/// On or off; on unless authored otherwise.
class UiDataStorageNodeSelectorToggle : public UiDataStorageNodeSelectorEnumeration<ToggleState> {
public:
    using State = ToggleState;

    bool CurrentBooleanState() const { return CurrentState() == State::On; }
    void SetCurrentBooleanState(bool on) { SetCurrentState(on ? State::On : State::Off); }
};

enum class EnableState { Default, Enabled, Disabled };
DESCRIBE_ENUM(EnableState, Default, Enabled, Disabled)

/// Shows or hides an element. The state follows what game code writes to `enabledSelf`, not its authored value.
class UiDataStorageNodeEnable : public UiDataStorageNodeSelectorEnumeration<EnableState> {
public:
    static void Describe(Reflect<UiDataStorageNodeEnable>& type);

    using State = EnableState;

    BooleanValue enabledSelf;

    void OnInitialise(const Ref<UiDataStorageNode>& original) override;
    void OnShutdown() override;

private:
    void OnValueSet(bool enabled) { SetCurrentState(enabled ? State::Enabled : State::Disabled); }
    void OnValueChanged(bool, bool enabled) { OnValueSet(enabled); }
    void OnValueUnset() { SetCurrentState(State::Default); }
};

enum class ResizeState { Contracted, Uncontracted };
DESCRIBE_ENUM(ResizeState, Contracted, Uncontracted)

/// A layout element that folds away and opens again.
class UiDataStorageNodeResizableLayoutElement : public UiDataStorageNodeSelectorEnumeration<ResizeState> {
public:
    static void Describe(Reflect<UiDataStorageNodeResizableLayoutElement>& type);

    using State = ResizeState;

    /// With whether it is now expanded.
    Event<bool> ElementHasResized;
    BooleanValue expanded;

    void OnResizing() { SetCurrentState(State::Uncontracted); }
    void OnResized(bool isExpanded);
};

}
