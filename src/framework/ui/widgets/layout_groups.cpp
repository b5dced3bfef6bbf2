/*
 * Arranges children in rows, columns, grids and spokes whose measures follow the screen's
 * orientation or a reference rectangle. The scaled groups keep their authored values apart and
 * write the scaled ones into the engine's group just before its own calculation. The oriented grid
 * chooses its values in Setup, on being enabled, whereas the row-or-column group asks for the
 * orientation in each layout pass. The radial group places its children itself during the input
 * passes, and its placing passes are empty.
 */
#include "framework/ui/widgets/layout_groups.h"

#include <algorithm>

#include "base/reflection.h"
#include "framework/ui/widgets/screen_fitting.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(Zelvoran::Ui::ZelvoranLayoutGroup);
REGISTER_TYPE(Zelvoran::Ui::ScaledZelvoranLayoutGroup);
REGISTER_TYPE(Zelvoran::Ui::ScaledHorizontalLayoutGroup);
REGISTER_TYPE(Zelvoran::Ui::ScaledVerticalLayoutGroup);
REGISTER_TYPE(Zelvoran::Ui::ZelvoranGridLayoutGroup);
REGISTER_TYPE(Zelvoran::Ui::ScaledGridLayoutGroup);
REGISTER_TYPE(Zelvoran::Ui::RadialLayoutGroup);

void ZelvoranLayoutGroup::Describe(Reflect<ZelvoranLayoutGroup>& type) {
    type.Field("mode", &ZelvoranLayoutGroup::mode);
    type.Field("priority", &ZelvoranLayoutGroup::priority);
}

bool ZelvoranLayoutGroup::Vertical() const {
    switch (mode) {
        case Mode::Vertical: return true;
        case Mode::Horizontal: return false;
        // On a portrait screen this mode gives a column, on a landscape one a row; the next mode
        // does the reverse.
        case Mode::VerticalUnrotated: return !Landscape();
        case Mode::HorizontalUnrotated: return Landscape();
    }
    // Reached only if the mode holds a number outside the enumeration.
    throw NotImplementedError();
}

void ZelvoranLayoutGroup::CalculateLayoutInputHorizontal() {
    // The vertical pass does not collect the children again, so this pass has to run first.
    CollectChildren();
    CalculateAlongAxis(0, Vertical());
}

void ScaledZelvoranLayoutGroup::Describe(Reflect<ScaledZelvoranLayoutGroup>& type) {
    DescribeScale(type, "scaleMode");
    type.Field("unscaledSpacing", &ScaledZelvoranLayoutGroup::unscaledSpacing);
    type.Field("unscaledPadding", &ScaledZelvoranLayoutGroup::unscaledPadding);
}

void ScaledZelvoranLayoutGroup::CalculateLayoutInputHorizontal() {
    // Padding is held in whole units, so each side is rounded by itself: 9 at a scale of 1.2 is
    // 10.8 and becomes 11. Spacing keeps its fraction.
    const auto scaled = [this](int side) { return RoundToInt(static_cast<float>(side) * Scale()); };
    SetSpacing(unscaledSpacing * Scale());
    SetPadding({.left = scaled(unscaledPadding.left),
                .right = scaled(unscaledPadding.right),
                .top = scaled(unscaledPadding.top),
                .bottom = scaled(unscaledPadding.bottom)});
    ZelvoranLayoutGroup::CalculateLayoutInputHorizontal();
}

void ScaledHorizontalLayoutGroup::Describe(Reflect<ScaledHorizontalLayoutGroup>& type) {
    DescribeScale(type);
    type.Field("unscaledSpacing", &ScaledHorizontalLayoutGroup::unscaledSpacing);
}

void ScaledHorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Derived from the unscaled value each time, so passes do not compound: 10 at a scale of 2
    // stays 20, however often it runs.
    SetSpacing(unscaledSpacing * Scale());
    HorizontalLayoutGroup::CalculateLayoutInputHorizontal();
}

void ScaledVerticalLayoutGroup::Describe(Reflect<ScaledVerticalLayoutGroup>& type) {
    DescribeScale(type);
    type.Field("unscaledSpacing", &ScaledVerticalLayoutGroup::unscaledSpacing);
}

void ScaledVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    SetSpacing(unscaledSpacing * Scale());
    VerticalLayoutGroup::CalculateLayoutInputHorizontal();
}

void ZelvoranGridLayoutGroup::Describe(Reflect<ZelvoranGridLayoutGroup>& type) {
    type.Field("mode", &ZelvoranGridLayoutGroup::mode);
    type.Field("portraitCellSize", &ZelvoranGridLayoutGroup::portraitCellSize);
    type.Field("landscapeCellSize", &ZelvoranGridLayoutGroup::landscapeCellSize);
    type.Field("portraitSpacing", &ZelvoranGridLayoutGroup::portraitSpacing);
    type.Field("landscapeSpacing", &ZelvoranGridLayoutGroup::landscapeSpacing);
}

bool ZelvoranGridLayoutGroup::Landscape() { return Ui::Landscape(); }

// In the default mode the grid's own cell size and spacing stand. A screen turned while the grid
// is enabled has no effect until this is called again.
void ZelvoranGridLayoutGroup::Setup() {
    if (mode != Mode::Orientation) return;
    SetCellSize(Landscape() ? landscapeCellSize : portraitCellSize);
    SetSpacing(Landscape() ? landscapeSpacing : portraitSpacing);
}

void ZelvoranGridLayoutGroup::OnEnable() {
    // Set before the base is enabled, so that it starts with the right cells.
    Setup();
    GridLayoutGroup::OnEnable();
}

void ScaledGridLayoutGroup::Describe(Reflect<ScaledGridLayoutGroup>& type) {
    DescribeScale(type);
    type.Field("unscaledCellSize", &ScaledGridLayoutGroup::unscaledCellSize);
    type.Field("unscaledSpacing", &ScaledGridLayoutGroup::unscaledSpacing);
}

void ScaledGridLayoutGroup::CalculateLayoutInputHorizontal() {
    ApplyScale();
    GridLayoutGroup::CalculateLayoutInputHorizontal();
}

void ScaledGridLayoutGroup::CalculateLayoutInputVertical() {
    // Scaled again here, so that a reference rectangle resized since the horizontal pass counts.
    ApplyScale();
    GridLayoutGroup::CalculateLayoutInputVertical();
}

void ScaledGridLayoutGroup::ApplyScale() {
    SetCellSize(unscaledCellSize * Scale());
    SetSpacing(unscaledSpacing * Scale());
}

void RadialLayoutGroup::Describe(Reflect<RadialLayoutGroup>& type) {
    type.Field("angle", &RadialLayoutGroup::angle);
    type.Field("angleOffset", &RadialLayoutGroup::angleOffset);
    type.Field("segmentRatio", &RadialLayoutGroup::segmentRatio);
}

int RadialLayoutGroup::ActiveChildCount() const {
    return static_cast<int>(
        std::ranges::count_if(GetGameObject().Children(), [](auto& child) { return child->ActiveSelf(); }));
}

Ref<Engine::RectTransform> RadialLayoutGroup::GetChild(int index) const {
    return Engine::RectTransform::Of(*GetGameObject().Children().at(index));
}

// Each spoke starts from the middle of the group even when the group's pivot lies elsewhere: zero is given to the
// anchored position, which the anchors measure from the middle, and not to the local position, which is measured
// from the group's pivot.
void RadialLayoutGroup::Calculate() {
    // Four active children on 360 degrees stand 90 apart, at 0, 90, 180 and 270. On an arc of 180,
    // three of them make two segments, again 90 each, and the last lands on 180. The count is at
    // least 1, so a lone child does not divide by zero.
    const float step = angle / static_cast<float>(SegmentCount());
    float turn = angleOffset;
    for (int index = 0; index < ChildCount(); ++index) {
        const Ref<Engine::RectTransform> child = GetChild(index);
        // An inactive child does not advance the turn, and SegmentCount leaves it out too, so it
        // makes no gap.
        if (!child->GetGameObject().ActiveSelf()) continue;
        // A ratio of 1 sets the anchors at 0.25 and 0.75, half the group's width. Upwards they run
        // from the middle to the top edge, and the pivot at the lower end makes the spoke turn
        // about the middle.
        child->SetAnchorMin({0.5f - segmentRatio / 4, 0.5f});
        child->SetAnchorMax({0.5f + segmentRatio / 4, 1});
        child->SetPivot({0.5f, 0});
        child->SetAnchoredPosition({});
        child->SetLocalEulerAngles({0, 0, -turn});
        turn += step;
    }
}

void RadialLayoutGroup::OnEnable() {
    LayoutGroup::OnEnable();
    Calculate();
}

}
