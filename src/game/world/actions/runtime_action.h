#pragma once

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "game/world/forward.h"

namespace Game::Actions {

/// One step of a chain that was built for one character. This plain kind never completes.
class RuntimeAction : public Tracked {
public:
    /// The single input of every node, which is why a connection names only the port it leaves by.
    static constexpr const char* DEFAULT_INPUT = "In";
    static constexpr const char* DEFAULT_OUTPUT = "Next";
    static constexpr const char* TRUE_PORT = "True";
    static constexpr const char* FALSE_PORT = "False";

    explicit RuntimeAction(ActionContext context) : context(std::move(context)) {}

    /// An empty target ends the chain at that port.
    void AddConnection(const std::string& portName, const Ref<RuntimeAction>& target) {
        const auto found = std::ranges::find(edges, portName, &Edge::first);
        if (found == edges.end()) {
            edges.emplace_back(portName, target);
        } else {
            found->second = target;
        }
    }

    /// No kind knows beforehand how long it takes.
    virtual float Duration() const { return std::numeric_limits<float>::infinity(); }
    bool Executing() const { return executing; }
    float Progress() const { return progress; }
    /// False for a progress that is not a number.
    bool Complete() const { return progress >= 1; }

    /// Empty for a step without connections; throws when it has some, but not the one that it needs.
    Ref<RuntimeAction> GetNext() {
        if (edges.empty()) return nullptr;
        const std::string_view port = ChoosePort();
        const auto found = std::ranges::find(edges, port, &Edge::first);
        if (found == edges.end()) throw KeyNotFoundError("The key is not present: " + std::string(port));
        return found->second;
    }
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

    /// That of the authored node it was made from.
    std::string guid;

protected:
    virtual const char* ChoosePort() { return DEFAULT_OUTPUT; }

    ActionContext context;
    float progress = 0;

private:
    using Edge = std::pair<std::string, Ref<RuntimeAction>>;
    /// By port; a step has one to three, so a search beats a map, which would be made anew for each recruit.
    std::vector<Edge> edges;
    bool executing = false;
};

/// The steps made by one load of a graph. Whoever runs one of them holds the chain, since a step may load another.
struct RuntimeChain {
    std::vector<std::unique_ptr<RuntimeAction>> actions;
    Ref<RuntimeAction> entry;
};

}
