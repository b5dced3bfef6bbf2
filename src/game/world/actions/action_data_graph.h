#pragma once

#include <functional>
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
    /// Where the editor draws it; nothing at run time reads it.
    Vector2 position{};
};

/// Where a graph starts.
class ActionDataNodeEntry : public ActionDataNode {
public:
    std::unique_ptr<Actions::RuntimeAction> GetRuntimeAction(const ActionContext& context) const override;
};

/// Leads from a port of one node to another node.
struct ActionDataConnection {
    static void Describe(Reflect<ActionDataConnection>& type);

    bool operator==(const ActionDataConnection& other) const {
        return sourceGUID == other.sourceGUID && targetGUID == other.targetGUID &&
               outputPortName == other.outputPortName;
    }
    /// Names it by its ends and port, as in "desk - True -> chair".
    void RefreshName() { name = sourceGUID + " - " + outputPortName + " -> " + targetGUID; }

    std::string sourceGUID;
    std::string targetGUID;
    std::string outputPortName = Actions::RuntimeAction::DEFAULT_OUTPUT;
    std::string name;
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

    std::vector<Shared<ActionDataNode>> nodes;
    std::vector<ActionDataConnection> edges;
    /// The editor's view of the graph; nothing at run time reads them.
    Vector2 viewPosition{};
    Vector3 viewScale{1};
};

}

template <>
struct std::hash<Game::ActionDataNode> {
    size_t operator()(const Game::ActionDataNode& node) const noexcept { return std::hash<std::string>{}(node.guid); }
};

template <>
struct std::hash<Game::ActionDataConnection> {
    size_t operator()(const Game::ActionDataConnection& edge) const noexcept {
        return std::hash<std::string>{}(edge.sourceGUID + edge.targetGUID + edge.outputPortName);
    }
};
