#pragma once

#include <array>

#include "engine/ui/layout_element.h"
#include "framework/prelude.h"

namespace Zelvoran::Ui {

/// A layout element that is as large as the largest of its active children, and can resize smoothly.
class EncapsulatingLayoutElement : public Engine::LayoutElement {
public:
    static void Describe(Reflect<EncapsulatingLayoutElement>& type);

    bool SmoothResize() const { return smoothResizeDuration > epsilon; }
    void ForceRefresh(bool forceLayoutRebuild);

    /// Each read moves a smooth resize on.
    float MinWidth() override;
    float PreferredWidth() override;
    float MinHeight() override;
    float PreferredHeight() override;
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;

    void OnEnable() override;
    void OnLateFrame() override;
    void OnChildrenChanged() override { dirty = true; }

private:
    /// Preferred width and height, then minimum width and height.
    using Sizes = std::array<float, 4>;

    void Refresh();
    Sizes MeasureChildren() const;
    Sizes Largest() const { return {largestPreferredWidth, largestPreferredHeight, largestMinWidth, largestMinHeight}; }
    bool ChildrenHaveChanged() const;
    float SmoothValue(float wanted, float& previousTarget, float& value);

    /// The children are objects rather than rectangles, since a child need not have a rectangle.
    std::vector<Ref<GameObject>> childSet;
    std::vector<Ref<Engine::ILayoutElement>> childLayoutElementSet;
    /// Kept between refreshes, for one child's elements at a time.
    std::vector<Ref<Engine::ILayoutElement>> cachedLayoutElementList;
    float largestPreferredWidth = 0;
    float largestPreferredHeight = 0;
    float largestMinWidth = 0;
    float largestMinHeight = 0;
    float currentPreferredWidth = 0;
    float currentPreferredHeight = 0;
    float currentMinWidth = 0;
    float currentMinHeight = 0;
    float targetPreferredWidth = 0;
    float targetPreferredHeight = 0;
    float targetMinWidth = 0;
    float targetMinHeight = 0;
    float smoothTimer = 0;
    bool dirty = false;
    bool forceRebuild = false;
    bool smooth = false;
    /// No limit unless positive.
    float maximumWidth = -1;
    float maximumHeight = -1;
    float smoothResizeDuration = 0;
};

}
