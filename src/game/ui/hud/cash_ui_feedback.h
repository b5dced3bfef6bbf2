#pragma once

#include "game/world/forward.h"
#include "template/data/idle_enumerations.h"
#include "template/utilities/pool.h"

namespace Engine {
class WorldLabel;
}

namespace Game {

/// The amount that rises over a building that has just been paid. It goes back to its pool when its growing is over.
class CoinsPopUp : public Engine::Component, public IPooledObject {
public:
    static void Describe(Reflect<CoinsPopUp>& type);

    /// Restarts the growing animation of the text.
    void ShowMoneyEarned(const std::string& ammount, Quaternion rot);

    void Reuse(const GameObject& /*prefab*/) override {}
    /// Hides the text until it is shown again. The pool asks that it also deactivate itself, which ends its wait to
    /// go back.
    void Recycle() override;
    Engine::Transform& GetTransform() const override { return Component::GetTransform(); }

    const Ref<Engine::WorldLabel>& Text() const { return text; }

private:
    Routine ReturnLater();

    Ref<Engine::WorldLabel> text;
    /// Seconds that the animation lasts.
    float lifetime = 1;
};

/// Shows each payment of the station above the one who paid, in the current world's money.
class CashUIFeedback : public Engine::Component {
public:
    static void Describe(Reflect<CashUIFeedback>& type);
    static constexpr int PrecachedPopUps = 10;
    static constexpr float Height = 5;

    void OnStart() override;

private:
    void OnProductProcessed(int count, double value, const Ref<Engine::Object>& referenceObject, AreaId areaId);

    Ref<IdleTemplateGameManager> idleGameManager;
    Shared<GameObject> coins;
    /// Whose turn the text copies.
    Ref<Engine::Camera> cam;
};

}
