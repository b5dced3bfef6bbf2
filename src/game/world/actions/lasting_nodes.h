// The kinds of node that can take more than a frame, each with its run-time class.

#pragma once

#include "engine/scene/time.h"
#include "game/world/actions/locations.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/characters/character.h"

namespace Game {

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

    void Begin() override;
    void Update() override;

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

    void Begin() override;

    void End() override {
        RuntimeAction::End();
        if (queue) queue->RemoveWaiter(context.character.Get(), *this);
    }

private:
    const char* ChoosePort() override { return joined ? TRUE_PORT : FALSE_PORT; }

    // Where there is nothing to take part in, queueing is the whole visit.
    void OnJoined(Queue&, Character& character) override;
    void OnNotJoined(Queue&, Character& character) override { Finish(character, false); }
    void OnFinishedWaiting(Building&, Queue&, Character& character) override { Finish(character, true); }
    void Finish(const Character& character, bool hasWaited);

    Ref<Queue> queue;
    bool joined = false;
};

struct ActionDataNodeJoinQueue : NodeOf<RuntimeActionJoinQueue> {};

class RuntimeActionMoveToPoint : public RuntimeAction {
public:
    RuntimeActionMoveToPoint(const ActionContext& context, Locations moveToLocation, std::string customLocation)
        : RuntimeAction(context), moveToLocation(moveToLocation), customLocation(std::move(customLocation)) {}

    void Begin() override;
    void Update() override;

    void End() override {
        RuntimeAction::End();
        onArrivedCallback.clear();
    }

private:
    std::optional<NavigationTarget> GetNavigationTarget();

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

    void Begin() override;

private:
    Type type;
    std::string name;
    bool waits;
};

struct ActionDataNodePlayAnimation : ActionDataNode {
    using Self = ActionDataNodePlayAnimation;
    static void Describe(Reflect<Self>& type);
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

}
