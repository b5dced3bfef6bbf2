#pragma once

#include <string>

#include "game/world/forward.h"

namespace Game::Actions {

/// One step of a chain that was built for one character. This plain kind never completes.
class RuntimeAction : public Tracked {
public:
    static constexpr const char* defaultOutput = "Next";
    static constexpr const char* truePort = "True";
    static constexpr const char* falsePort = "False";

    explicit RuntimeAction(ActionContext context) : context(std::move(context)) {}

    /// An empty target ends the chain at that port.
    void AddConnection(const std::string& portName, const Ref<RuntimeAction>& target) { edges.Set(portName, target); }

    bool Executing() const { return executing; }
    float Progress() const { return progress; }
    /// False for a progress that is not a number.
    bool Complete() const { return progress >= 1; }

    /// Empty for a step without connections; throws when it has some, but not the one that it needs.
    Ref<RuntimeAction> GetNext() { return edges.empty() ? nullptr : edges.At(ChoosePort()); }
    virtual void Reset() {
        executing = false;
        progress = 0;
    }
    virtual void Begin() {
        executing = true;
        progress = 0;
    }
    virtual void End() { Reset(); }
    virtual void Update() {}

protected:
    virtual const char* ChoosePort() { return defaultOutput; }

    ActionContext context;
    float progress = 0;

private:
    OrderedMap<std::string, Ref<RuntimeAction>> edges;
    bool executing = false;
};

/// The steps made by one load of a graph. Whoever runs one of them holds the chain, since a step may load another.
struct RuntimeChain {
    std::vector<std::unique_ptr<RuntimeAction>> actions;
    Ref<RuntimeAction> entry;
};

}
