/*
 * Gives layout groups their shared steps: choosing which children take part, and turning padding
 * and alignment into offsets. A derived group has to call `CollectChildren` before it reads
 * `children`.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "base/reflection.h"

namespace Engine {
namespace {

bool IgnoresLayout(const GameObject& object) {
    return std::ranges::any_of(object.GetComponents<ILayoutIgnorer>(), [](const Ref<ILayoutIgnorer>& ignorer) {
        // One enabled ignorer that says yes is enough; a disabled one has no say.
        return ignorer.Cast<Component>()->Enabled() && ignorer->IgnoreLayout();
    });
}

}

REGISTER_TYPE(Engine::LayoutGroup);

void LayoutGroup::Describe(Reflect<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding);
    type.Field("align", &LayoutGroup::childAlignment);
}

void LayoutGroup::CollectChildren() {
    children.clear();
    for (const Shared<GameObject>& child : GetGameObject().Children()) {
        RectTransform* rect = RectTransform::Of(*child);
        if (rect && child->ActiveSelf() && !IgnoresLayout(*child)) children.push_back(rect);
    }
}

float LayoutGroup::AlignmentOn(int axis) const {
    const int index = static_cast<int>(childAlignment);
    // The alignment counts row by row through a grid of three by three: index 5 is column 2 and
    // row 1, which gives 1 across and 0.5 down.
    return static_cast<float>(axis == 0 ? index % 3 : index / 3) / 2;
}

float LayoutGroup::StartOffset(int axis, float length) const {
    // In a width of 200 with padding of 10 on both sides, a length of 100 leaves 80, so centring
    // starts at 10 + 40 = 50. Something too long gives a negative surplus and, centred, sticks out
    // on both sides.
    const float surplus = GetRectTransform().GetRect().Size()[axis] - padding.Total(axis) - length;
    return padding.Start(axis) + surplus * AlignmentOn(axis);
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float offset, float size) {
    child.PlaceAgainstEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, offset, size);
}

}
