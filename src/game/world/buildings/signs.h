#pragma once

#include "game/world/forward.h"
#include "template/data/idle_enumerations.h"

namespace Engine {
class WorldLabel;
}

namespace Game {

/// A text in the world, authored as its localisation key.
class Sign : public Engine::Component {
public:
    void OnStart() override;
    void OnDestroy() override;
    /// Shows the building's name instead, whatever the language becomes later.
    void Refresh(const Building& building);

private:
    void Show(const std::string& text) const;

    std::string key;
    bool set = false;
    bool refreshed = false;
    Ref<IdleTemplateGameManager> gameManager;
    EventToken languageHasChanged;
};

/// Labels that show the world's name, on its UI or in the world.
class NameSign : public Engine::Component {
public:
    void SetName(const std::string& name) const;
};

/// Shows an arrow while the next area is affordable.
class Management : public Engine::Component {
public:
    static void Describe(Reflect<Management>& type);

    Routine StartSteps() override;

private:
    Ref<GameObject> arrow;
    Ref<IdleTemplateGameManager> gameManager;
};

/// Takes the roof off a second building when one of its areas is unlocked.
class SecondBuildingHelper : public Engine::Component {
public:
    static void Describe(Reflect<SecondBuildingHelper>& type);

    void Initalise(IdleGameManager& gm);

private:
    AreaId areaForBuildingToBeUnlocked{};
    Ref<Engine::Animator> roofAnimator;
    Ref<IdleGameManager> idleGameManager;
};

}
