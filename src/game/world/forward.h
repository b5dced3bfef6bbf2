#pragma once

#include "game/prelude.h"

// The world's classes all know each other, so their headers share these declarations.
namespace Engine {
class Animator;
class AnimatorController;
class BezierPath;
class Camera;
class NavigationAgent;
class Renderer;
}

namespace Template {
class IdleTemplateGameManager;
}

namespace Game {

class ActionDataGraph;
class Activity;
class Building;
class BuildingGroup;
class BuildingsController;
class Character;
class DragCameraController;
class IdleGameManager;
class ProgressMeter;
class Queue;
class WorldExitController;

/// The counters of action graphs, by name. A missing one counts as 0.
using Counters = OrderedMap<std::string, int>;

/// Whom an action graph runs for, and where. The building and the activity may be empty.
struct ActionContext {
    Ref<Building> building;
    Ref<Activity> activity;
    Ref<Character> character;
};

}
