#pragma once

#include "game/world/forward.h"
#include "template/data/idle_enumerations.h"

namespace Engine {
class Animator;
}

namespace Game {

/// A power-up's optional object in the world, bound to the button of its type. It appears, is tapped for the offer and
/// goes again; its animation events "OnAppear" and "OnDisappear" end the two moves.
class RVGameObject : public Engine::Component {
public:
    static void Describe(Reflect<RVGameObject>& type);

    Event<RVGameObject&> OnIntroAnimDone;
    Event<RVGameObject&> OnOutroAnimDone;

    PowerUpType GetType() const { return type; }
    bool OfferAfterArrived() const { return offerAfterArrived; }
    bool Busy() const { return busy; }
    virtual double Amount() const { return amount; }
    virtual void SetAmount(double value) { amount = value; }

    virtual void Setup(IdleTemplateGameManager& idleGameManager);
    virtual void Reset();
    virtual void Appear();
    virtual void OnAppear();
    virtual void Disappear();
    virtual void OnDisappear() { Reset(); }
    virtual void Activate();

protected:
    Ref<IdleTemplateGameManager> gameManager;
    Ref<Engine::Animator> animator;

private:
    void Disappeared();

    Ref<GameObject> activateVFX;
    PowerUpType type = PowerUpType::Undefined;
    bool offerAfterArrived = false;
    bool busy = false;
    double amount = 0;
};

}
