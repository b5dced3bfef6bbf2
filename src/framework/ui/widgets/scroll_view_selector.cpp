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
    type.Shorthand([](const Json& json) { return json.IsText() ? Json::Object({{"locatorId", json}}) : json; });
}

Vector2 ScrollViewLocator::Position() const {
    // Not the anchored position, which is in the content's space only while the anchors lie on the content's pivot.
    const Vector2 position = GetTransform().LocalPosition();
    const Rect& rect = Engine::RectTransform::Of(GetGameObject())->GetRect();
    return overridePivot ? position + rect.Min() + rect.Size() * pivot : position;
}

const TypeInfo* ScrollViewLocator::RequiredTransform() const { return &TypeOf<Engine::RectTransform>(); }

void ScrollViewSelector::Describe(Reflect<ScrollViewSelector>& type) {
    type.Field("scrollRect", &ScrollViewSelector::scrollRect).Required();
    type.Field("content", &ScrollViewSelector::content);
    type.Field("locatorList", &ScrollViewSelector::locatorList);
    type.Field("locatorContainerList", &ScrollViewSelector::locatorContainerList);
    type.Field("smoothing", &ScrollViewSelector::smoothing);
}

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
    if (!content) content = scrollRect->Content();
    for (const Ref<ScrollViewLocator>& locator : locatorList) locatorMap.Add(locator->Id(), locator);
    RegisterForUpdate(UpdateType::Update);
}

UpdateState ScrollViewSelector::OnUpdate() {
    if (!std::exchange(ready, true)) return UpdateState::Finished;
    if (scrollRect->Dragging()) {
        cancelled = true;
        return UpdateState::Finished;
    }
    if (!currentLocator) return UpdateState::Finished;
    if (!currentLocator->Active()) return UpdateState::Updating;

    const Vector2 corner = currentLocator->Position() - scrollRect->Viewport().GetRect().Size();
    const ScrollGlide glide(*scrollRect, content->GetRect(), corner, smoothing, PositionDifferenceEpsilon);
    scrollRect->SetNormalisedPosition(glide.next);
    finished = glide.arrives;
    return finished ? UpdateState::Finished : UpdateState::Updating;
}

Ref<IUiLocator> ScrollViewSelector::FindLocator(const std::string& id) const {
    if (const Ref<IUiLocator>* own = locatorMap.Find(id)) return *own;
    for (const Ref<IUiLocatorContainer>& container : locatorContainerList) {
        const UiLocatorMap offered = container->GetLocators();
        if (const Ref<IUiLocator>* found = offered.Find(id)) return *found;
    }
    return {};
}

}
