#pragma once

#include <algorithm>

#include "framework/ui/binding/nodes/selector_nodes.h"
#include "framework/ui/populators/ui_populator.h"

namespace Zelvoran::Ui {

/// The base of the populators that show a selector's state.
class UiSelectorPopulator : public UiPopulatorOf<UiDataStorageNodeSelector> {
public:
    static void Describe(Reflect<UiSelectorPopulator>& type);

    /// Forgets objects that are about to be destroyed; `componentSet` holds the components on them. Throws
    /// `NotImplementedError` for a kind that cannot.
    virtual void Dereference(const OrderedSet<Ref<GameObject>>& objectSet,
                             const OrderedSet<Ref<Engine::Component>>& componentSet);

protected:
    /// Lets content write "stateList" as an object from each state's name to the value of one field.
    static TypeInfo::Shorthand StatesBy(std::string field);

    /// Whether the state differs from that at the last call. True the first time.
    bool TakeChange();

    /// Nothing until the first change has been taken.
    std::optional<std::string> previousState;
};

/// What an entry of every kind has.
struct SelectorState {
    static void Describe(Reflect<SelectorState>& type);

    std::string state;
};

/// A selector populator with an authored entry for each state.
template <class TState>
class UiSelectorPopulatorOf : public UiSelectorPopulator {
protected:
    template <class Kind>
    static void DescribeStates(Reflect<Kind>& type, const char* mainField) {
        type.Field("stateList", &UiSelectorPopulatorOf::stateList).Expected();
        type.Shorthand(StatesBy(mainField));
    }
    /// Content that leaves the list out leaves it empty.
    bool Setup() override { return !stateList.empty() && UiSelectorPopulator::Setup(); }

    /// The first entry named like the whole state; null when there is none.
    TState* CurrentEntry() {
        const auto found = std::ranges::find(stateList, data->CurrentStateString(), &TState::state);
        return found == stateList.end() ? nullptr : &*found;
    }

    std::vector<TState> stateList;
};

}
