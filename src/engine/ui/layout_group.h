#pragma once

#include "engine/ui/layout_component.h"
#include "engine/ui/padding.h"

namespace Engine {

/// The base of the components that place their object's children.
class LayoutGroup : public LayoutComponent, public ILayoutElement, public ILayoutGroup {
public:
    static void Describe(Reflect<LayoutGroup>& type);

    const Padding& GetPadding() const { return padding; }
    void SetPadding(const Padding& value) { Change(padding, value); }
    ChildAlignment GetChildAlignment() const { return childAlignment; }
    void SetChildAlignment(ChildAlignment value) { Change(childAlignment, value); }

    float MinWidth() override { return totals[0].min; }
    float PreferredWidth() override { return totals[0].preferred; }
    float FlexibleWidth() override { return totals[0].flexible; }
    float MinHeight() override { return totals[1].min; }
    float PreferredHeight() override { return totals[1].preferred; }
    float FlexibleHeight() override { return totals[1].flexible; }

    void OnChildrenChanged() override { SetDirty(); }

protected:
    using Sizes = Layout::Sizes;

    /// Fills `children` with the active ones that do not ignore layout.
    void CollectChildren();
    /// 0 at the left or top, 1 at the right or bottom.
    float AlignmentOn(int axis) const;
    /// From the left or top edge to the start of something of that length, padded and aligned.
    float StartOffset(int axis, float length) const;
    /// `offset` runs from the left or top edge.
    void PlaceChild(RectTransform& child, int axis, float offset, float size);

    std::vector<Ref<RectTransform>> children;
    std::array<Sizes, 2> totals;

private:
    Padding padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
};

}
