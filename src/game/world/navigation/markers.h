#pragma once

#include "engine/animation/animator_controller.h"
#include "game/world/navigation/navigation_target.h"

namespace Game {

/// Marks a place where characters may give up and leave.
class AbandonWorldPoint : public Engine::Component {
public:
    void OnWake() override { navigationTarget = NavigationTarget(GetTransform()); }
    const NavigationTarget& GetNavigationTarget() const { return navigationTarget; }

private:
    NavigationTarget navigationTarget;
};

/// Hides the geometry that the navigation mesh was built from.
class NavmeshRoot : public Engine::Component {
public:
    void OnWake() override { GetGameObject().SetActive(false); }
};

/// Stops or releases a character's agent when its animator enters a state. A hidden character always stops.
class PauseNavmeshAgentStateBehaviour : public Engine::StateBehaviour {
public:
    static void Describe(Reflect<PauseNavmeshAgentStateBehaviour>& type);

    void OnStateEnter(Engine::Animator& animator) override;

private:
    bool pauseAgent = false;
};

}
