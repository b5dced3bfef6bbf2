// The kinds of node that can take more than a frame, each with its run-time class.

#include "game/world/actions/lasting_nodes.h"

#include "base/reflection.h"
#include "game/world/buildings/activity.h"
#include "game/world/buildings/queue.h"

namespace Game {

// Sends the character to the entrance and asks for a place in an activity at the same time. The
// place is kept in activityDestination until Update sees the character at the entrance and sends
// it on.
void RuntimeActionEngageInActivity::Begin() {
    RuntimeAction::Begin();
    // Were this kept, a second visit would never complete. The place in the activity is kept, for an activity that
    // already has the character gives none.
    entranceReached = false;
    Building& building = *context.building;
    entrance = building.GetEntrance();
    context.character->SetDestination(entrance);

    const Ref<Activity> activity =
        building.AvailableActivities() > 0 ? building.GetNextAvailableActivity(*context.character, nullptr) : nullptr;
    // A failed join is reported to the character, but the walk to the entrance is not called off
    // here, and reaching it still completes the action.
    if (!activity) {
        context.character->FailedToJoinActivity(building);
    } else if (!activity->HasEngaged(*context.character)) {
        activityDestination = activity->CharacterEngaged(*context.character);
    }
}

void RuntimeActionEngageInActivity::Update() {
    // Once the entrance is reached, the character is on its way to the activity. Without this
    // return, standing in position there would send it off again.
    if (entranceReached) return;
    Character& character = *context.character;
    if (character.InPosition()) {
        progress = 1;
        entranceReached = true;
        if (activityDestination) character.SetDestination(*activityDestination);
    } else if (character.GetAgentHasStopped()) {
        // The agent has stopped short of the entrance, so it is sent there once more.
        character.SetDestination(entrance);
    }
}

void RuntimeActionJoinQueue::Begin() {
    RuntimeAction::Begin();
    queue = context.building->GetAvaliableQueue();
    joined = false;
    if (!queue) {
        // With no queue to join there is nothing to wait for: the action is complete at once and,
        // as joined is false, leaves through "False".
        progress = 1;
        return;
    }
    // Registered before the character is enqueued, so that an answer given during Enqueue is not
    // missed. End takes the waiter off again.
    queue->AddWaiter(*context.character, *this);
    queue->Enqueue(*context.character);
}

void RuntimeActionJoinQueue::OnJoined(Queue&, Character& character) {
    // A waiter can be told about other characters in the queue, so these are filtered out here and
    // in Finish.
    if (context.character == &character && context.building->TotalActivities() <= 0) {
        character.AddToAreasVisited(context.building->GetAreaId());
    }
}

void RuntimeActionJoinQueue::Finish(const Character& character, bool hasWaited) {
    if (context.character != &character) return;
    // ChoosePort reads this once the action is complete, so it is set before the progress.
    joined = hasWaited;
    progress = 1;
}

void RuntimeActionMoveToPoint::Begin() {
    RuntimeAction::Begin();
    destination = GetNavigationTarget();
    // Without a place the character is given no new destination, and Update measures against the
    // activity's start point instead.
    if (destination) context.character->SetDestination(*destination);
}

void RuntimeActionMoveToPoint::Update() {
    if (!destination) destination = NavigationTarget(*context.activity->StartPoint());
    // The check for completion keeps the callbacks from running again in later frames. A character
    // at exactly the arrival distance has not arrived yet.
    if (Complete() || context.character->DistanceTo(destination->position) >= Character::arrivalDistance) return;
    progress = 1;
    for (const auto& callback : onArrivedCallback) callback(context);
}

std::optional<NavigationTarget> RuntimeActionMoveToPoint::GetNavigationTarget() {
    // A custom location can add callbacks to run on arrival. End clears them, so a second visit
    // does not run the first visit's again.
    if (moveToLocation == Locations::Custom) return FindCustomLocation(customLocation, context, onArrivedCallback);
    const Ref<Transform> place = PlaceOf(moveToLocation, context);
    return place ? std::optional(NavigationTarget(*place)) : std::nullopt;
}

// A boolean parameter is switched on and not switched off again by this action. An empty name sets
// nothing, which leaves a plain hold if the step waits and a step that passes straight on if it
// does not.
void RuntimeActionPlayAnimation::Begin() {
    RuntimeAction::Begin();
    if (!name.empty() && type == Type::Boolean) context.character->SetBool(name, true);
    if (!name.empty() && type == Type::Trigger) context.character->SetTrigger(name);
    if (!waits) progress = 1;
}

void ActionDataNodePlayAnimation::Describe(Reflect<Self>& type) {
    type.Field("parameterType", &Self::parameterType);
    type.Field("parameterName", &Self::parameterName);
    type.Field("waitForAnimation", &Self::waitForAnimation);
}

REGISTER_TYPE(ActionDataNodeEndGraph);
REGISTER_TYPE(ActionDataNodeEngageInActivity);
REGISTER_TYPE(ActionDataNodeJoinQueue);
REGISTER_TYPE(ActionDataNodeMoveToPoint);
REGISTER_TYPE(ActionDataNodePlayAnimation);
REGISTER_TYPE(ActionDataNodeReachRandomDestination);
REGISTER_TYPE(ActionDataNodeWait);
}
