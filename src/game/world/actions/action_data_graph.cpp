/*
 * Reads authored action graphs and builds the chains that characters run. While a graph is read,
 * ExpandSteps, registered as its shorthand, rewrites a compact list of steps into the full form of
 * nodes and edges. GetRuntimeGraph later makes one fresh action for each node and then connects
 * the actions by GUID. A node's GUID is thus the key that holds both stages together: edges name
 * their ends by it, and it is copied onto the action.
 */
#include "game/world/actions/action_data_graph.h"

#include <algorithm>

#include "base/reflection.h"

namespace Game {
namespace {

using Actions::RuntimeAction;

// A step without a label goes by its index. The entry has been put in front by then, so the first
// authored step is "1", and inserting a step shifts the numbers after it.
std::string LabelOf(const std::vector<Json>& steps, size_t index) {
    const Json* label = steps[index].Find("label");
    return label ? label->AsText() : std::to_string(index);
}

/// Turns "steps" into nodes and edges: an entry is put first, and each step leads to the next unless it says otherwise.
Json ExpandSteps(Json graph) {
    // A bare list is short for an object that holds nothing but "steps".
    if (graph.IsList()) graph = Json::Object({{"steps", graph}});
    // Without "steps" the graph is taken to be in the full form and is left as it is.
    if (!graph.Find("steps")) return graph;
    std::vector<Json> steps = graph.Take("steps").Items();
    steps.insert(steps.begin(), "Entry");

    // The labels are gathered before any edge is made, so that a step can lead to one further down
    // as well as back.
    std::vector<std::string> labels;
    for (size_t i = 0; i < steps.size(); ++i) labels.push_back(LabelOf(steps, i));

    Json nodes = Json::List();
    Json edges = Json::List();
    for (size_t i = 0; i < steps.size(); ++i) {
        // A step that is plain text has no parameters: "Mount" becomes {"do": "Mount"} and ends up
        // with the type "ActionDataNodeMount".
        Json node = steps[i].IsText() ? Json::Object({{"do", steps[i]}}) : steps[i];
        const auto connect = [&](const char* port, const Json& target) {
            if (target.IsNull()) return;
            if (!std::ranges::count(labels, target.AsText()))
                throw FormatError("no step has the label " + target.ToString());
            edges.Add(Json::Object({{"sourceGUID", labels[i]}, {"targetGUID", target}, {"outputPortName", port}}));
        };
        const auto ports = {RuntimeAction::DEFAULT_OUTPUT, RuntimeAction::TRUE_PORT, RuntimeAction::FALSE_PORT};
        // This has to be found out before the loop below takes the ports out of the node. Naming
        // one port is enough to lose the automatic edge: a step with just "True" goes nowhere on
        // "False", not to the next step.
        const bool namesPorts = std::ranges::any_of(ports, [&](const char* port) { return node.Find(port); });
        if (!namesPorts && i + 1 < steps.size()) connect(RuntimeAction::DEFAULT_OUTPUT, labels[i + 1]);
        for (const char* port : ports) connect(port, node.Take(port));

        // What remains in the node has to be fields of its class, so the keys of the shorthand are
        // taken out: the ports above, then the label and "do".
        node.Take("label");
        node.Set("GUID", labels[i]);
        node.Set("$type", "ActionDataNode" + node.Take("do").AsText());
        nodes.Add(std::move(node));
    }
    graph.Set("Nodes", std::move(nodes));
    graph.Set("Edges", std::move(edges));
    return graph;
}

}

REGISTER_TYPE(Game::ActionDataGraph);

void ActionDataNode::Describe(Reflect<ActionDataNode>& type) {
    type.Field("GUID", &ActionDataNode::guid);
    type.Field("position", &ActionDataNode::position);
}

void ActionDataConnection::Describe(Reflect<ActionDataConnection>& type) {
    type.Field("sourceGUID", &ActionDataConnection::sourceGUID);
    type.Field("targetGUID", &ActionDataConnection::targetGUID);
    type.Field("outputPortName", &ActionDataConnection::outputPortName);
}

void ActionDataGraph::Describe(Reflect<ActionDataGraph>& type) {
    type.Field("Nodes", &ActionDataGraph::nodes);
    type.Field("Edges", &ActionDataGraph::edges);
    type.Field("viewPosition", &ActionDataGraph::viewPosition);
    type.Field("viewScale", &ActionDataGraph::viewScale);
    type.Shorthand(ExpandSteps);
}

// Gives null when no node has the GUID.
Shared<ActionDataNode> ActionDataGraph::GetNodeByGUID(const std::string& guid) const {
    const auto found = std::ranges::find_if(nodes, [&](const auto& node) { return node->guid == guid; });
    return found == nodes.end() ? nullptr : *found;
}

std::shared_ptr<Actions::RuntimeChain> ActionDataGraph::GetRuntimeGraph(const Ref<Character>& character,
                                                                        const Ref<Building>& building,
                                                                        const Ref<Activity>& activity) const {
    const ActionContext context{building, activity, character};
    const auto chain = std::make_shared<Actions::RuntimeChain>();
    chain->actions.reserve(nodes.size());
    for (const Shared<ActionDataNode>& node : nodes) {
        // The GUID is copied because the edges are resolved against the actions, not the nodes.
        // The first entry node in the list becomes the start, and later ones are ordinary actions.
        chain->actions.push_back(node->GetRuntimeAction(context));
        chain->actions.back()->guid = node->guid;
        if (!chain->entry && node.As<ActionDataNodeEntry>()) chain->entry = chain->actions.back().get();
    }

    const auto actionOf = [&](const std::string& guid) -> Ref<RuntimeAction> {
        const auto found = std::ranges::find(chain->actions, guid, &RuntimeAction::guid);
        return found == chain->actions.end() ? nullptr : found->get();
    };
    // The edge is a copy, since RefreshName writes to it and the graph is const here.
    for (ActionDataConnection edge : edges) {
        const Ref<RuntimeAction> source = actionOf(edge.sourceGUID);
        if (!source) {
            edge.RefreshName();
            throw KeyNotFoundError("No node is the source of the connection " + edge.name);
        }
        // Edges are connected after all the actions exist, so the order of the nodes does not
        // matter. A target that is not found is handed on as null, unlike a missing source, which
        // throws.
        source->AddConnection(edge.outputPortName, actionOf(edge.targetGUID));
    }
    return chain;
}

}
