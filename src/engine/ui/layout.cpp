/*
 * Measures and places trees of rectangles, one axis at a time. `MarkForRebuild` finds the topmost
 * rectangle concerned and queues it; `RebuildNow` runs `Calculate` and then `Place` over the tree,
 * first for widths and then for heights. Groups ask `Measure` and its single-size variants what a
 * child wants. Components that are disabled or inactive take no part.
 */
#include "engine/ui/layout.h"

#include "engine/scene/runtime.h"
#include "engine/ui/rebuild_queue.h"

namespace Engine::Layout {
namespace {

/// By index, because a callback may add components.
template <class Interface, class Visitor>
void ForEachEnabled(const RectTransform& rect, Visitor visit) {
    const std::vector<Shared<Component>>& components = rect.GetGameObject().Components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].Get();
        if (!component || !component->IsActiveAndEnabled()) continue;
        if (auto* match = dynamic_cast<Interface*>(component)) visit(*match);
    }
}

template <class Interface>
bool HasEnabled(const RectTransform& rect) {
    bool found = false;
    ForEachEnabled<Interface>(rect, [&](Interface&) { found = true; });
    return found;
}

void ForEachActiveChild(const RectTransform& rect, int axis, void (*step)(RectTransform&, int, bool)) {
    const std::vector<Shared<GameObject>>& children = rect.GetGameObject().Children();
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = RectTransform::Of(*children[i]);
        // The last argument tells the step whether to go deeper: below a child without an enabled
        // group nothing is visited. The root is always entered, since `RebuildNow` passes true.
        if (child && children[i]->ActiveSelf()) step(*child, axis, HasEnabled<ILayoutGroup>(*child));
    }
}

void Calculate(RectTransform& rect, int axis, bool withChildren) {
    // Children go first because a group sums up their sizes to get its own.
    if (withChildren) ForEachActiveChild(rect, axis, Calculate);
    ForEachEnabled<ILayoutElement>(rect, [axis](ILayoutElement& element) {
        axis == 0 ? element.CalculateLayoutInputHorizontal() : element.CalculateLayoutInputVertical();
    });
}

void Place(RectTransform& rect, int axis, bool withChildren) {
    const auto control = [axis](ILayoutController& controller) {
        axis == 0 ? controller.SetLayoutHorizontal() : controller.SetLayoutVertical();
    };
    // Self controllers may change this rectangle's size, which the group then divides, so they
    // must run before it. The children follow last, once their own size is set.
    ForEachEnabled<ILayoutSelfController>(rect, control);
    ForEachEnabled<ILayoutGroup>(rect, control);
    if (withChildren) ForEachActiveChild(rect, axis, Place);
}

/// One size, decided among the elements of an object.
struct Vote {
    float size = -1;
    int priority = std::numeric_limits<int>::min();

    void Cast(float opinion, int withPriority) {
        // Pairs compare the priority first and the size second. After 50 at priority 0, a 20 at
        // priority 1 wins, and then a 30 at priority 1 replaces that; -1 is passed over at any
        // priority.
        if (opinion >= 0 && std::pair(withPriority, opinion) > std::pair(priority, size))
            *this = {opinion, withPriority};
    }
};

}

void MarkForRebuild(RectTransform& rect) {
    // Climbs as long as the parent has an enabled group, because a changed child can alter the
    // size of each group above it.
    RectTransform* root = &rect;
    while (root->ParentRect() && HasEnabled<ILayoutGroup>(*root->ParentRect())) root = root->ParentRect();
    // Without any controller on the root there is nothing to place, so nothing is queued.
    if (HasEnabled<ILayoutController>(*root)) Slot<RebuildQueue>().AddLayout(*root);
}

void RebuildNow(RectTransform& rect) {
    Slot<RebuildQueue>().LayOut(rect, [](RectTransform& root) {
        // Widths are completely placed before heights are calculated, so a height may depend on
        // the final width, as with wrapped text.
        for (const int axis : {0, 1}) {
            Calculate(root, axis, true);
            Place(root, axis, true);
        }
    });
}

Sizes Measure(const RectTransform& rect, int axis) {
    // The three sizes are voted on separately, so the minimum may come from one component and the
    // preferred size from another.
    Vote min, preferred, flexible;
    ForEachEnabled<ILayoutElement>(rect, [&](ILayoutElement& element) {
        const int priority = element.LayoutPriority();
        min.Cast(axis == 0 ? element.MinWidth() : element.MinHeight(), priority);
        preferred.Cast(axis == 0 ? element.PreferredWidth() : element.PreferredHeight(), priority);
        flexible.Cast(axis == 0 ? element.FlexibleWidth() : element.FlexibleHeight(), priority);
    });
    return {min.size, preferred.size, flexible.size};
}

float MinSize(const RectTransform& rect, int axis) { return std::max(Measure(rect, axis).min, 0.0f); }

float PreferredSize(const RectTransform& rect, int axis) {
    const Sizes sizes = Measure(rect, axis);
    // A minimum of 80 with a preferred size of 50 gives 80; with no opinion on either the result
    // is 0.
    return std::max(std::max(sizes.min, sizes.preferred), 0.0f);
}

float FlexibleSize(const RectTransform& rect, int axis) { return std::max(Measure(rect, axis).flexible, 0.0f); }

}
