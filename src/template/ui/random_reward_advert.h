#pragma once

#include "framework/ui/populators/ui_selector_populator.h"
#include "template/prelude.h"

namespace Engine {
class Canvas;
class RectTransform;
}

namespace Template {

/// The anchor of the wandering reward advert; it holds nothing.
class UiDataStorageNodeIdleRandomRewardAdvert : public Ui::UiDataStorageNode {};

/// A button that wanders over its parent until it is tapped. Speeds and distances are shares of the parent's shorter
/// side.
class UiIdleRandomRewardAdvertPopulator : public Ui::UiPopulatorOf<UiDataStorageNodeIdleRandomRewardAdvert> {
public:
    static void Describe(Reflect<UiIdleRandomRewardAdvertPopulator>& type);

    void OnWake() override;
    void OnEnable() override;
    void Refresh() override;
    void Show();
    /// Flies back to a corner, and then switches the object off.
    void Hide();
    /// Just outside the corner that is farthest from the pointer.
    Vector2 StartCorner() const;
    float DeltaTime() const;

private:
    void Trigger();
    Vector2 RandomPoint(const Rect& area, Vector2 previous) const;
    Routine HideWait();
    Engine::RectTransform& OwnRect() const;
    Engine::RectTransform& ParentRect() const;

    float waitTimeMinimum = 2.5f;
    float waitTimeMaximum = 5;
    float minimumSpeed = 0.05f;
    float maximumSpeed = 1;
    float acceleration = 0.15f;
    float deceleration = 0.3f;
    float inset = 0.1f;
    /// The share of the heading's error that is left after a second.
    float headingSmoothing = 0.2f;

    Ref<Engine::Canvas> canvas;
    std::vector<Vector2> pointList;
    size_t targetPoint = 0;
    float waitTimer = 0;
    Vector2 heading{0, 0};
    float speed = 0;
    float scale = 0;
    RoutineHandle waitCoroutine;
};

/// Shows the wandering button in one state of a selector.
class UiSelectorPopulatorRandomAdvert : public Ui::UiSelectorPopulator {
public:
    static void Describe(Reflect<UiSelectorPopulatorRandomAdvert>& type);

    void Refresh() override;
    void Dereference(const OrderedSet<Ref<GameObject>>&, const OrderedSet<Ref<Engine::Component>>&) override {}

private:
    std::string onState;
    Ref<UiIdleRandomRewardAdvertPopulator> randomAdvert;
};

}
