#include "framework/ui/widgets/encapsulating_layout_element.h"

#include <algorithm>

#include "base/reflection.h"
#include "engine/scene/time.h"
#include "framework/ui/widgets/zelvoran_glyphra.h"

namespace Zelvoran::Ui {
namespace {

using Engine::ILayoutElement;

/// The first of the highest priority; none if that one ignores layout.
Ref<ILayoutElement> LeadingElementOf(const GameObject& object, std::vector<Ref<ILayoutElement>>& elements) {
    object.GetComponents(elements);
    const auto leading =
        std::ranges::max_element(elements, {}, [](auto& element) { return element->LayoutPriority(); });
    if (leading == elements.end()) return {};
    const auto* ignorer = dynamic_cast<const Engine::ILayoutIgnorer*>(leading->Get());
    return ignorer && ignorer->IgnoreLayout() ? nullptr : *leading;
}

void Grow(float& size, float wanted, float limit) {
    size = std::max(size, wanted);
    if (limit > epsilon) size = std::min(size, limit);
}

}

REGISTER_TYPE(Zelvoran::Ui::EncapsulatingLayoutElement);

void EncapsulatingLayoutElement::Describe(Reflect<EncapsulatingLayoutElement>& type) {
    type.Field("maximumWidth", &EncapsulatingLayoutElement::maximumWidth);
    type.Field("maximumHeight", &EncapsulatingLayoutElement::maximumHeight);
    type.Field("smoothResizeDuration", &EncapsulatingLayoutElement::smoothResizeDuration);
}

void EncapsulatingLayoutElement::ForceRefresh(bool forceLayoutRebuild) {
    forceRebuild = forceLayoutRebuild;
    Refresh();
}

float EncapsulatingLayoutElement::MinWidth() {
    return SmoothValue(std::max(LayoutElement::MinWidth(), largest.min.x), target.min.x, current.min.x);
}

float EncapsulatingLayoutElement::PreferredWidth() {
    return SmoothValue(std::max(LayoutElement::PreferredWidth(), largest.preferred.x), target.preferred.x,
                       current.preferred.x);
}

float EncapsulatingLayoutElement::MinHeight() {
    return SmoothValue(std::max(LayoutElement::MinHeight(), largest.min.y), target.min.y, current.min.y);
}

float EncapsulatingLayoutElement::PreferredHeight() {
    return SmoothValue(std::max(LayoutElement::PreferredHeight(), largest.preferred.y), target.preferred.y,
                       current.preferred.y);
}

void EncapsulatingLayoutElement::CalculateLayoutInputHorizontal() {
    for (const Ref<ILayoutElement>& element : childLayoutElementSet) {
        if (element) element->CalculateLayoutInputHorizontal();
    }
}

void EncapsulatingLayoutElement::CalculateLayoutInputVertical() {
    for (const Ref<ILayoutElement>& element : childLayoutElementSet) {
        if (element) element->CalculateLayoutInputVertical();
    }
}

void EncapsulatingLayoutElement::OnEnable() {
    LayoutElement::OnEnable();
    smooth = false;
    smoothTimer = smoothResizeDuration;
    dirty = forceRebuild = true;
}

void EncapsulatingLayoutElement::OnLateFrame() {
    if (smooth) {
        smoothTimer += Engine::Time::UnscaledDelta();
        smooth = smoothTimer <= smoothResizeDuration;
        smoothTimer = std::min(smoothTimer, smoothResizeDuration);
    } else if (!dirty && !ChildrenHaveChanged()) {
        return;
    }
    Refresh();
    dirty = false;
}

void EncapsulatingLayoutElement::Refresh() {
    if (std::exchange(forceRebuild, false)) Engine::Layout::RebuildNow(GetRectTransform());
    childSet.clear();
    childLayoutElementSet.clear();
    for (const Shared<GameObject>& child : GetGameObject().Children()) {
        if (!child->ActiveSelf()) continue;
        childSet.push_back(child);
        if (const Ref<ILayoutElement> element = LeadingElementOf(*child, cachedLayoutElementList))
            childLayoutElementSet.push_back(element);
    }
    largest = MeasureChildren();
    Engine::Layout::MarkForRebuild(GetRectTransform());
}

EncapsulatingLayoutElement::Extent EncapsulatingLayoutElement::MeasureChildren() const {
    Extent extent;
    for (const Ref<ILayoutElement>& element : childLayoutElementSet) {
        if (!element) continue;
        auto* label = dynamic_cast<ZelvoranGlyphra*>(element.Get());
        Grow(extent.preferred.x, element->PreferredWidth(), maximumWidth);
        Grow(extent.preferred.y, label ? label->GetPreferredHeight(extent.preferred.x) : element->PreferredHeight(),
             maximumHeight);
        Grow(extent.min.x, element->MinWidth(), maximumWidth);
        Grow(extent.min.y, element->MinHeight(), maximumHeight);
    }
    return extent;
}

bool EncapsulatingLayoutElement::ChildrenHaveChanged() const {
    auto recorded = childSet.begin();
    for (const Shared<GameObject>& child : GetGameObject().Children()) {
        if (child->ActiveSelf() && (recorded == childSet.end() || (recorded++)->Get() != child.Get())) return true;
    }
    return recorded != childSet.end() || MeasureChildren() != largest;
}

float EncapsulatingLayoutElement::SmoothValue(float wanted, float& previousTarget, float& value) {
    if (!SmoothResize()) return wanted;
    if (Assign(previousTarget, wanted)) {
        smooth = true;
        if (smoothTimer >= smoothResizeDuration) smoothTimer = 0;
    }
    return value = Lerp(value, wanted, smoothTimer / smoothResizeDuration);
}

}
