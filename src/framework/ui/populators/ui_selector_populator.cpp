/*
 * Gives the selector populators their shared parts: a short way to write the state list, and a
 * memory of the state shown last.
 */
#include "framework/ui/populators/ui_selector_populator.h"

#include "base/reflection.h"

namespace Zelvoran::Ui {

void UiSelectorPopulator::Describe(Reflect<UiSelectorPopulator>& type) { DescribeNode(type, "selectorData"); }

void UiSelectorPopulator::Dereference(const OrderedSet<Ref<GameObject>>&, const OrderedSet<Ref<Engine::Component>>&) {
    throw NotImplementedError();
}

TypeInfo::Shorthand UiSelectorPopulator::StatesBy(std::string field) {
    return [field](Json json) {
        Json* states = json.Find("stateList");
        // Content without a state list, or with one already in the long form, passes through
        // untouched.
        if (!states || !states->IsObject()) return json;
        Json list = Json::List();
        // With the field "value", {"on": 3} becomes [{"state": "on", "value": 3}].
        for (const auto& [name, value] : states->Members()) list.Add(Json::Object({{"state", name}, {field, value}}));
        *states = std::move(list);
        return json;
    };
}

bool UiSelectorPopulator::TakeChange() {
    const std::string state = data->CurrentStateString();
    // The new state is stored before the comparison, so a second call without a change gives
    // false.
    return std::exchange(previousState, state) != state;
}

void SelectorState::Describe(Reflect<SelectorState>& type) { type.Field("state", &SelectorState::state).Required(); }

}
