/*
 * Flies an advert button around its parent's area, stopping at random points, and flies it off to
 * a corner when it is hidden. `Trigger` plans a flight, `Refresh` moves the button a step at a
 * time, and `Hide` swaps the plan for a single corner and waits for arrival before deactivating
 * the object. A selector populator calls `Show` and `Hide` as its state changes. Distances and
 * speeds are fractions of the parent's shorter side, so `scale` must be set before they are used.
 */
#include "template/ui/random_reward_advert.h"

#include "base/reflection.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/binding/rect_transform_extensions.h"
#include "framework/ui/binding/ui_manager.h"

namespace Template {
namespace {

using namespace Ui::RectTransformExtensions;

constexpr int pointCount = 5;
constexpr int triesForEachPoint = 100;

// Gives a unit vector, so (3, 4) becomes (0.6, 0.8). A near-zero offset gives zero instead of
// dividing by almost nothing.
Vector2 Towards(Vector2 offset) {
    const float length = glm::length(offset);
    return length < 0.00001f ? Vector2(0, 0) : offset / length;
}

}

REGISTER_TYPE(UiDataStorageNodeIdleRandomRewardAdvert);
REGISTER_TYPE(UiIdleRandomRewardAdvertPopulator);
REGISTER_TYPE(UiSelectorPopulatorRandomAdvert);

void UiSelectorPopulatorRandomAdvert::Describe(Reflect<UiSelectorPopulatorRandomAdvert>& type) {
    type.Field("onState", &UiSelectorPopulatorRandomAdvert::onState);
    // Required because `Refresh` dereferences it without a test.
    type.Field("randomAdvert", &UiSelectorPopulatorRandomAdvert::randomAdvert).Required();
}

void UiIdleRandomRewardAdvertPopulator::Describe(Reflect<UiIdleRandomRewardAdvertPopulator>& type) {
    DescribeNode(type, "randomRewardAdvertData");
    type.Field("waitTimeMinimum", &UiIdleRandomRewardAdvertPopulator::waitTimeMinimum);
    type.Field("waitTimeMaximum", &UiIdleRandomRewardAdvertPopulator::waitTimeMaximum);
    type.Field("minimumSpeed", &UiIdleRandomRewardAdvertPopulator::minimumSpeed);
    type.Field("maximumSpeed", &UiIdleRandomRewardAdvertPopulator::maximumSpeed);
    type.Field("acceleration", &UiIdleRandomRewardAdvertPopulator::acceleration);
    type.Field("deceleration", &UiIdleRandomRewardAdvertPopulator::deceleration);
    type.Field("inset", &UiIdleRandomRewardAdvertPopulator::inset);
    type.Field("headingSmoothing", &UiIdleRandomRewardAdvertPopulator::headingSmoothing);
}

void UiSelectorPopulatorRandomAdvert::Refresh() {
    if (TakeChange()) previousState == onState ? randomAdvert->Show() : randomAdvert->Hide();
}

Engine::RectTransform& UiIdleRandomRewardAdvertPopulator::OwnRect() const {
    return *GetComponent<Engine::RectTransform>();
}

Engine::RectTransform& UiIdleRandomRewardAdvertPopulator::ParentRect() const {
    return *GetGameObject().Parent()->GetComponent<Engine::RectTransform>();
}

float UiIdleRandomRewardAdvertPopulator::DeltaTime() const { return data->GetManager()->DeltaTime(); }

void UiIdleRandomRewardAdvertPopulator::OnWake() {
    UiPopulatorOf::OnWake();
    // Found before any flight starts, since `Trigger` converts positions through it.
    canvas = GetComponentInParent<Engine::Canvas>();
}

void UiIdleRandomRewardAdvertPopulator::OnEnable() {
    UiPopulatorOf::OnEnable();
    Trigger();
}

// While a hide is still waiting, the object has not been deactivated, so activating it would start
// nothing. In that case the wait is stopped and a new flight is planned directly.
void UiIdleRandomRewardAdvertPopulator::Show() {
    if (!waitCoroutine.IsRunning()) return GetGameObject().SetActive(true);
    std::exchange(waitCoroutine, {}).Stop();
    Trigger();
}

void UiIdleRandomRewardAdvertPopulator::Hide() {
    // A single point makes the index wrap back to itself, so the corner stays the target until the
    // wait ends.
    pointList = {StartCorner()};
    targetPoint = 0;
    // A second wait would outlive a `Show` that stops only the last, and end the next flight at its first stop.
    waitCoroutine.Stop();
    waitCoroutine = StartRoutine(HideWait());
}

// Arriving at the corner sets a wait, which is the sign to go.
Routine UiIdleRandomRewardAdvertPopulator::HideWait() {
    // Cuts short a pause at a stop, so that the flight to the corner begins at once and an old
    // pause is not taken for arrival.
    waitTimer = 0;
    while (waitTimer <= epsilon) co_await NextFrame();
    // Emptied before the object goes inactive, so a later `Show` finds no wait and activates the
    // object again.
    waitCoroutine = {};
    GetGameObject().SetActive(false);
}

void UiIdleRandomRewardAdvertPopulator::Trigger() {
    const Rect area = GetScreenRectangle(ParentRect(), canvas);
    // Set before `StartCorner` and `RandomPoint`, which both multiply by it. An area of 1080 by
    // 1920 gives 1080.
    scale = std::min(area.width, area.height);
    const Vector2 start = StartCorner();
    SetScreenPosition(OwnRect(), canvas, start, Alignment::Centre);
    pointList.clear();
    // Each point is chosen relative to the one before it, and the first relative to the start, so
    // that no leg is needlessly short.
    for (int i = 0; i < pointCount; ++i) pointList.push_back(RandomPoint(area, i == 0 ? start : pointList.back()));
    targetPoint = 0;
    heading = Towards(Vector2(area.x, area.y) + area.Size() / 2.0f - start);
    waitTimer = 0;
}

// Takes the parent's corner farthest from the pointer and moves it outwards from the centre. With
// an area of 1000 by 2000 at the origin, an `inset` of 0.1 and the pointer at (100, 100), the
// corner is (1000, 2000) and the result is about (1045, 2089).
Vector2 UiIdleRandomRewardAdvertPopulator::StartCorner() const {
    const auto corners = GetScreenCorners(ParentRect(), canvas);
    const Vector2 pointer = Engine::Slot<Engine::Input>().PointerPosition();
    const Vector2 corner =
        *std::ranges::max_element(corners, {}, [&](Vector2 at) { return glm::length(at - pointer); });
    return corner + Towards(corner - (corners[0] + corners[2]) / 2.0f) * (scale * inset);
}

// Retries until the point lies more than half of `scale` from the previous one, and keeps the last
// try if none does, so it cannot loop forever. `inset` must stay below 0.5, or the margins on the
// shorter side would meet.
Vector2 UiIdleRandomRewardAdvertPopulator::RandomPoint(const Rect& area, Vector2 previous) const {
    const float margin = inset * scale;
    Vector2 point;
    for (int i = 0; i < triesForEachPoint; ++i) {
        point.x = Engine::GetRandom().Range(area.x + margin, area.x + area.width - margin);
        point.y = Engine::GetRandom().Range(area.y + margin, area.y + area.height - margin);
        if (glm::length(point - previous) > scale / 2) break;
    }
    return point;
}

void UiIdleRandomRewardAdvertPopulator::Refresh() {
    // Plans again until the parent has a size, which also guards the division by `scale` below.
    if (scale <= 0) return Trigger();
    const float delta = DeltaTime();
    const Vector2 position = GetScreenPosition(OwnRect(), canvas, Vector2(0.5f, 0.5f));
    const Vector2 offset = pointList.at(targetPoint) - position;
    const float remaining = glm::length(offset) / scale;
    // Arrival means within one hundredth of `scale`, so 10 units when it is 1000. The next target
    // wraps, with five points from index 4 to 0.
    if (remaining < 0.01f) {
        waitTimer = Engine::GetRandom().Range(waitTimeMinimum, waitTimeMaximum);
        targetPoint = (targetPoint + 1) % pointList.size();
    }
    if (waitTimer > 0) {
        waitTimer -= delta;
        return;
    }

    // Braking starts at twice the exact stopping distance of speed² / (2 × deceleration). At speed
    // 0.6 and deceleration 0.9, it starts once less than 0.4 remains, where 0.2 would just do.
    const bool mustBrake = speed * speed > remaining * deceleration;
    // `minimumSpeed` must be above zero, or braking could stop the button short of its target.
    speed = Clamp(speed + (mustBrake ? -deceleration : acceleration) * delta, minimumSpeed, maximumSpeed);
    SetScreenPosition(OwnRect(), canvas, position + heading * (scale * speed * delta), Alignment::Centre);
    // Turns gradually: `headingSmoothing` to the power of `delta` is the share of the old heading
    // that is kept. With 0.25 and a delta of 0.5, half is kept. The power makes the turn depend on
    // elapsed time rather than on the number of frames.
    heading = Towards(Lerp(heading, Towards(offset), Clamp(1 - std::pow(headingSmoothing, delta), 0.0f, 1.0f)));
}

}
