// The kinds of node that are done in the frame in which they begin. They keep no state, so they share two run-time
// classes.

#pragma once

#include "game/world/actions/locations.h"
#include "game/world/buildings/activity.h"
#include "game/world/buildings/building.h"
#include "game/world/characters/character.h"

namespace Game {

using Actions::RuntimeAction;

using CounterType = RuntimeActionGraph::CounterType;

// Complete as soon as it has begun. It serves as it is for the entry node, and as the base of the
// steps of InstantNode and BranchingNode.
class RuntimeActionInstant : public RuntimeAction {
public:
    using RuntimeAction::RuntimeAction;

    // The progress is set after the base has begun, so that the 1 still stands when this returns.
    void Begin() override {
        RuntimeAction::Begin();
        progress = 1;
    }
};

/// Does its work and goes on through "Next".
class InstantNode : public ActionDataNode {
public:
    // Final, so that a kind supplies just its Perform. The step refers back to the node instead of
    // copying the parameters, which are read when the work is done.
    std::unique_ptr<RuntimeAction> GetRuntimeAction(const ActionContext& context) const final {
        return std::make_unique<Step>(this, context);
    }

private:
    struct Step : RuntimeActionInstant {
        Step(Shared<const InstantNode> node, const ActionContext& context)
            : RuntimeActionInstant(context), node(node) {}
        // The work is done again at each visit of the node, not once for the chain. It needs a
        // character in the context, and the step already counts as complete while Perform runs.
        void Begin() override {
            RuntimeActionInstant::Begin();
            node->Perform(*context.character, context);
        }
        // Shared, so that the node and its parameters stay alive as long as a chain still has this
        // step.
        Shared<const InstantNode> node;
    };

    // Const because the chains made from one graph share the node. Anything to be remembered
    // between visits has to live in the character, the building, the activity or the counters.
    virtual void Perform(Character& character, const ActionContext& context) const = 0;
};

/// Goes on through "True" or "False", by a test made when the next node is asked for.
class BranchingNode : public ActionDataNode {
public:
    // Works as in InstantNode, but beginning the step does nothing except complete it; the kind
    // supplies a Test in place of a Perform.
    std::unique_ptr<RuntimeAction> GetRuntimeAction(const ActionContext& context) const final {
        return std::make_unique<Step>(this, context);
    }

private:
    struct Step : RuntimeActionInstant {
        Step(Shared<const BranchingNode> node, const ActionContext& context)
            : RuntimeActionInstant(context), node(node) {}
        // The result is not stored. Asking twice tests twice, and the answers can differ if a
        // counter has changed in between or the test is random.
        const char* ChoosePort() override { return node->Test(context) ? TRUE_PORT : FALSE_PORT; }
        Shared<const BranchingNode> node;
    };

    // Should do no more than look: it runs while the next node is being chosen, not when the step
    // begins.
    virtual bool Test(const ActionContext& context) const = 0;
};

// The area is recorded before the search starts, so that the search already finds this building
// among those visited. Needs a building in the context.
struct ActionDataNodeAddBuildingToAreasVisited : InstantNode {
    void Perform(Character& character, const ActionContext& context) const override {
        character.AddToAreasVisited(context.building->GetAreaId());
        character.SearchNextBuilding();
    }
};

/// Graphs may carry it, but an activity cannot be cancelled.
struct ActionDataNodeCancelActivity : InstantNode {
    using Self = ActionDataNodeCancelActivity;
    static void Describe(Reflect<Self>& type) { type.Field("seconds", &Self::seconds); }
    // Empty on purpose, so the chain goes straight on, whatever "seconds" says.
    void Perform(Character&, const ActionContext&) const override {}
    float seconds = 0;
};

// A step that leaves out "areaMask" sets the mask to 0, not to the mask the character had before.
struct ActionDataNodeChangeAgentMask : InstantNode {
    using Self = ActionDataNodeChangeAgentMask;
    static void Describe(Reflect<Self>& type) { type.Field("areaMask", &Self::areaMask); }
    void Perform(Character& character, const ActionContext&) const override { character.SetAgentAreaMask(areaMask); }
    int areaMask = 0;
};

// The id is looked up within the counters of the chosen type, so "visits" of a building and
// "visits" of a character are separate counters.
struct ActionDataNodeChangeCounter : InstantNode {
    using Self = ActionDataNodeChangeCounter;
    using Operation = RuntimeActionGraph::CounterOperation;
    static void Describe(Reflect<Self>& type);
    void Perform(Character&, const ActionContext& context) const override;
    std::string id;
    CounterType counterType{};
    Operation operation{};
    int value = 0;
};

struct ActionDataNodeChangeOutfit : InstantNode {
    using Self = ActionDataNodeChangeOutfit;
    static void Describe(Reflect<Self>& type) { type.Field("outfitType", &Self::outfitType); }
    void Perform(Character& character, const ActionContext&) const override {
        // The default outfit has a call of its own and is not passed to SetOutfit.
        outfitType == OutfitType::Default ? character.SetDefaultOutfit() : character.SetOutfit(outfitType);
    }
    OutfitType outfitType{};
};

// The timer is started and stopped through the character and not kept in the step.
// ActionDataNodeCheckTimer finds it by the same id, also from a different step.
struct ActionDataNodeChangeTimer : InstantNode {
    using Self = ActionDataNodeChangeTimer;
    // The first name is what a step without "operation" does, since the field starts at zero.
    // Putting another name first would change such steps.
    enum class Operation { Start, Stop };
    friend DESCRIBE_ENUM(Operation, Start, Stop);
    static void Describe(Reflect<Self>& type) {
        type.Field("id", &Self::id);
        type.Field("operation", &Self::operation);
    }
    void Perform(Character& character, const ActionContext&) const override {
        operation == Operation::Start ? character.StartLocalTimer(id) : character.StopLocalTimer(id);
    }
    std::string id;
    Operation operation{};
};

// The counterpart of ActionDataNodeChangeCounter: both choose the set of counters in the same way,
// so type and id have to agree for one to see what the other did.
struct ActionDataNodeCheckCounter : BranchingNode {
    using Self = ActionDataNodeCheckCounter;
    static void Describe(Reflect<Self>& type);
    bool Test(const ActionContext& context) const override;
    std::string id;
    CounterType counterType{};
    RuntimeActionGraph::CounterCheck check{};
    int value = 0;
};

// Compares against a fractional value, where the counter check takes a whole number.
struct ActionDataNodeCheckTimer : BranchingNode {
    using Self = ActionDataNodeCheckTimer;
    static void Describe(Reflect<Self>& type);
    bool Test(const ActionContext& context) const override {
        return context.character->CheckLocalTimer(id, check, value);
    }
    std::string id;
    Character::LocalTimerCheck check{};
    float value = 0;
};

// Has no parameter to pick a prop by, unlike ActionDataNodeEquipProps, which names one.
struct ActionDataNodeClearProps : InstantNode {
    void Perform(Character& character, const ActionContext&) const override { character.ClearAccessories(); }
};

// Together with ActionDataNodeReplenishEnergy it changes what ActionDataNodeHasEnergy branches on.
struct ActionDataNodeDepleteEnergy : InstantNode {
    void Perform(Character& character, const ActionContext&) const override { character.DepleteEnergy(); }
};

// Needs an activity in the context, so it suits graphs that are loaded for one.
struct ActionDataNodeEnableActivity : InstantNode {
    void Perform(Character&, const ActionContext& context) const override {
        context.activity->EnableActivityExternal();
    }
};

struct ActionDataNodeEnableGameObject : InstantNode {
    using Self = ActionDataNodeEnableGameObject;
    static void Describe(Reflect<Self>& type) {
        type.Field("id", &Self::id);
        type.Field("enable", &Self::enable);
    }
    void Perform(Character&, const ActionContext& context) const override {
        // The object is looked up at each visit and used at once, so the id has to be one that the
        // activity knows.
        context.activity->GetGameObjectById(id)->SetActive(enable);
    }
    std::string id;
    // Leaving this out switches the object off: {"do": "EnableGameObject", "id": "lamp"} hides the
    // lamp, and showing it takes "enable": true.
    bool enable = false;
};

// Ends the activity of the context, while ActionDataNodeExitWorld ends the one the character is
// currently in.
struct ActionDataNodeEndActivity : InstantNode {
    using Self = ActionDataNodeEndActivity;
    static void Describe(Reflect<Self>& type) { type.Field("processProduct", &Self::processProduct); }
    void Perform(Character&, const ActionContext& context) const override {
        context.activity->EndActivity(std::nullopt, processProduct);
    }
    // Off unless the graph asks for it, so a plain "EndActivity" ends the activity without
    // processing its product.
    bool processProduct = false;
};

struct ActionDataNodeEquipProps : InstantNode {
    using Self = ActionDataNodeEquipProps;
    static void Describe(Reflect<Self>& type) { type.Field("propType", &Self::propType); }
    void Perform(Character& character, const ActionContext&) const override { character.EquipProp(propType); }
    std::string propType;
};

struct ActionDataNodeExitWorld : InstantNode {
    using Self = ActionDataNodeExitWorld;
    // HighestPriorityClosest comes first because a step without "selectionCriteria" gets the zero
    // value. It is also the one choice that needs neither an id nor a priority.
    enum class Criteria { HighestPriorityClosest, Id, SpecificPriorityRandom, SpecificPriorityClosest };
    friend DESCRIBE_ENUM(Criteria, HighestPriorityClosest, Id, SpecificPriorityRandom, SpecificPriorityClosest);
    static void Describe(Reflect<Self>& type);
    void Perform(Character& character, const ActionContext&) const override;
    Criteria selectionCriteria{};
    std::string id;
    int priority = 0;
};

// The test is made as the step is left, so energy depleted by an earlier step of the chain already
// counts.
struct ActionDataNodeHasEnergy : BranchingNode {
    bool Test(const ActionContext& context) const override { return context.character->HasEnergy(); }
};

// Places the character exactly at the mount's position and rotation, without walking there.
struct ActionDataNodeMount : InstantNode {
    void Perform(Character& character, const ActionContext& context) const override;
};

struct ActionDataNodeNavigation : InstantNode {
    using Self = ActionDataNodeNavigation;
    static void Describe(Reflect<Self>& type) {
        type.Field("enable", &Self::enable);
        type.Field("speedMultiplier", &Self::speedMultiplier);
    }
    // Both values are set at each visit. A step that gives just "enable" also puts the speed
    // multiplier back to 1, so a slowed character has to be given its multiplier again.
    void Perform(Character& character, const ActionContext&) const override {
        character.SetAgentActive(enable);
        character.SetAgentSpeedMultiplier(speedMultiplier);
    }
    bool enable = true;
    float speedMultiplier = 1;
};

struct ActionDataNodeRandom : BranchingNode {
    using Self = ActionDataNodeRandom;
    static void Describe(Reflect<Self>& type) { type.Field("percentage", &Self::percentage); }
    // The draw lies within 0 to 100 and the bound counts as a hit. With a percentage of 30, a draw
    // of 25 takes "True" and one of 60 takes "False"; at 100 it is "True" whatever is drawn.
    bool Test(const ActionContext&) const override { return Engine::GetRandom().Range(0.0f, 100.0f) <= percentage; }
    float percentage = 0;
};

struct ActionDataNodeRemoveCharacter : InstantNode {
    using Self = ActionDataNodeRemoveCharacter;
    static void Describe(Reflect<Self>& type) { type.Field("seconds", &Self::seconds); }
    // The delay is left to the character. The step itself is complete at once, so the chain does
    // not wait for those seconds.
    void Perform(Character& character, const ActionContext&) const override { character.SelfDestroy(seconds); }
    float seconds = 0;
};

struct ActionDataNodeReplenishEnergy : InstantNode {
    void Perform(Character& character, const ActionContext&) const override { character.ReplenishEnergy(); }
};

// Takes the character off whatever it was parented to, such as a mount, and puts it back under the
// common root. It sets no position, so moving the character elsewhere is the work of another step.
struct ActionDataNodeResetParent : InstantNode {
    void Perform(Character& character, const ActionContext&) const override {
        character.GetTransform().SetParent(Character::CharactersRoot());
    }
};

struct ActionDataNodeSetBlendValue : InstantNode {
    using Self = ActionDataNodeSetBlendValue;
    static void Describe(Reflect<Self>& type) {
        type.Field("blendValue", &Self::blendValue);
        type.Field("blendId", &Self::blendId);
    }
    // Sets the value in one go; a gradual change would need a step that lasts.
    void Perform(Character& character, const ActionContext&) const override {
        character.SetBlendValue(blendId, blendValue);
    }
    float blendValue = 0;
    std::string blendId;
};

// Starts the timer of the activity in the context, which is separate from the character's own
// timers that ActionDataNodeChangeTimer handles by id.
struct ActionDataNodeStartActivityTimer : InstantNode {
    void Perform(Character&, const ActionContext& context) const override { context.activity->StartActivityTimer(); }
};

struct ActionDataNodeTeleport : InstantNode {
    using Self = ActionDataNodeTeleport;
    static void Describe(Reflect<Self>& type) {
        type.Field("teleportLocation", &Self::teleportLocation);
        type.Field("customLocation", &Self::customLocation);
    }
    void Perform(Character& character, const ActionContext& context) const override;
    Locations teleportLocation{};
    // Looked up when teleportLocation is Custom and PlaceOf gives no place; for the other
    // locations it has no effect.
    std::string customLocation;
};

}
