#pragma once

#include "engine/ui/rect_transform.h"

namespace Engine {

/// A component with an opinion on its object's size. A negative size is no opinion.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    /// Called before the widths are read, and before the heights are; by then the widths have been set.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}

    virtual float MinWidth() { return 0; }
    virtual float PreferredWidth() { return -1; }
    virtual float FlexibleWidth() { return -1; }
    virtual float MinHeight() { return 0; }
    virtual float PreferredHeight() { return -1; }
    virtual float FlexibleHeight() { return -1; }
    /// For each size the highest priority with an opinion wins, and among equals the largest.
    virtual int LayoutPriority() { return 0; }
};

/// A component that can take its object out of the parent's layout.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

/// Sizes its own object, before any group on it places the children.
class ILayoutSelfController : public ILayoutController {};
/// Places its object's children.
class ILayoutGroup : public ILayoutController {};

/// Automatic layout. Axis 0 is horizontal and 1 vertical.
namespace Layout {

struct Sizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

/// Has the layout that the rectangle is part of rebuilt before the next draw. Ignored for the layout being rebuilt.
void MarkForRebuild(RectTransform& rect);
/// Lays out the rectangle and what is below it: widths first, measuring from the children up and placing from the
/// parents down, and then heights.
void RebuildNow(RectTransform& rect);

/// What the object's enabled elements come to; negative where none has an opinion.
Sizes Measure(const RectTransform& rect, int axis);
/// The same one at a time, with 0 for no opinion.
float MinSize(const RectTransform& rect, int axis);
/// Never below the minimum.
float PreferredSize(const RectTransform& rect, int axis);
float FlexibleSize(const RectTransform& rect, int axis);

}

}
