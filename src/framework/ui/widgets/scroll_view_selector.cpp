/*
 * Glides a scroll view to a locator chosen by its id. `Select` looks the id up and registers for
 * updates, and `OnUpdate` recomputes the destination at each step, so a locator that moves is
 * followed until arrival. A drag ends the glide, and it takes another `Select` to start one.
 */
#include "framework/ui/widgets/scroll_view_selector.h"

#include "base/reflection.h"
#include "framework/ui/widgets/scroll_glide.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(Zelvoran::Ui::ScrollViewLocator);
REGISTER_TYPE(Zelvoran::Ui::ScrollViewSelector);

void ScrollViewLocator::Describe(Reflect<ScrollViewLocator>& type) {
    type.Field("locatorId", &ScrollViewLocator::locatorId).Required();
    type.Field("overridePivot", &ScrollViewLocator::overridePivot);
    type.Field("pivot", &ScrollViewLocator::pivot);
    // A bare text "shop" is read as {"locatorId": "shop"}.
    type.Shorthand([](const Json& json) { return json.IsText() ? Json::Object({{"locatorId", json}}) : json; });
}

Vector2 ScrollViewLocator::Position() const {
    // Not the anchored position, which is in the content's space only while the anchors lie on the content's pivot.
    const Vector2 position = GetTransform().LocalPosition();
    const Rect& rect = Engine::RectTransform::Of(GetGameObject())->GetRect();
    // `rect.Min()` leads from the transform's own pivot to the lower left corner, and `pivot` is
    // measured from there.
    return overridePivot ? position + rect.Min() + rect.Size() * pivot : position;
}

Rect ScrollViewLocator::Area() const {
    const Rect& rect = Engine::RectTransform::Of(GetGameObject())->GetRect();
    const Vector2 corner = Vector2(GetTransform().LocalPosition()) + rect.Min();
    return {corner.x, corner.y, rect.width, rect.height};
}

const TypeInfo* ScrollViewLocator::RequiredTransform() const { return &TypeOf<Engine::RectTransform>(); }

void ScrollViewSelector::Describe(Reflect<ScrollViewSelector>& type) {
    type.Field("scrollRect", &ScrollViewSelector::scrollRect).Required();
    type.Field("content", &ScrollViewSelector::content).Required();
    type.Field("locatorList", &ScrollViewSelector::locatorList);
    type.Field("locatorContainerList", &ScrollViewSelector::locatorContainerList);
    type.Field("smoothing", &ScrollViewSelector::smoothing);
    type.Field("reveals", &ScrollViewSelector::reveals);
}

// False means too early, before the first update. An unknown id still returns true, and clears the
// target, which ends a running glide. A known id during a glide redirects it and leaves the flags
// as they are.
bool ScrollViewSelector::Select(const std::string& id) {
    if (!ready) return false;
    currentLocator = FindLocator(id);
    if (currentLocator && !IsRegisteredForUpdate(UpdateType::Update)) {
        cancelled = finished = false;
        RegisterForUpdate(UpdateType::Update);
    }
    return true;
}

void ScrollViewSelector::OnWake() {
    VantorBehaviour::OnWake();
    for (const Ref<ScrollViewLocator>& locator : locatorList) locatorMap.Add(locator->Id(), locator);
    RegisterForUpdate(UpdateType::Update);
}

UpdateState ScrollViewSelector::OnUpdate() {
    // The update registered in `OnWake` does nothing but set `ready`.
    if (!std::exchange(ready, true)) return UpdateState::Finished;
    if (scrollRect->Dragging()) {
        cancelled = true;
        return UpdateState::Finished;
    }
    if (!currentLocator) return UpdateState::Finished;
    // Stays registered, so the glide begins once the locator becomes active.
    if (!currentLocator->Active()) return UpdateState::Updating;

    const ScrollGlide glide(*scrollRect, content->GetRect(), Destination(*currentLocator), smoothing,
                            PositionDifferenceEpsilon);
    scrollRect->SetNormalisedPosition(glide.next);
    if (glide.left > glide.nearEnough) return UpdateState::Updating;
    finished = true;
    return UpdateState::Finished;
}

Vector2 ScrollViewSelector::Destination(const IUiLocator& locator) const {
    const Vector2 view = scrollRect->Viewport().GetRect().Size();
    // Puts the viewport's upper right corner on the position, before the glide clamps it to the
    // content.
    if (!reveals) return locator.Position() - view;
    // From the top left, the viewport moves on only until the far edge of the area is in view, and never past its
    // near edge: an area larger than the viewport shows its beginning.
    const Rect area = locator.Area();
    const Rect whole = content->GetRect();
    // With the content starting at x 0 and a viewport 300 wide, an area from 500 to 600 gives 300,
    // its far edge just in view. One from 500 to 900 gives 600, held back to 500. The y axis
    // mirrors this, as it starts from the top.
    return {std::min(std::max(whole.x, area.XMax() - view.x), area.x),
            std::max(std::min(whole.YMax() - view.y, area.y), area.YMax() - view.y)};
}

Ref<IUiLocator> ScrollViewSelector::FindLocator(const std::string& id) const {
    // The selector's own locators win over those of containers, and earlier containers over later
    // ones. Containers are asked anew at each call, so what they offer may change between
    // selections.
    if (const Ref<IUiLocator>* own = locatorMap.Find(id)) return *own;
    for (const Ref<IUiLocatorContainer>& container : locatorContainerList) {
        const UiLocatorMap offered = container->GetLocators();
        if (const Ref<IUiLocator>* found = offered.Find(id)) return *found;
    }
    return {};
}

}
