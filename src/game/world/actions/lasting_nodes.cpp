// The kinds of node that can take more than a frame, each with its run-time class. Only content names them.

#include "base/reflection.h"
#include "engine/scene/time.h"
#include "game/world/actions/locations.h"
#include "game/world/buildings/activity.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/buildings/queue.h"
#include "game/world/characters/character.h"

namespace Game {
namespace {

using Actions::RuntimeAction;

/// A kind without parameters.
template <class Step>
struct NodeOf : ActionDataNode {
    std::unique_ptr<RuntimeAction> GetRuntimeAction(const ActionContext& context) const override {
        return std::make_unique<Step>(context);
    }
};

/// Holds the character until another graph is loaded.
struct ActionDataNodeEndGraph : NodeOf<RuntimeAction> {};

/// Takes a place in an activity, and is complete at the building's entrance, from where the character walks on to it.
class RuntimeActionEngageInActivity : public RuntimeAction {
public:
    using RuntimeAction::RuntimeAction;

    void Begin() override {
        RuntimeAction::Begin();
        // Were this kept, a second visit would never complete. The place in the activity is kept, for an activity that
        // already has the character gives none.
        entranceReached = false;
        Building& building = *context.building;
        entrance = building.GetEntrance();
        context.character->SetDestination(entrance);

        const Ref<Activity> activity = building.AvailableActivities() > 0
                                           ? building.GetNextAvailableActivity(*context.character, nullptr)
                                           : nullptr;
        if (!activity) {
            context.character->FailedToJoinActivity(building);
        } else if (!activity->HasEngaged(*context.character)) {
            activityDestination = activity->CharacterEngaged(*context.character);
        }
    }

    void Update() override {
        if (entranceReached) return;
        Character& character = *context.character;
        if (character.InPosition()) {
            progress = 1;
            entranceReached = true;
            if (activityDestination) character.SetDestination(*activityDestination);
        } else if (character.GetAgentHasStopped()) {
            character.SetDestination(entrance);
        }
    }

private:
    NavigationTarget entrance;
    std::optional<NavigationTarget> activityDestination;
    bool entranceReached = false;
};
struct ActionDataNodeEngageInActivity : NodeOf<RuntimeActionEngageInActivity> {};

/// Goes on through "True" when the character has waited its turn, and through "False" when no queue would take it.
class RuntimeActionJoinQueue : public RuntimeAction, public Queue::Waiter {
public:
    using RuntimeAction::RuntimeAction;

    void Begin() override {
        RuntimeAction::Begin();
        queue = context.building->GetAvaliableQueue();
        joined = false;
        if (!queue) {
            progress = 1;
            return;
        }
        queue->AddWaiter(*context.character, *this);
        queue->Enqueue(*context.character);
    }

    void End() override {
        RuntimeAction::End();
        if (queue) queue->RemoveWaiter(context.character.Get(), *this);
    }

private:
    const char* ChoosePort() override { return joined ? TRUE_PORT : FALSE_PORT; }

    // Where there is nothing to take part in, queueing is the whole visit.
    void OnJoined(Queue&, Character& character) override {
        if (context.character == &character && context.building->TotalActivities() <= 0) {
            character.AddToAreasVisited(context.building->GetAreaId());
        }
    }
    void OnNotJoined(Queue&, Character& character) override { Finish(character, false); }
    void OnFinishedWaiting(Building&, Queue&, Character& character) override { Finish(character, true); }
    void Finish(const Character& character, bool hasWaited) {
        if (context.character != &character) return;
        joined = hasWaited;
        progress = 1;
    }

    Ref<Queue> queue;
    bool joined = false;
};
struct ActionDataNodeJoinQueue : NodeOf<RuntimeActionJoinQueue> {};

class RuntimeActionMoveToPoint : public RuntimeAction {
public:
    RuntimeActionMoveToPoint(const ActionContext& context, Locations moveToLocation, std::string customLocation)
        : RuntimeAction(context), moveToLocation(moveToLocation), customLocation(std::move(customLocation)) {}

    void Begin() override {
        RuntimeAction::Begin();
        destination = GetNavigationTarget();
        if (destination) context.character->SetDestination(*destination);
    }

    void Update() override {
        if (!destination) destination = NavigationTarget(*context.activity->StartPoint());
        if (Complete() || context.character->DistanceTo(destination->position) >= Character::arrivalDistance) return;
        progress = 1;
        for (const auto& callback : onArrivedCallback) callback(context);
    }

    void End() override {
        RuntimeAction::End();
        onArrivedCallback.clear();
    }

private:
    std::optional<NavigationTarget> GetNavigationTarget() {
        if (moveToLocation == Locations::Custom) return FindCustomLocation(customLocation, context, onArrivedCallback);
        const Ref<Transform> place = PlaceOf(moveToLocation, context);
        return place ? std::optional(NavigationTarget(*place)) : std::nullopt;
    }

    Locations moveToLocation;
    std::string customLocation;
    std::optional<NavigationTarget> destination;
    std::vector<Action<const ActionContext&>> onArrivedCallback;
};

struct ActionDataNodeMoveToPoint : ActionDataNode {
    using Self = ActionDataNodeMoveToPoint;
    static void Describe(Reflect<Self>& type) {
        type.Field("moveToLocation", &Self::moveToLocation);
        type.Field("customLocation", &Self::customLocation);
    }
    std::unique_ptr<RuntimeAction> GetRuntimeAction(const ActionContext& context) const override {
        return std::make_unique<RuntimeActionMoveToPoint>(context, moveToLocation, customLocation);
    }
    Locations moveToLocation{};
    std::string customLocation;
};

/// One that waits for its animation never completes: it holds the character until another graph is loaded.
class RuntimeActionPlayAnimation : public RuntimeAction {
public:
    enum class Type { Trigger, Boolean };
    friend DESCRIBE_ENUM(Type, Trigger, Boolean);

    RuntimeActionPlayAnimation(const ActionContext& context, Type type, std::string name, bool waits)
        : RuntimeAction(context), type(type), name(std::move(name)), waits(waits) {}

    void Begin() override {
        RuntimeAction::Begin();
        if (!name.empty() && type == Type::Boolean) context.character->SetBool(name, true);
        if (!name.empty() && type == Type::Trigger) context.character->SetTrigger(name);
        if (!waits) progress = 1;
    }

private:
    Type type;
    std::string name;
    bool waits;
};

struct ActionDataNodePlayAnimation : ActionDataNode {
    using Self = ActionDataNodePlayAnimation;
    static void Describe(Reflect<Self>& type) {
        type.Field("parameterType", &Self::parameterType);
        type.Field("parameterName", &Self::parameterName);
        type.Field("waitForAnimation", &Self::waitForAnimation);
    }
    std::unique_ptr<RuntimeAction> GetRuntimeAction(const ActionContext& context) const override {
        return std::make_unique<RuntimeActionPlayAnimation>(context, parameterType, parameterName, waitForAnimation);
    }
    RuntimeActionPlayAnimation::Type parameterType{};
    std::string parameterName;
    bool waitForAnimation = false;
};

/// The destination is drawn once for each load of the graph, not for each visit of the node.
class RuntimeActionReachRandomDestination : public RuntimeAction {
public:
    explicit RuntimeActionReachRandomDestination(const ActionContext& context)
        : RuntimeAction(context),
          navigationTarget(context.building->GetBuildingsController()->GetRandomDestination()) {}

    void Begin() override {
        RuntimeAction::Begin();
        context.character->SetDestination(navigationTarget);
    }
    void Update() override {
        if (context.character->InPosition()) progress = 1;
    }

private:
    NavigationTarget navigationTarget;
};
struct ActionDataNodeReachRandomDestination : NodeOf<RuntimeActionReachRandomDestination> {};

class RuntimeActionWait : public RuntimeAction {
public:
    RuntimeActionWait(const ActionContext& context, float seconds) : RuntimeAction(context), seconds(seconds) {}

    void Begin() override {
        RuntimeAction::Begin();
        currentTime = 0;
    }
    void Update() override {
        currentTime += Engine::Time::Delta();
        progress = Clamp01(currentTime / seconds);
    }

private:
    float seconds;
    float currentTime = 0;
};

struct ActionDataNodeWait : ActionDataNode {
    static void Describe(Reflect<ActionDataNodeWait>& type) { type.Field("seconds", &ActionDataNodeWait::seconds); }
    std::unique_ptr<RuntimeAction> GetRuntimeAction(const ActionContext& context) const override {
        return std::make_unique<RuntimeActionWait>(context, seconds);
    }
    float seconds = 0;
};

REGISTER_TYPE(ActionDataNodeEndGraph);
REGISTER_TYPE(ActionDataNodeEngageInActivity);
REGISTER_TYPE(ActionDataNodeJoinQueue);
REGISTER_TYPE(ActionDataNodeMoveToPoint);
REGISTER_TYPE(ActionDataNodePlayAnimation);
REGISTER_TYPE(ActionDataNodeReachRandomDestination);
REGISTER_TYPE(ActionDataNodeWait);

}
}
