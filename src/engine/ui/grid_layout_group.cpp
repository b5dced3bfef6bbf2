/*
 * Lays children out in a grid of equal cells. The horizontal input step collects the children, and
 * every later step counts on that list. `Shape` turns their number into columns and rows, which
 * `LengthOf` measures and `PlaceCells` fills.
 */
#include "engine/ui/grid_layout_group.h"

#include "base/reflection.h"

namespace Engine {
namespace {

// 7 items at 3 to a line give (7 + 2) / 3 = 3 lines. `perLine` must be above 0.
int DivideRoundingUp(int count, int perLine) { return (count + perLine - 1) / perLine; }

}

REGISTER_TYPE(Engine::GridLayoutGroup);

void GridLayoutGroup::Describe(Reflect<GridLayoutGroup>& type) {
    type.Field("cellSize", &GridLayoutGroup::cellSize);
    type.Field("spacing", &GridLayoutGroup::spacing);
    type.Field("columns", &GridLayoutGroup::columns);
    type.Field("rows", &GridLayoutGroup::rows);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
    const bool isFixed = columns > 0 || rows > 0;
    const int fewest = isFixed ? Shape().x : 1;
    // With neither count fixed, one column is the minimum and a nearly square grid is preferred:
    // 10 children ask for 4 columns.
    const int preferred = isFixed ? fewest : CeilToInt(std::sqrt(children.size()));
    const float padding = GetPadding().Total(0);
    totals[0] = {padding + LengthOf(fewest, 0), padding + LengthOf(preferred, 0), -1};
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    // Unless a count is fixed, the number of rows depends on the rectangle's current width, so the
    // width must be settled before this runs.
    const float height = GetPadding().Total(1) + LengthOf(Shape().y, 1);
    totals[1] = {height, height, -1};
}

Vector2Int GridLayoutGroup::Shape() const {
    const int count = static_cast<int>(children.size());
    if (count == 0) return {0, 0};
    int perRow = columns;
    if (columns <= 0 && rows > 0) {
        perRow = DivideRoundingUp(count, rows);
    } else if (columns <= 0) {
        constexpr float tolerance = 0.001f;
        const float room = GetRectTransform().GetRect().width - GetPadding().Total(0);
        // The last cell needs no spacing after it, so one spacing is added to the room: 320 with
        // cells of 100 and spacing of 10 gives 330 / 110 = 3. The tolerance keeps an exact fit
        // from rounding down.
        perRow = FloorToInt((room + spacing.x + tolerance) / (cellSize.x + spacing.x));
    }
    // At least 1, so that a narrow rectangle still gets a column and the division below has a
    // divisor.
    perRow = Clamp(perRow, 1, count);
    return {perRow, DivideRoundingUp(count, perRow)};
}

float GridLayoutGroup::LengthOf(int cells, int axis) const {
    // 3 cells of 100 with spacing of 10 measure 320. Without the case for none, an empty grid
    // would measure minus one spacing.
    return cells == 0 ? 0 : static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

void GridLayoutGroup::PlaceCells(int axis) {
    const Vector2Int shape = Shape();
    const float start = StartOffset(axis, LengthOf(shape[axis], axis));
    for (int i = 0; i < std::ssize(children); ++i) {
        // With 3 columns, child 5 goes to column 2 and row 1. `shape.x` is 0 only without
        // children, and then the loop does not run.
        const auto line = static_cast<float>(axis == 0 ? i % shape.x : i / shape.x);
        PlaceChild(*children[i], axis, start + line * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    }
}

}
