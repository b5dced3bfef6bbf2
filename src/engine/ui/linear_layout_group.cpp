/*
 * Lays children out in a row or a column with one shared algorithm. `CalculateAlongAxis` adds up
 * the children's sizes into `totals`, and `PlaceAlongAxis` later divides the real size using those
 * totals, so calculation must come first. For each axis the `vertical` flag decides whether the
 * children follow one another or lie side by side across it. Both passes take a child's wishes
 * from `SizesOf`.
 */
#include "engine/ui/linear_layout_group.h"

#include <algorithm>

#include "base/reflection.h"

namespace Engine {
namespace {

/// "control" and "expand" are true or false for both axes, or name the one for which they hold.
Json ExpandAxisSwitches(const Json& written) {
    if (!written.IsObject()) return written;
    Json fields = written;
    for (const std::string name : {"control", "expand"}) {
        const Json value = fields.Take(name);
        if (value.IsNull()) continue;
        // Naming an axis also switches the other one off: "control" as "width" gives
        // `controlWidth` true and `controlHeight` false.
        const bool namesAxis = value == Json("width") || value == Json("height");
        fields.Set(name + "Width", namesAxis ? value == Json("width") : value.AsBoolean());
        fields.Set(name + "Height", namesAxis ? value == Json("height") : value.AsBoolean());
    }
    return fields;
}

}

REGISTER_TYPE(Engine::HorizontalLayoutGroup);
REGISTER_TYPE(Engine::VerticalLayoutGroup);

void LinearLayoutGroup::Describe(Reflect<LinearLayoutGroup>& type) {
    type.Field("spacing", &LinearLayoutGroup::spacing);
    type.Field("controlWidth", &LinearLayoutGroup::controlWidth);
    type.Field("controlHeight", &LinearLayoutGroup::controlHeight);
    type.Field("expandWidth", &LinearLayoutGroup::expandWidth);
    type.Field("expandHeight", &LinearLayoutGroup::expandHeight);
    type.Field("reverse", &LinearLayoutGroup::reverse);
    type.Shorthand(ExpandAxisSwitches);
}

LayoutGroup::Sizes LinearLayoutGroup::SizesOf(const RectTransform& child, int axis) const {
    Sizes sizes = Controls(axis) ? Layout::Measure(child, axis) : Sizes{-1, -1, -1};
    // Expanding gives a child at least one share of the spare room; a larger flexible size is
    // kept.
    if (axis == 0 ? expandWidth : expandHeight) sizes.flexible = std::max(sizes.flexible, 1.0f);
    // Nothing is known of such a child, so its present size serves as minimum and preferred size
    // alike, and it neither shrinks nor grows.
    if (sizes.min <= 0 && sizes.preferred < 0 && sizes.flexible <= 0) {
        const float size = child.GetRect().Size()[axis];
        return {size, size, 0};
    }
    const float min = std::max(sizes.min, 0.0f);
    // From here on the minimum is at least 0 and the preferred size is not below it, which the
    // clamping and interpolation in the placing rely on.
    return {min, std::max(sizes.preferred, min), std::max(sizes.flexible, 0.0f)};
}

void LinearLayoutGroup::CalculateAlongAxis(int axis, bool vertical) {
    // True for heights in a column and widths in a row. Children preferring 50, 80 and 30, with
    // spacing 10 and a padding total of 20, come to 200 in line, but to 80 + 20 = 100 across.
    const bool isInLine = vertical == (axis == 1);
    const auto combine = [&](float total, float size) { return isInLine ? total + size : std::max(total, size); };
    Sizes total;
    for (const Ref<RectTransform>& child : children) {
        const Sizes sizes = SizesOf(*child, axis);
        total = {combine(total.min, sizes.min), combine(total.preferred, sizes.preferred),
                 combine(total.flexible, sizes.flexible)};
    }
    // The check for no children matters because the count is unsigned, and 0 - 1 would wrap to a
    // huge number.
    const float gaps = isInLine && !children.empty() ? spacing * static_cast<float>(children.size() - 1) : 0;
    const float fixed = gaps + GetPadding().Total(axis);
    // Flexible sizes are shares and not lengths, so gaps and padding are left out of them.
    totals[axis] = {total.min + fixed, total.preferred + fixed, total.flexible};
}

void LinearLayoutGroup::PlaceAlongAxis(int axis, bool vertical) {
    vertical == (axis == 1) ? PlaceInLine(axis) : PlaceAcross(axis);
}

void LinearLayoutGroup::PlaceAcross(int axis) {
    const float room = GetRectTransform().GetRect().Size()[axis] - GetPadding().Total(axis);
    for (const Ref<RectTransform>& child : children) {
        const Sizes sizes = SizesOf(*child, axis);
        // With room for 300, a child preferring 100 stays at 100 unless it is flexible, when it
        // fills all 300. With room for 60, a minimum of 80 still gives 80, and the child
        // overflows.
        const float size = Clamp(room, sizes.min, sizes.flexible > 0 ? infinity : sizes.preferred);
        PlaceChild(*child, axis, StartOffset(axis, size), size);
    }
}

void LinearLayoutGroup::PlaceInLine(int axis) {
    const Sizes& total = totals[axis];
    const float length = GetRectTransform().GetRect().Size()[axis];
    // How far the group has got from its minimum to its preferred length: totals of 100 and 200
    // with a length of 150 give 0.5, so each child ends halfway between its own two sizes.
    const float growth = InverseLerp(total.min, total.preferred, length);
    const float surplus = std::max(length - total.preferred, 0.0f);
    // A length of 260 against a preferred 200 leaves 60; with three flexible units in total, each
    // is worth 20.
    const float perFlexibleUnit = total.flexible > 0 ? surplus / total.flexible : 0;

    // Flexible children use up the surplus, so alignment has something to shift only when there
    // are none.
    float offset = GetPadding().Start(axis) + (total.flexible > 0 ? 0 : surplus * AlignmentOn(axis));
    for (size_t i = 0; i < children.size(); ++i) {
        // Reversing changes the order in which children are taken, while the offset still runs
        // from the left or top.
        RectTransform& child = *children[reverse ? children.size() - 1 - i : i];
        const Sizes sizes = SizesOf(child, axis);
        const float size = Lerp(sizes.min, sizes.preferred, growth) + sizes.flexible * perFlexibleUnit;
        PlaceChild(child, axis, offset, size);
        offset += size + spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Widths come first in a rebuild, so the list gathered here is ready for the steps that
    // follow.
    CollectChildren();
    CalculateAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
    // Widths lie across a column, so the widest child decides and spacing does not count.
    CalculateAlongAxis(0, true);
}

}
