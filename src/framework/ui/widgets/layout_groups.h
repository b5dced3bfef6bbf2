#pragma once

#include "engine/ui/grid_layout_group.h"
#include "engine/ui/linear_layout_group.h"
#include "framework/ui/widgets/reference_scale.h"

namespace Zelvoran::Ui {

/// A row or a column, whose direction may follow the screen's orientation.
class ZelvoranLayoutGroup : public Engine::LinearLayoutGroup {
public:
    /// The unrotated modes name the direction in portrait, and swap it in landscape.
    enum class Mode { Vertical, Horizontal, VerticalUnrotated, HorizontalUnrotated };

    static void Describe(Reflect<ZelvoranLayoutGroup>& type);

    bool Vertical() const;
    int LayoutPriority() override { return priority; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalculateAlongAxis(1, Vertical()); }
    void SetLayoutHorizontal() override { PlaceAlongAxis(0, Vertical()); }
    void SetLayoutVertical() override { PlaceAlongAxis(1, Vertical()); }

private:
    Mode mode = Mode::Vertical;
    int priority = 0;
};
DESCRIBE_ENUM(ZelvoranLayoutGroup::Mode, Vertical, Horizontal, VerticalUnrotated, HorizontalUnrotated)

/// Such a group whose spacing and padding follow a reference rectangle.
class ScaledZelvoranLayoutGroup : public ZelvoranLayoutGroup, public ReferenceScale {
public:
    using ScaleMode = Ui::ScaleMode;

    static void Describe(Reflect<ScaledZelvoranLayoutGroup>& type);

    void CalculateLayoutInputHorizontal() override;

    float unscaledSpacing = 0;
    Engine::Padding unscaledPadding;
};

/// A row whose spacing follows a reference rectangle.
class ScaledHorizontalLayoutGroup : public Engine::HorizontalLayoutGroup, public ReferenceScale {
public:
    using Mode = ScaleMode;

    static void Describe(Reflect<ScaledHorizontalLayoutGroup>& type);

    void CalculateLayoutInputHorizontal() override;

    float unscaledSpacing = 0;
};

/// A column whose spacing follows a reference rectangle.
class ScaledVerticalLayoutGroup : public Engine::VerticalLayoutGroup, public ReferenceScale {
public:
    using Mode = ScaleMode;

    static void Describe(Reflect<ScaledVerticalLayoutGroup>& type);

    void CalculateLayoutInputHorizontal() override;

    float unscaledSpacing = 0;
};

/// A grid that can take its cell size and spacing from the screen's orientation, when it is enabled.
class ZelvoranGridLayoutGroup : public Engine::GridLayoutGroup {
public:
    enum class Mode { Default, Orientation };

    static void Describe(Reflect<ZelvoranGridLayoutGroup>& type);

    /// The screen is wider than it is high, in pixels.
    static bool Landscape();
    void Setup();

    void OnEnable() override;

private:
    Mode mode = Mode::Default;
    Vector2 portraitCellSize{100, 100};
    Vector2 landscapeCellSize{100, 100};
    Vector2 portraitSpacing;
    Vector2 landscapeSpacing;
};
DESCRIBE_ENUM(ZelvoranGridLayoutGroup::Mode, Default, Orientation)

/// A grid whose cell size and spacing follow a reference rectangle.
class ScaledGridLayoutGroup : public Engine::GridLayoutGroup, public ReferenceScale {
public:
    using Mode = ScaleMode;

    static void Describe(Reflect<ScaledGridLayoutGroup>& type);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;

    Vector2 unscaledCellSize{100, 100};
    Vector2 unscaledSpacing;

private:
    void ApplyScale();
};

/// Turns its active children into spokes, clockwise about its centre.
class RadialLayoutGroup : public Engine::LayoutGroup {
public:
    static void Describe(Reflect<RadialLayoutGroup>& type);

    /// In degrees: the arc that the children span, and where the first one points.
    float angle = 360;
    float angleOffset = 0;
    /// The width of a child, as a share of half the group's.
    float segmentRatio = 1;

    int ChildCount() const { return GetTransform().ChildCount(); }
    int ActiveChildCount() const;
    Ref<Engine::RectTransform> GetChild(int index) const;
    bool Complete() const { return angle >= 360; }
    /// Short of a full circle, the first and the last child lie on the arc's ends.
    int SegmentCount() const { return std::max(1, ActiveChildCount() - (Complete() ? 0 : 1)); }
    void Calculate();

    void CalculateLayoutInputHorizontal() override { Calculate(); }
    void CalculateLayoutInputVertical() override { Calculate(); }
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

    void OnEnable() override;
};

}
