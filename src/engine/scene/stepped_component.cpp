#include "engine/scene/stepped_component.h"

#include <map>

#include "engine/scene/logger.h"
#include "engine/scene/runtime.h"

namespace Engine {

/// The components with work in each phase, in the order in which they asked for steps.
class PhaseStepper : public Tracked {
public:
    void Add(SteppedComponent& component) {
        const auto [entry, isNew] = lists.try_emplace(component.phase);
        auto& list = entry->second;
        if (isNew) Runtime::Current().Phase(component.phase).Add(this, [&list] { Step(list); });
        list.push_back(component);
    }

private:
    using List = std::vector<Ref<SteppedComponent>>;

    static void Step(List& list) {
        // By index: a step may add to the list, and the newcomers get theirs in this frame.
        size_t kept = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            SteppedComponent* component = list[i].Get();
            if (!component) continue;
            if (!component->wantsSteps || !component->IsActiveAndEnabled()) {
                component->isListed = false;
                continue;
            }
            if (kept != i) list[kept] = std::move(list[i]);
            ++kept;
            Guard("Step", [component] { component->Step(); });
        }
        list.resize(kept);
    }

    std::map<FramePhase, List> lists;
};

void SteppedComponent::StartStepping() {
    wantsSteps = true;
    if (!std::exchange(isListed, true)) Slot<PhaseStepper>().Add(*this);
}

}
