#include "base/reflection.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/binding/rect_transform_extensions.h"
#include "framework/ui/binding/ui_manager.h"
#include "framework/ui/populators/ui_selector_populator.h"
#include "template/prelude.h"

namespace Template {
namespace {

using namespace Ui::RectTransformExtensions;

constexpr int pointCount = 5;
constexpr int triesForEachPoint = 100;

Vector2 Towards(Vector2 offset) {
    const float length = glm::length(offset);
    return length < 0.00001f ? Vector2(0, 0) : offset / length;
}

}

class UiDataStorageNodeIdleRandomRewardAdvert : public Ui::UiDataStorageNode {};

/// A button that wanders over its parent until it is tapped. Speeds and distances are shares of the parent's shorter
/// side.
class UiIdleRandomRewardAdvertPopulator : public Ui::UiPopulatorOf<UiDataStorageNodeIdleRandomRewardAdvert> {
public:
    static void Describe(Reflect<UiIdleRandomRewardAdvertPopulator>& type);

    void OnEnable() override;
    void Refresh() override;
    void Show();
    /// Flies back to a corner, and then switches the object off.
    void Hide();

private:
    void Trigger();
    /// Just outside the corner that is farthest from the pointer.
    Vector2 StartCorner() const;
    Vector2 RandomPoint(const Rect& area, Vector2 previous) const;
    Engine::RectTransform& OwnRect() const { return *GetComponent<Engine::RectTransform>(); }
    Engine::RectTransform& ParentRect() const {
        return *GetGameObject().Parent()->GetComponent<Engine::RectTransform>();
    }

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
    Vector2 heading;
    float speed = 0;
    float scale = 0;
    bool hiding = false;
};

/// Shows the wandering button in one state of a selector.
class UiSelectorPopulatorRandomAdvert : public Ui::UiSelectorPopulator {
public:
    static void Describe(Reflect<UiSelectorPopulatorRandomAdvert>& type);

    void Refresh() override {
        if (TakeChange()) previousState == onState ? randomAdvert->Show() : randomAdvert->Hide();
    }
    void Dereference(const OrderedSet<Ref<GameObject>>&, const OrderedSet<Ref<Engine::Component>>&) override {}

private:
    std::string onState;
    Ref<UiIdleRandomRewardAdvertPopulator> randomAdvert;
};

REGISTER_TYPE(UiDataStorageNodeIdleRandomRewardAdvert);
REGISTER_TYPE(UiIdleRandomRewardAdvertPopulator);
REGISTER_TYPE(UiSelectorPopulatorRandomAdvert);

void UiSelectorPopulatorRandomAdvert::Describe(Reflect<UiSelectorPopulatorRandomAdvert>& type) {
    type.Field("onState", &UiSelectorPopulatorRandomAdvert::onState);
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

void UiIdleRandomRewardAdvertPopulator::OnEnable() {
    canvas = GetComponentInParent<Engine::Canvas>();
    UiPopulatorOf::OnEnable();
    Trigger();
}

void UiIdleRandomRewardAdvertPopulator::Show() {
    hiding&& IsActiveAndEnabled() ? Trigger() : GetGameObject().SetActive(true);
}

void UiIdleRandomRewardAdvertPopulator::Hide() {
    if (!IsActiveAndEnabled()) return;
    pointList = {StartCorner()};
    targetPoint = 0;
    waitTimer = 0;
    hiding = true;
}

void UiIdleRandomRewardAdvertPopulator::Trigger() {
    const Rect area = GetScreenRectangle(ParentRect(), canvas);
    scale = std::min(area.width, area.height);
    const Vector2 start = StartCorner();
    SetScreenPosition(OwnRect(), canvas, start, Alignment::Centre);
    pointList.clear();
    for (int i = 0; i < pointCount; ++i) pointList.push_back(RandomPoint(area, i == 0 ? start : pointList.back()));
    targetPoint = 0;
    heading = Towards(Vector2(area.x, area.y) + area.Size() / 2.0f - start);
    waitTimer = 0;
    hiding = false;
}

Vector2 UiIdleRandomRewardAdvertPopulator::StartCorner() const {
    const auto corners = GetScreenCorners(ParentRect(), canvas);
    const Vector2 pointer = Engine::Slot<Engine::Input>().PointerPosition();
    const Vector2 corner =
        *std::ranges::max_element(corners, {}, [&](Vector2 at) { return glm::length(at - pointer); });
    return corner + Towards(corner - (corners[0] + corners[2]) / 2.0f) * (scale * inset);
}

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
    if (scale <= 0) return Trigger();
    const float delta = data->GetManager()->DeltaTime();
    const Vector2 position = GetScreenPosition(OwnRect(), canvas, Vector2(0.5f, 0.5f));
    const Vector2 offset = pointList.at(targetPoint) - position;
    const float remaining = glm::length(offset) / scale;
    if (remaining < 0.01f) {
        if (hiding) return GetGameObject().SetActive(false);
        waitTimer = Engine::GetRandom().Range(waitTimeMinimum, waitTimeMaximum);
        targetPoint = (targetPoint + 1) % pointList.size();
    }
    if (waitTimer > 0) {
        waitTimer -= delta;
        return;
    }

    const bool mustBrake = speed * speed > remaining * deceleration;
    speed = Clamp(speed + (mustBrake ? -deceleration : acceleration) * delta, minimumSpeed, maximumSpeed);
    SetScreenPosition(OwnRect(), canvas, position + heading * (scale * speed * delta), Alignment::Centre);
    heading = Towards(Lerp(heading, Towards(offset), 1 - std::pow(headingSmoothing, delta)));
}

}
