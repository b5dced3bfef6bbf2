/*
 * Holds sizes set by hand and offers them to `Layout::Measure`, which weighs them against the
 * other elements on the object. The setters go through `Change`, so a new value marks the layout
 * for rebuilding, while an equal one costs nothing.
 */
#pragma once

#include "engine/ui/layout_component.h"

namespace Engine {

/// Authored sizes, which outrank those of a graphic or group on the same object.
class LayoutElement : public LayoutComponent, public ILayoutElement, public ILayoutIgnorer {
public:
    static void Describe(Reflect<LayoutElement>& type);

    float MinWidth() override { return minWidth; }
    virtual void SetMinWidth(float value) { Change(minWidth, value); }
    float PreferredWidth() override { return preferredWidth; }
    virtual void SetPreferredWidth(float value) { Change(preferredWidth, value); }
    float FlexibleWidth() override { return flexibleWidth; }
    virtual void SetFlexibleWidth(float value) { Change(flexibleWidth, value); }
    float MinHeight() override { return minHeight; }
    virtual void SetMinHeight(float value) { Change(minHeight, value); }
    float PreferredHeight() override { return preferredHeight; }
    virtual void SetPreferredHeight(float value) { Change(preferredHeight, value); }
    float FlexibleHeight() override { return flexibleHeight; }
    virtual void SetFlexibleHeight(float value) { Change(flexibleHeight, value); }
    int LayoutPriority() override { return layoutPriority; }
    virtual void SetLayoutPriority(int value) { Change(layoutPriority, value); }
    bool IgnoreLayout() const override { return ignoreLayout; }
    // The rebuild starts from the topmost enclosing group, so the siblings close the gap or make
    // room.
    void SetIgnoreLayout(bool value) { Change(ignoreLayout, value); }

private:
    // -1 leaves the size to the object's other elements, whereas 0 is an opinion and can win.
    float minWidth = -1;
    float preferredWidth = -1;
    float flexibleWidth = -1;
    float minHeight = -1;
    float preferredHeight = -1;
    float flexibleHeight = -1;
    // One above the default of 0 that `ILayoutElement` gives: a `minWidth` of 20 here beats a
    // group's minimum of 50 on the same object.
    int layoutPriority = 1;
    bool ignoreLayout = false;
};

}
