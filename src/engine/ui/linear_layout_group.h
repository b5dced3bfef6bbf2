#pragma once

#include "engine/ui/layout_group.h"

namespace Engine {

/// The common base of rows and columns. Children get their minimum sizes first, then grow towards the preferred ones,
/// and what is left is shared out by flexible size. A child with no opinion on a size keeps the size that it has.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(Reflect<LinearLayoutGroup>& type);

    float Spacing() const { return spacing; }
    void SetSpacing(float value) { Change(spacing, value); }

protected:
    void CalculateAlongAxis(int axis, bool vertical);
    void PlaceAlongAxis(int axis, bool vertical);

private:
    bool Controls(int axis) const { return axis == 0 ? controlWidth : controlHeight; }
    Sizes SizesOf(const RectTransform& child, int axis) const;
    void PlaceAcross(int axis);
    void PlaceInLine(int axis);

    float spacing = 0;
    /// Whether the children's layout elements are heeded.
    bool controlWidth = true;
    bool controlHeight = true;
    /// Whether every child counts as flexible.
    bool expandWidth = false;
    bool expandHeight = false;
    bool reverse = false;
};

/// A row.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalculateAlongAxis(1, false); }
    void SetLayoutHorizontal() override { PlaceAlongAxis(0, false); }
    void SetLayoutVertical() override { PlaceAlongAxis(1, false); }
};

/// A column.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalculateAlongAxis(1, true); }
    void SetLayoutHorizontal() override { PlaceAlongAxis(0, true); }
    void SetLayoutVertical() override { PlaceAlongAxis(1, true); }
};

}
