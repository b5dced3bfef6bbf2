/*
 * Steps a character through a chain of actions and keeps the counters that graphs read and change.
 * LoadGraph swaps in a new chain and its entry, and Update then begins, updates or ends the
 * current step and follows its connection. Any step may call LoadGraph on this same object while
 * it runs, so chain and currentAction can change in the middle of Update.
 */
#include "game/world/actions/runtime_action_graph.h"

#include "game/world/actions/action_data_graph.h"
#include "game/world/buildings/activity.h"
#include "game/world/buildings/building.h"

namespace Game {
namespace {

struct SharedCounters {
    Counters counters;
};

}

void RuntimeActionGraph::LoadGraph(const Ref<ActionDataGraph>& source, const Ref<Building>& building,
                                   const Ref<Activity>& activity) {
    if (!source) {
        throw InvalidOperationError(
            "There is no action graph at building " + (building ? EnumName(building->GetAreaId()) : "") +
            (activity ? "The Activity that doesnt have a graph is " + activity->ParentName() : ""));
    }
    try {
        // Nothing is assigned until the new chain is built, so a throw here leaves the old chain,
        // step and name in place.
        chain = source->GetRuntimeGraph(character, building, activity);
        currentAction = chain->entry;
        name = source->Name();
    } catch (...) {
        ReportCaught("Action graph " + source->Name());
    }
}

void RuntimeActionGraph::Clear() {
    // The step is reset without its End, and the chain itself stays held until the next load
    // replaces it.
    if (currentAction) currentAction->Reset();
    currentAction = nullptr;
}

void RuntimeActionGraph::Update() {
    // Each call may load another graph, so the current action is taken afresh after it.
    const auto call = [this](void (Actions::RuntimeAction::*operation)()) {
        // The copy keeps the old steps alive if the operation loads another graph, which would
        // otherwise destroy the action whose method is still running.
        const auto pinned = chain;
        (*currentAction.*operation)();
    };

    if (currentAction && !currentAction->Executing()) call(&Actions::RuntimeAction::Begin);
    if (!currentAction) return;
    // A step begun above is updated in the same frame, but if that update completes it, End waits
    // for the next frame.
    if (!currentAction->Complete()) return call(&Actions::RuntimeAction::Update);
    call(&Actions::RuntimeAction::End);
    if (currentAction) currentAction = currentAction->GetNext();
}

Counters& RuntimeActionGraph::GlobalCounters() { return Engine::Slot<SharedCounters>().counters; }

void RuntimeActionGraph::IncrementCounter(const std::string& id, int value, Counters& map) {
    // The sum is formed in double so that it cannot overflow an int before Saturate brings it back
    // into range. An id without an entry goes through GetOr.
    SetCounter(id, Saturate(static_cast<double>(map.GetOr(id)) + value), map);
}

void RuntimeActionGraph::DecrementCounter(const std::string& id, int value, Counters& map) {
    SetCounter(id, Saturate(static_cast<double>(map.GetOr(id)) - value), map);
}

void RuntimeActionGraph::SetCounter(const std::string& id, int value, Counters& map) { map.Set(id, value); }

bool RuntimeActionGraph::CheckCounter(const std::string& id, CounterCheck check, int comparisonValue,
                                      const Counters& map) {
    const int count = map.GetOr(id);
    switch (check) {
        case CounterCheck::Equals: return count == comparisonValue;
        case CounterCheck::GreaterThan: return count > comparisonValue;
        case CounterCheck::GreaterOrEqualThan: return count >= comparisonValue;
        case CounterCheck::LessThan: return count < comparisonValue;
        case CounterCheck::LessOrEqualThan: return count <= comparisonValue;
    }
    return false;
}

}
