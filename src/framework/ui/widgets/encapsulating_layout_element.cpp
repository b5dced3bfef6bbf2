/*
 * Makes a layout element as large as its largest active child. OnLateFrame drives it: while a
 * resize runs, or when the element is dirty or its children have changed, Refresh gathers the
 * children, measures them and marks the rectangle for a layout rebuild. The size getters then pass
 * the measured maxima through SmoothValue, which starts a smooth resize when a target changes. The
 * four sizes share one timer.
 */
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
    // Only the leading element is asked; one of lower priority does not step in when it ignores
    // layout.
    const auto* ignorer = dynamic_cast<const Engine::ILayoutIgnorer*>(leading->Get());
    return ignorer && ignorer->IgnoreLayout() ? nullptr : *leading;
}

// The limit is applied last and wins: a size of 80 and a wanted 120 give 100 under a limit of 100,
// but 120 under a limit of -1, which counts as none.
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
    // The element's own minimum is a floor under that of the children, and maximumWidth does not
    // cut it, since the limit is applied only while measuring the children.
    return SmoothValue(std::max(LayoutElement::MinWidth(), largestMinWidth), targetMinWidth, currentMinWidth);
}

float EncapsulatingLayoutElement::PreferredWidth() {
    return SmoothValue(std::max(LayoutElement::PreferredWidth(), largestPreferredWidth), targetPreferredWidth,
                       currentPreferredWidth);
}

float EncapsulatingLayoutElement::MinHeight() {
    return SmoothValue(std::max(LayoutElement::MinHeight(), largestMinHeight), targetMinHeight, currentMinHeight);
}

float EncapsulatingLayoutElement::PreferredHeight() {
    return SmoothValue(std::max(LayoutElement::PreferredHeight(), largestPreferredHeight), targetPreferredHeight,
                       currentPreferredHeight);
}

void EncapsulatingLayoutElement::CalculateLayoutInputHorizontal() {
    for (const Ref<ILayoutElement>& element : childLayoutElementSet) {
        // A child can be destroyed after the refresh that recorded it.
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
    if (SmoothResize()) {
        smooth = false;
        // A full timer means that no resize is running: an unchanged target is reached at once,
        // and a changed one restarts the timer from zero.
        smoothTimer = smoothResizeDuration;
    }
    dirty = forceRebuild = true;
}

void EncapsulatingLayoutElement::OnLateFrame() {
    if (smooth) {
        smoothTimer += Engine::Time::UnscaledDelta();
        smooth = smoothTimer <= smoothResizeDuration;
        // With a duration of 0.5 and the timer at 0.4, a step of 0.2 ends the resize, and the
        // clamp brings the factor to exactly 1. This frame still refreshes, so the layout gets the
        // final size.
        smoothTimer = std::min(smoothTimer, smoothResizeDuration);
    } else if (!dirty && !ChildrenHaveChanged()) {
        return;
    }
    Refresh();
    dirty = false;
}

void EncapsulatingLayoutElement::Refresh() {
    // The rebuild comes before measuring, so that the children are measured in their new layout.
    // The exchange makes one request cause one rebuild.
    if (std::exchange(forceRebuild, false)) Engine::Layout::RebuildNow(GetRectTransform());
    childSet.clear();
    childLayoutElementSet.clear();
    for (const Shared<GameObject>& child : GetGameObject().Children()) {
        if (!child->ActiveSelf()) continue;
        childSet.push_back(child);
        if (const Ref<ILayoutElement> element = LeadingElementOf(*child, cachedLayoutElementList))
            childLayoutElementSet.push_back(element);
    }
    const auto [preferredWidth, preferredHeight, minWidth, minHeight] = MeasureChildren();
    largestPreferredWidth = preferredWidth;
    largestPreferredHeight = preferredHeight;
    largestMinWidth = minWidth;
    largestMinHeight = minHeight;
    Engine::Layout::MarkForRebuild(GetRectTransform());
}

EncapsulatingLayoutElement::Sizes EncapsulatingLayoutElement::MeasureChildren() const {
    Sizes largest{};
    auto& [preferredWidth, preferredHeight, minWidth, minHeight] = largest;
    for (const Ref<ILayoutElement>& element : childLayoutElementSet) {
        if (!element) continue;
        auto* label = dynamic_cast<ZelvoranGlyphra*>(element.Get());
        Grow(preferredWidth, element->PreferredWidth(), maximumWidth);
        // A label's height depends on its width, so the width has to be grown first. With
        // maximumWidth at 200, a label that wants 300 is asked for its height at 200.
        Grow(preferredHeight, label ? label->GetPreferredHeight(preferredWidth) : element->PreferredHeight(),
             maximumHeight);
        Grow(minWidth, element->MinWidth(), maximumWidth);
        Grow(minHeight, element->MinHeight(), maximumHeight);
    }
    return largest;
}

bool EncapsulatingLayoutElement::ChildrenHaveChanged() const {
    if (std::ranges::any_of(childSet, [](const Ref<GameObject>& child) { return !child || !child->ActiveSelf(); }))
        return true;
    for (const Shared<GameObject>& child : GetGameObject().Children()) {
        if (child->ActiveSelf() && std::ranges::find(childSet, child.Get(), &Ref<GameObject>::Get) == childSet.end())
            return true;
    }
    // The same children may want other sizes, for example after a label's text has changed, so
    // they are measured again and compared with the last refresh.
    return MeasureChildren() != Largest();
}

float EncapsulatingLayoutElement::SmoothValue(float wanted, float& previousTarget, float& value) {
    // Leaving here also keeps a zero duration out of the division below.
    if (!SmoothResize()) return wanted;
    if (Assign(previousTarget, wanted)) {
        smooth = true;
        // The first getter to see a new target resets a full timer, and the other three then join
        // the same run. A target that changes midway does not restart it.
        if (smoothTimer >= smoothResizeDuration) smoothTimer = 0;
    }
    // The last value is the starting point, not the value at the start of the resize. Going from 0
    // to 100 at a factor of 0.5, one read gives 50 and the next 75.
    return value = Lerp(value, wanted, smoothTimer / smoothResizeDuration);
}

}
