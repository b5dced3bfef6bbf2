// The kinds of node that are done in the frame in which they begin. They keep no state, so they share two run-time
// classes.

#include "game/world/actions/instant_nodes.h"

#include "base/reflection.h"

namespace Game {

namespace {

// The building, activity or character of the chosen type is dereferenced, so the context has to
// have it. Global needs nothing from the context.
Counters& CountersOf(CounterType type, const ActionContext& context) {
    switch (type) {
        case CounterType::Building: return context.building->LocalCounters();
        case CounterType::Activity: return context.activity->LocalCounters();
        case CounterType::Character: return context.character->LocalCounters();
        case CounterType::Global: break;
    }
    return RuntimeActionGraph::GlobalCounters();
}

}

void ActionDataNodeChangeCounter::Describe(Reflect<Self>& type) {
    type.Field("id", &Self::id);
    type.Field("counterType", &Self::counterType);
    type.Field("operation", &Self::operation);
    type.Field("value", &Self::value);
}

// The counters are held by reference, so the change lands in the set that
// ActionDataNodeCheckCounter reads for the same type.
void ActionDataNodeChangeCounter::Perform(Character&, const ActionContext& context) const {
    Counters& counters = CountersOf(counterType, context);
    if (operation == Operation::Increment) RuntimeActionGraph::IncrementCounter(id, value, counters);
    if (operation == Operation::Decrement) RuntimeActionGraph::DecrementCounter(id, value, counters);
    if (operation == Operation::Set) RuntimeActionGraph::SetCounter(id, value, counters);
}

void ActionDataNodeCheckCounter::Describe(Reflect<Self>& type) {
    type.Field("id", &Self::id);
    // The key is "type" here, while ActionDataNodeChangeCounter reads the same choice from
    // "counterType". Authored graphs depend on both spellings.
    type.Field("type", &Self::counterType);
    type.Field("check", &Self::check);
    type.Field("value", &Self::value);
}

bool ActionDataNodeCheckCounter::Test(const ActionContext& context) const {
    return RuntimeActionGraph::CheckCounter(id, check, value, CountersOf(counterType, context));
}

void ActionDataNodeCheckTimer::Describe(Reflect<Self>& type) {
    type.Field("id", &Self::id);
    type.Field("check", &Self::check);
    type.Field("value", &Self::value);
}

void ActionDataNodeExitWorld::Describe(Reflect<Self>& type) {
    type.Field("selectionCriteria", &Self::selectionCriteria);
    type.Field("id", &Self::id);
    type.Field("priority", &Self::priority);
}

// Ends whatever activity the character is in now, which need not be the one in the context, and
// does so without processing its product. That comes before the exit is chosen, so the character
// has left the activity when it sets off.
void ActionDataNodeExitWorld::Perform(Character& character, const ActionContext&) const {
    if (const Ref<Activity> activity = character.CurrentActivity()) activity->EndActivity(std::nullopt, false);
    // The id and the priority are each read just for the criteria that name them. The flag after
    // the priority picks the closest exit when true and a random one when false.
    switch (selectionCriteria) {
        case Criteria::HighestPriorityClosest: return character.ExitWorld();
        case Criteria::Id: return character.ExitWorld(id);
        case Criteria::SpecificPriorityRandom: return character.ExitWorld(priority, false);
        case Criteria::SpecificPriorityClosest: return character.ExitWorld(priority, true);
    }
}

// Needs an activity with a mount point. The character is put on the spot first and then hung under
// it, so that it follows the mount; ActionDataNodeResetParent undoes the parenting.
void ActionDataNodeMount::Perform(Character& character, const ActionContext& context) const {
    Transform& mount = *context.activity->MountPoint();
    character.ResetAgentPosition(mount.Position(), mount.Rotation());
    character.GetTransform().SetParent(mount);
}

void ActionDataNodeTeleport::Perform(Character& character, const ActionContext& context) const {
    // A place that PlaceOf knows wins. Otherwise the custom name is looked up, and if the location
    // is not Custom either, the character stays where it is.
    if (const Ref<Transform> place = PlaceOf(teleportLocation, context)) {
        character.ResetAgentPosition(place->Position(), place->Rotation());
    } else if (teleportLocation == Locations::Custom) {
        // The lookup can hand back callbacks for the arrival. RuntimeActionMoveToPoint runs them,
        // but a teleport drops them.
        std::vector<Action<const ActionContext&>> ignored;
        const NavigationTarget target = FindCustomLocation(customLocation, context, ignored);
        character.ResetAgentPosition(target.position, target.rotation);
    }
}

// ExpandSteps writes these class names into "$type", with a step's "do" as the part after
// "ActionDataNode". Renaming a class therefore changes what authored graphs have to say.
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

// The entry does no work of its own. Its action is complete as soon as it begins, so the chain
// moves straight on.
std::unique_ptr<RuntimeAction> ActionDataNodeEntry::GetRuntimeAction(const ActionContext& context) const {
    return std::make_unique<RuntimeActionInstant>(context);
}

}
