#pragma once

#include "framework/ui/populators/ui_selector_populator.h"

namespace Zelvoran::Ui {

struct EnableEntry : SelectorState {
    static void Describe(Reflect<EnableEntry>& type);

    std::vector<Ref<GameObject>> enableList;
};

/// Shows the objects of the current states, which may be several joined by ",", and hides all the others.
class UiSelectorPopulatorEnable : public UiSelectorPopulatorOf<EnableEntry> {
public:
    using State = EnableEntry;

    static void Describe(Reflect<UiSelectorPopulatorEnable>& type);

    void Refresh() override;
    /// Each list keeps the first place of each object that stays.
    void Dereference(const OrderedSet<Ref<GameObject>>& objectSet,
                     const OrderedSet<Ref<Engine::Component>>& componentSet) override;
    /// By identity, in every state's list.
    void ReplaceAllInstancesOfGameObjectWith(const Ref<GameObject>& replaceObject, const Ref<GameObject>& withObject);

    const std::vector<EnableEntry>& StateList() const { return stateList; }

private:
    bool invert = false;
};

}
