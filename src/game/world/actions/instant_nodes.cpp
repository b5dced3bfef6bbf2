// The kinds of node that are done in the frame in which they begin. They keep no state, so they share two run-time
// classes. Only content names them.

#include "base/reflection.h"
#include "game/world/actions/locations.h"
#include "game/world/buildings/activity.h"
#include "game/world/buildings/building.h"
#include "game/world/characters/character.h"

namespace Game {
namespace {

using Actions::RuntimeAction;
using CounterType = RuntimeActionGraph::CounterType;

class RuntimeActionInstant : public RuntimeAction {
public:
    using RuntimeAction::RuntimeAction;

    void Begin() override {
        RuntimeAction::Begin();
        progress = 1;
    }
};

/// Does its work and goes on through "Next".
class InstantNode : public ActionDataNode {
public:
    std::unique_ptr<RuntimeAction> GetRuntimeAction(const ActionContext& context) const final {
        return std::make_unique<Step>(this, context);
    }

private:
    struct Step : RuntimeActionInstant {
        Step(Shared<const InstantNode> node, const ActionContext& context)
            : RuntimeActionInstant(context), node(node) {}
        void Begin() override {
            RuntimeActionInstant::Begin();
            node->Perform(*context.character, context);
        }
        Shared<const InstantNode> node;
    };

    virtual void Perform(Character& character, const ActionContext& context) const = 0;
};

/// Goes on through "True" or "False", by a test made when the next node is asked for.
class BranchingNode : public ActionDataNode {
public:
    std::unique_ptr<RuntimeAction> GetRuntimeAction(const ActionContext& context) const final {
        return std::make_unique<Step>(this, context);
    }

private:
    struct Step : RuntimeActionInstant {
        Step(Shared<const BranchingNode> node, const ActionContext& context)
            : RuntimeActionInstant(context), node(node) {}
        const char* ChoosePort() override { return node->Test(context) ? TRUE_PORT : FALSE_PORT; }
        Shared<const BranchingNode> node;
    };

    virtual bool Test(const ActionContext& context) const = 0;
};

Counters& CountersOf(CounterType type, const ActionContext& context) {
    switch (type) {
        case CounterType::Building: return context.building->LocalCounters();
        case CounterType::Activity: return context.activity->LocalCounters();
        case CounterType::Character: return context.character->LocalCounters();
        case CounterType::Global: break;
    }
    return RuntimeActionGraph::GlobalCounters();
}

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
    void Perform(Character&, const ActionContext&) const override {}
    float seconds = 0;
};

struct ActionDataNodeChangeAgentMask : InstantNode {
    using Self = ActionDataNodeChangeAgentMask;
    static void Describe(Reflect<Self>& type) { type.Field("areaMask", &Self::areaMask); }
    void Perform(Character& character, const ActionContext&) const override { character.SetAgentAreaMask(areaMask); }
    int areaMask = 0;
};

struct ActionDataNodeChangeCounter : InstantNode {
    using Self = ActionDataNodeChangeCounter;
    using Operation = RuntimeActionGraph::CounterOperation;
    static void Describe(Reflect<Self>& type) {
        type.Field("id", &Self::id);
        type.Field("counterType", &Self::counterType);
        type.Field("operation", &Self::operation);
        type.Field("value", &Self::value);
    }
    void Perform(Character&, const ActionContext& context) const override {
        Counters& counters = CountersOf(counterType, context);
        if (operation == Operation::Increment) RuntimeActionGraph::IncrementCounter(id, value, counters);
        if (operation == Operation::Decrement) RuntimeActionGraph::DecrementCounter(id, value, counters);
        if (operation == Operation::Set) RuntimeActionGraph::SetCounter(id, value, counters);
    }
    std::string id;
    CounterType counterType{};
    Operation operation{};
    int value = 0;
};

struct ActionDataNodeChangeOutfit : InstantNode {
    using Self = ActionDataNodeChangeOutfit;
    static void Describe(Reflect<Self>& type) { type.Field("outfitType", &Self::outfitType); }
    void Perform(Character& character, const ActionContext&) const override {
        outfitType == OutfitType::Default ? character.SetDefaultOutfit() : character.SetOutfit(outfitType);
    }
    OutfitType outfitType{};
};

struct ActionDataNodeChangeTimer : InstantNode {
    using Self = ActionDataNodeChangeTimer;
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

struct ActionDataNodeCheckCounter : BranchingNode {
    using Self = ActionDataNodeCheckCounter;
    static void Describe(Reflect<Self>& type) {
        type.Field("id", &Self::id);
        type.Field("type", &Self::counterType);
        type.Field("check", &Self::check);
        type.Field("value", &Self::value);
    }
    bool Test(const ActionContext& context) const override {
        return RuntimeActionGraph::CheckCounter(id, check, value, CountersOf(counterType, context));
    }
    std::string id;
    CounterType counterType{};
    RuntimeActionGraph::CounterCheck check{};
    int value = 0;
};

struct ActionDataNodeCheckTimer : BranchingNode {
    using Self = ActionDataNodeCheckTimer;
    static void Describe(Reflect<Self>& type) {
        type.Field("id", &Self::id);
        type.Field("check", &Self::check);
        type.Field("value", &Self::value);
    }
    bool Test(const ActionContext& context) const override {
        return context.character->CheckLocalTimer(id, check, value);
    }
    std::string id;
    Character::LocalTimerCheck check{};
    float value = 0;
};

struct ActionDataNodeClearProps : InstantNode {
    void Perform(Character& character, const ActionContext&) const override { character.ClearAccessories(); }
};

struct ActionDataNodeDepleteEnergy : InstantNode {
    void Perform(Character& character, const ActionContext&) const override { character.DepleteEnergy(); }
};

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
        context.activity->GetGameObjectById(id)->SetActive(enable);
    }
    std::string id;
    bool enable = false;
};

struct ActionDataNodeEndActivity : InstantNode {
    using Self = ActionDataNodeEndActivity;
    static void Describe(Reflect<Self>& type) { type.Field("processProduct", &Self::processProduct); }
    void Perform(Character&, const ActionContext& context) const override {
        context.activity->EndActivity(std::nullopt, processProduct);
    }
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
    enum class Criteria { HighestPriorityClosest, Id, SpecificPriorityRandom, SpecificPriorityClosest };
    friend DESCRIBE_ENUM(Criteria, HighestPriorityClosest, Id, SpecificPriorityRandom, SpecificPriorityClosest);
    static void Describe(Reflect<Self>& type) {
        type.Field("selectionCriteria", &Self::selectionCriteria);
        type.Field("id", &Self::id);
        type.Field("priority", &Self::priority);
    }
    void Perform(Character& character, const ActionContext&) const override {
        if (const Ref<Activity> activity = character.CurrentActivity()) activity->EndActivity(std::nullopt, false);
        switch (selectionCriteria) {
            case Criteria::HighestPriorityClosest: return character.ExitWorld();
            case Criteria::Id: return character.ExitWorld(id);
            case Criteria::SpecificPriorityRandom: return character.ExitWorld(priority, false);
            case Criteria::SpecificPriorityClosest: return character.ExitWorld(priority, true);
        }
    }
    Criteria selectionCriteria{};
    std::string id;
    int priority = 0;
};

struct ActionDataNodeHasEnergy : BranchingNode {
    bool Test(const ActionContext& context) const override { return context.character->HasEnergy(); }
};

struct ActionDataNodeMount : InstantNode {
    void Perform(Character& character, const ActionContext& context) const override {
        Transform& mount = *context.activity->MountPoint();
        character.ResetAgentPosition(mount.Position(), mount.Rotation());
        character.GetTransform().SetParent(mount);
    }
};

struct ActionDataNodeNavigation : InstantNode {
    using Self = ActionDataNodeNavigation;
    static void Describe(Reflect<Self>& type) {
        type.Field("enable", &Self::enable);
        type.Field("speedMultiplier", &Self::speedMultiplier);
    }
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
    bool Test(const ActionContext&) const override { return Engine::GetRandom().Range(0.0f, 100.0f) <= percentage; }
    float percentage = 0;
};

struct ActionDataNodeRemoveCharacter : InstantNode {
    using Self = ActionDataNodeRemoveCharacter;
    static void Describe(Reflect<Self>& type) { type.Field("seconds", &Self::seconds); }
    void Perform(Character& character, const ActionContext&) const override { character.SelfDestroy(seconds); }
    float seconds = 0;
};

struct ActionDataNodeReplenishEnergy : InstantNode {
    void Perform(Character& character, const ActionContext&) const override { character.ReplenishEnergy(); }
};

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
    void Perform(Character& character, const ActionContext&) const override {
        character.SetBlendValue(blendId, blendValue);
    }
    float blendValue = 0;
    std::string blendId;
};

struct ActionDataNodeStartActivityTimer : InstantNode {
    void Perform(Character&, const ActionContext& context) const override { context.activity->StartActivityTimer(); }
};

struct ActionDataNodeTeleport : InstantNode {
    using Self = ActionDataNodeTeleport;
    static void Describe(Reflect<Self>& type) {
        type.Field("teleportLocation", &Self::teleportLocation);
        type.Field("customLocation", &Self::customLocation);
    }
    void Perform(Character& character, const ActionContext& context) const override {
        if (const Ref<Transform> place = PlaceOf(teleportLocation, context)) {
            character.ResetAgentPosition(place->Position(), place->Rotation());
        } else if (teleportLocation == Locations::Custom) {
            std::vector<Action<const ActionContext&>> ignored;
            const NavigationTarget target = FindCustomLocation(customLocation, context, ignored);
            character.ResetAgentPosition(target.position, target.rotation);
        }
    }
    Locations teleportLocation{};
    std::string customLocation;
};

REGISTER_TYPE(ActionDataNodeAddBuildingToAreasVisited);
REGISTER_TYPE(ActionDataNodeCancelActivity);
REGISTER_TYPE(ActionDataNodeChangeAgentMask);
REGISTER_TYPE(ActionDataNodeChangeCounter);
REGISTER_TYPE(ActionDataNodeChangeOutfit);
REGISTER_TYPE(ActionDataNodeChangeTimer);
REGISTER_TYPE(ActionDataNodeCheckCounter);
REGISTER_TYPE(ActionDataNodeCheckTimer);
REGISTER_TYPE(ActionDataNodeClearProps);
REGISTER_TYPE(ActionDataNodeDepleteEnergy);
REGISTER_TYPE(ActionDataNodeEnableActivity);
REGISTER_TYPE(ActionDataNodeEnableGameObject);
REGISTER_TYPE(ActionDataNodeEndActivity);
REGISTER_TYPE(ActionDataNodeEntry);
REGISTER_TYPE(ActionDataNodeEquipProps);
REGISTER_TYPE(ActionDataNodeExitWorld);
REGISTER_TYPE(ActionDataNodeHasEnergy);
REGISTER_TYPE(ActionDataNodeMount);
REGISTER_TYPE(ActionDataNodeNavigation);
REGISTER_TYPE(ActionDataNodeRandom);
REGISTER_TYPE(ActionDataNodeRemoveCharacter);
REGISTER_TYPE(ActionDataNodeReplenishEnergy);
REGISTER_TYPE(ActionDataNodeResetParent);
REGISTER_TYPE(ActionDataNodeSetBlendValue);
REGISTER_TYPE(ActionDataNodeStartActivityTimer);
REGISTER_TYPE(ActionDataNodeTeleport);

}

std::unique_ptr<RuntimeAction> ActionDataNodeEntry::GetRuntimeAction(const ActionContext& context) const {
    return std::make_unique<RuntimeActionInstant>(context);
}

}
