#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/world/actions/runtime_action.h"

namespace Game {

/// An authored step. Each kind is a class named `ActionDataNode...`, whose fields are its parameters.
class ActionDataNode : public Engine::Asset {
public:
    static void Describe(Reflect<ActionDataNode>& type);

    virtual std::unique_ptr<Actions::RuntimeAction> GetRuntimeAction(const ActionContext& context) const = 0;
    Shared<ActionDataNode> GetCopy() const { return Engine::Instantiate(*this); }

    bool operator==(const ActionDataNode& other) const { return guid == other.guid; }

    /// Unique within the graph.
    std::string guid;
};

/// Where a graph starts.
class ActionDataNodeEntry : public ActionDataNode {
public:
    std::unique_ptr<Actions::RuntimeAction> GetRuntimeAction(const ActionContext& context) const override;
};

/// Leads from a port of one node to another node.
struct ActionDataConnection {
    static void Describe(Reflect<ActionDataConnection>& type);

    bool operator==(const ActionDataConnection&) const = default;

    std::string sourceGUID;
    std::string targetGUID;
    std::string outputPortName = Actions::RuntimeAction::DEFAULT_OUTPUT;
};

/// What a character does at a building, in an activity or on its way out. docs/world.md explains how to write one.
class ActionDataGraph : public Engine::Asset {
public:
    static void Describe(Reflect<ActionDataGraph>& type);

    Shared<ActionDataNode> GetNodeByGUID(const std::string& guid) const;
    /// Fresh steps, so that no state carries over from one load to the next.
    std::shared_ptr<Actions::RuntimeChain> GetRuntimeGraph(const Ref<Character>& character,
                                                           const Ref<Building>& building,
                                                           const Ref<Activity>& activity) const;

private:
    std::vector<Shared<ActionDataNode>> nodes;
    std::vector<ActionDataConnection> edges;
};

}
