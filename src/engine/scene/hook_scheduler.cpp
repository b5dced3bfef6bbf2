/*
 * Puts newly enabled components in a queue until `RunStarts` gives each its start hook and enters
 * it in the lists that its type's traits select. `Run` walks one list, then drops what is gone or
 * disabled. A component enabled again after its start skips the queue.
 */
#include "engine/scene/hook_scheduler.h"

#include <bit>

#include "engine/scene/logger.h"

namespace Engine {
namespace {

constexpr std::array hookMethods = {&Component::OnFixedStep, &Component::OnFrame, &Component::OnLateFrame};

}

void HookScheduler::OnEnabled(Component& component) {
    if (component.hasStarted) {
        List(component);
    } else {
        unstarted.emplace_back(component);
    }
}

void HookScheduler::RunStarts() {
    // By index: a start hook may make components, which start in this pass too.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        // One disabled before its start stays unmarked, so enabling it queues it again; one queued
        // twice starts once.
        if (!component || !component->isRunning || std::exchange(component->hasStarted, true)) continue;
        List(*component);
        Guard("OnStart", [&] {
            component->OnStart();
            component->StartRoutine(component->StartSteps());
        });
    }
    unstarted.clear();
}

void HookScheduler::Run(Component::Hook hook) {
    const int index = std::countr_zero<uint32_t>(hook);
    std::vector<Ref<Component>>& list = lists[index];
    // The count is fixed first, so a component listed by a hook waits for the next run.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->isRunning) Guard("Frame hook", [&] { (component->*hookMethods[index])(); });
    }
    std::erase_if(list, [&](const Ref<Component>& component) {
        // Without this, `List` would take the component for listed when it is enabled again.
        if (component && !component->isRunning) component->listedHooks &= ~hook;
        return !component || !component->isRunning;
    });
}

void HookScheduler::List(Component& component) {
    // Traits 0b101 with listed hooks 0b001 leave 0b100, so only the third list grows.
    const uint32_t missing = component.GetType().Traits() & ~component.listedHooks;
    for (size_t index = 0; index < lists.size(); ++index) {
        if (missing & 1u << index) lists[index].emplace_back(component);
    }
    component.listedHooks |= missing;
}

}
