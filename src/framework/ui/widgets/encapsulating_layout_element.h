#pragma once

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
    struct Extent {
        Vector2 min;
        Vector2 preferred;

        bool operator==(const Extent&) const = default;
    };

    void Refresh();
    Extent MeasureChildren() const;
    bool ChildrenHaveChanged() const;
    float SmoothValue(float wanted, float& previousTarget, float& value);

    /// No limit unless positive.
    float maximumWidth = -1;
    float maximumHeight = -1;
    float smoothResizeDuration = 0;

    std::vector<Ref<GameObject>> childSet;
    std::vector<Ref<Engine::ILayoutElement>> childLayoutElementSet;
    /// Kept between refreshes, for one child's elements at a time.
    std::vector<Ref<Engine::ILayoutElement>> cachedLayoutElementList;
    Extent largest;
    Extent current;
    Extent target;
    float smoothTimer = 0;
    bool dirty = false;
    bool forceRebuild = false;
    bool smooth = false;
};

}
