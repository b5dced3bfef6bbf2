/*
 * Shows a long list with only about as many cell copies as fit the viewport. Each late frame fits
 * the content's length to the item count, lets the base class move it, then frees the cells whose
 * rows have left the view and hands them to rows that have entered. A cell with row -1 is a spare,
 * inactive but kept for reuse.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>

#include "base/reflection.h"
#include "engine/scene/runtime.h"
#include "engine/ui/rebuild_queue.h"

namespace Engine {
namespace {

constexpr std::string_view rowMessage = "ScrollCellIndex";
constexpr std::string_view clearedMessage = "CellCleared";

RectTransform::Edge StartOf(int axis) { return axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top; }

}

REGISTER_TYPE(Engine::RecyclingList);

void RecyclingList::Describe(Reflect<RecyclingList>& type) {
    type.Field("cell", &RecyclingList::cell).Required();
    type.Field("spacing", &RecyclingList::spacing);
    type.Field("padding", &RecyclingList::padding);
    type.Field("itemCount", &RecyclingList::itemCount);
}

void RecyclingList::Refill(int firstRow) {
    for (size_t i = 0; i < cells.size(); ++i) Clear(i);
    Slot<RebuildQueue>().UpdateLayouts();
    StopMovement();
    RectTransform& rows = SizeContent();
    const float length = rows.GetRect().Size()[Axis()];
    const float travel = std::max(length - Viewport().GetRect().Size()[Axis()], 0.0f);
    // A negative inset puts the content's start before the viewport's. With 20 rows of 100,
    // spacing 10, no padding and a viewport of 500, the travel is 2190 - 500 = 1690: row 5 gives
    // -550, but row 18 stops at -1690.
    rows.PlaceAgainstEdge(StartOf(Axis()), -Clamp(OffsetOf(firstRow) - OffsetOf(0), 0, travel), length);
    ShowVisibleRows();
}

void RecyclingList::RefreshCells() {
    // Walks a copy, as a handler may change `cells`. The count may have shrunk since the rows were
    // given out.
    for (const auto& [object, row] : std::vector(cells)) {
        if (object && row >= 0 && row < itemCount) object->SendMessage(rowMessage, row);
    }
}

void RecyclingList::ClearCells() {
    itemCount = 0;
    for (size_t i = 0; i < cells.size(); ++i) Clear(i);
}

void RecyclingList::OnWake() {
    if (cell && cell->GetGameObject().GetScene()) cell->GetGameObject().SetActive(false);
    SizeContent();
}

void RecyclingList::OnLateFrame() {
    SizeContent();
    ScrollView::OnLateFrame();
    ShowVisibleRows();
}

float RecyclingList::CellLength() const { return std::max(cell->GetRect().Size()[Axis()], 1.0f); }

float RecyclingList::OffsetOf(int row) const {
    return padding.Start(Axis()) + static_cast<float>(row) * (CellLength() + spacing);
}

RectTransform& RecyclingList::SizeContent() {
    if (!rowHolder) {
        rowHolder = GameObject::Create("Rows", Viewport().GetGameObject())->AddComponent<RectTransform>();
        // With the pivot at the upper left, a new length moves only the far end.
        rowHolder->SetPivot({0, 1});
        rowHolder->Fill();
        rowHolder->PlaceAgainstEdge(StartOf(Axis()), 0, 0);
        SetContent(rowHolder);
    }
    // The gap after the last row is taken off: 3 rows of 100, spacing 5 and padding 10 at both
    // ends make 315 - 5 + 20 = 330.
    const float length = itemCount == 0 ? 0 : OffsetOf(itemCount) - OffsetOf(0) - spacing + padding.Total(Axis());
    rowHolder->SetSize(Axis(), length);
    return *rowHolder;
}

void RecyclingList::ShowVisibleRows() {
    const float scrolled = Axis() == 0 ? -rowHolder->AnchoredPosition().x : rowHolder->AnchoredPosition().y;
    const auto rowAt = [&](float offset) { return FloorToInt((offset - OffsetOf(0)) / (OffsetOf(1) - OffsetOf(0))); };
    const int first = std::max(rowAt(scrolled), 0);
    const int last = std::min(rowAt(scrolled + Viewport().GetRect().Size()[Axis()]), itemCount - 1);

    std::erase_if(cells, [](const Cell& copy) { return !copy.object; });
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].row < first || cells[i].row > last) Clear(i);
    }
    // The count is read again on each pass, since a message sent by `Show` can change it.
    for (int row = first; row <= last && row < itemCount; ++row) {
        if (std::ranges::find(cells, row, &Cell::row) == cells.end()) Show(row);
    }
}

void RecyclingList::Show(int row) {
    auto spare = std::ranges::find(cells, -1, &Cell::row);
    if (spare == cells.end()) {
        const Ref<GameObject> copy = Instantiate(cell->GetGameObject(), {.parent = rowHolder->GetGameObject()});
        spare = cells.insert(cells.end(), {copy});
    }
    // Set before the message goes out, so that a handler that fills the list again finds this row
    // taken. Such a call can also invalidate `spare`, hence the separate reference to the object.
    spare->row = row;
    const Ref<GameObject> object = spare->object;

    RectTransform& rect = *RectTransform::Of(*object);
    rect.Fill();
    rect.SetOffsets(Vector2(padding.left, padding.bottom), -Vector2(padding.right, padding.top));
    rect.PlaceAgainstEdge(StartOf(Axis()), OffsetOf(row), CellLength());
    object->SetActive(true);
    object->SendMessage(rowMessage, row);
}

void RecyclingList::Clear(size_t index) {
    const Ref<GameObject> object = cells[index].object;
    // The row is given up first, so clearing a spare, or clearing again from the handler, sends
    // nothing.
    if (std::exchange(cells[index].row, -1) < 0 || !object) return;
    object->SendMessage(clearedMessage);
    object->SetActive(false);
}

}
