#pragma once

#include "engine/ui/layout_group.h"

namespace Engine {

/// Cells of one size, filled row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
public:
    static void Describe(Reflect<GridLayoutGroup>& type);

    Vector2 CellSize() const { return cellSize; }
    void SetCellSize(Vector2 value) { Change(cellSize, value); }
    Vector2 Spacing() const { return spacing; }
    void SetSpacing(Vector2 value) { Change(spacing, value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { PlaceCells(0); }
    void SetLayoutVertical() override { PlaceCells(1); }

private:
    /// Columns and rows in use.
    Vector2Int Shape() const;
    float LengthOf(int cells, int axis) const;
    void PlaceCells(int axis);

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    /// With neither, a row holds as many cells as fit.
    int columns = 0;
    int rows = 0;
};

}
