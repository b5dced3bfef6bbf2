#include "framework/ui/populators/list_populators.h"
#include "populator_test.h"

namespace Zelvoran::Ui {
namespace {

TEST_F(PopulatorTest, ASortOutlastsEveryChangeOfTheList) {
    OpenNodes(R"({"type": "UiDataStorageNodeList", "name": "rows", "order": {"name": "order"},
                  "element": {"type": "UiDataStorageNodeCell", "name": "row"}})",
              R"({"name": "Rows", "UiListOrderPopulator": "ui/panel#order",
                  "UiListPopulator": {"listData": "ui/panel#rows", "element": "Row", "order": "."},
                  "children": [{"name": "Row", "UiCellPopulator": "ui/panel#row"}]})");
    const auto rows = Node<UiDataStorageNodeList>("rows");
    const auto add = [&](const char* id) { return ui->CloneListElement<UiDataStorageNodeCell>(*panel, *rows, id); };
    // In the order in which the sort has already seen a change that the list has yet to act on.
    const auto shown = [&] {
        The<UiListOrderPopulator>("Rows").Refresh();
        The<UiListPopulator>("Rows").Refresh();
        std::string ids;
        for (const auto& cell : View("Rows")->GetComponentsInChildren<UiCellPopulator>()) ids += cell->Id();
        return ids;
    };
    add("b");
    add("a");
    rows->order->Sort([](auto& left, auto& right) { return left.customIdentifier.compare(right.customIdentifier); });
    EXPECT_EQ(shown(), "ab");
    add("c");
    EXPECT_EQ(shown(), "abc");
    rows->RemoveNode(*add("d"));
    EXPECT_EQ(shown(), "abc") << "an entry that came and went within a frame";
}

}
}
