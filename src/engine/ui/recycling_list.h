#pragma once

#include "engine/ui/padding.h"
#include "engine/ui/scroll_view.h"

namespace Engine {

/// A scroll view that shows many equal rows with a few copies of one cell. A cell gets the message "ScrollCellIndex"
/// with its row when it comes into use, and "CellCleared" when it goes out of use.
class RecyclingList : public ScrollView {
public:
    static void Describe(Reflect<RecyclingList>& type);

    int ItemCount() const { return itemCount; }
    /// The cells follow in the late frame, or at once on `Refill`.
    void SetItemCount(int count) { itemCount = std::max(count, 0); }
    /// Clears every cell, scrolls that row to the start as far as possible, and fills the view again.
    void Refill(int firstRow = 0);
    /// Tells every cell in use its row again.
    void RefreshCells();
    /// Takes every cell out of use and makes the count 0.
    void ClearCells();

    void OnWake() override;
    void OnLateFrame() override;

private:
    struct Cell {
        Ref<GameObject> object;
        /// Negative while out of use.
        int row = -1;
    };

    int Axis() const { return Vertical() ? 1 : 0; }
    float CellLength() const;
    float OffsetOf(int row) const;
    /// Makes the content on first use.
    RectTransform& SizeContent();
    void ShowVisibleRows();
    void Show(int row);
    void Clear(size_t index);

    /// A template, or an object of the scene, which is then hidden. Its size along the list is that of every row.
    Ref<RectTransform> cell;
    float spacing = 0;
    Padding padding;
    int itemCount = 0;
    Ref<RectTransform> rowHolder;
    std::vector<Cell> cells;
};

}
