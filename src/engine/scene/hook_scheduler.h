#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// Runs start and frame hooks, in the order in which components were enabled. The runtime's own.
class HookScheduler {
public:
    void OnEnabled(Component& component);
    void RunStarts();
    void Run(Component::Hook hook);

private:
    void List(Component& component);

    std::vector<Ref<Component>> unstarted;
    /// One for each hook. Disabled components drop out at the end of a run.
    std::array<std::vector<Ref<Component>>, 3> lists;
};

}
