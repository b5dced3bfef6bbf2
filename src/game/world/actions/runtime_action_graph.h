#pragma once

#include "game/world/actions/runtime_action.h"

namespace Game {

/// Runs one character's current chain of actions, at most one step a frame.
class RuntimeActionGraph {
public:
    enum class CounterType { Global, Building, Activity, Character };
    enum class CounterOperation { Increment, Decrement, Set };
    enum class CounterCheck { Equals, GreaterThan, GreaterOrEqualThan, LessThan, LessOrEqualThan };

    explicit RuntimeActionGraph(const Ref<Character>& owner) : character(owner) {}

    /// Replaces the chain at once; the step that was running gets no `End`. A graph that cannot be built is reported,
    /// and the chain stays as it was. Throws when there is no graph.
    void LoadGraph(const Ref<ActionDataGraph>& source, const Ref<Building>& building, const Ref<Activity>& activity);
    void Clear();
    void Update();

    bool Empty() const { return !currentAction; }
    const Ref<Actions::RuntimeAction>& CurrentAction() const { return currentAction; }
    /// Of the graph last loaded.
    const std::string& Name() const { return name; }

    /// Shared by every character, and never saved.
    static Counters& GlobalCounters();
    static void IncrementCounter(const std::string& id, int value, Counters& map = GlobalCounters());
    static void DecrementCounter(const std::string& id, int value, Counters& map = GlobalCounters());
    static void SetCounter(const std::string& id, int value, Counters& map = GlobalCounters());
    static bool CheckCounter(const std::string& id, CounterCheck check, int comparisonValue,
                             const Counters& map = GlobalCounters());

private:
    Ref<Character> character;
    std::string name;
    std::shared_ptr<Actions::RuntimeChain> chain;
    Ref<Actions::RuntimeAction> currentAction;
};

DESCRIBE_ENUM(RuntimeActionGraph::CounterType, Global, Building, Activity, Character)
DESCRIBE_ENUM(RuntimeActionGraph::CounterOperation, Increment, Decrement, Set)
DESCRIBE_ENUM(RuntimeActionGraph::CounterCheck, Equals, GreaterThan, GreaterOrEqualThan, LessThan, LessOrEqualThan)

}
