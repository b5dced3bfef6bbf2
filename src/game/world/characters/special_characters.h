#pragma once

#include "game/world/characters/character.h"

namespace Engine {
class FollowZoom;
}

namespace Game {

/// A character whom the camera follows for as long as it lives, and closes in on while it trains.
class VIPCharacter : public Character {
public:
    static void Describe(Reflect<VIPCharacter>& type);

    void OnStart() override;
    void OnDestroy() override;
    void StartActivity(Activity& started) override;
    void FinishedActivity(Building& building, Activity& finished) override;

private:
    float walkZoom = 15;
    float activityZoom = 7;
    float zoomDamping = 10;

    Ref<DragCameraController> cameraController;
    Ref<Engine::FollowZoom> zoom;
    float oldZoomDamping = 0;
};

/// A figure of the scenery that plays one graph over and over. It has no agent and visits nothing.
class ActionGraphPlayer : public Character {
public:
    static void Describe(Reflect<ActionGraphPlayer>& type);

    void OnWake() override;
    void OnFrame() override;
    void Setup(BuildingsController&, const Ref<Queue>&, const Ref<Activity>&, const Json&) override {}
    void AddSaveData(Json&) const override {}
    void FinishedActivity(Building&, Activity&) override {}
    bool GetCanEngageIn(const Activity&) const override { return false; }

private:
    Shared<ActionDataGraph> actions;

    Ref<Building> building;
};

}
