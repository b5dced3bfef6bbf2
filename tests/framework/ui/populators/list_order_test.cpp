#include "framework/ui/populators/list_populators.h"
#include "populator_test.h"

namespace Zelvoran::Ui {
namespace {

class ListOrderTest : public PopulatorTest {
public:
    // A list of cells named "rows", drawn by "Rows" in the order of its sort.
    void OpenSortedRows() {
        OpenNodes(R"({"type": "UiDataStorageNodeList", "name": "rows", "order": {"name": "order"},
                      "element": {"type": "UiDataStorageNodeCell", "name": "row"}})",
                  R"({"name": "Rows", "UiListOrderPopulator": "ui/panel#order",
                      "UiListPopulator": {"listData": "ui/panel#rows", "element": "Row", "order": "."},
                      "children": [{"name": "Row", "UiCellPopulator": {"cellData": "ui/panel#row", "cellElementList": []}}]})");
    }
};

TEST_F(ListOrderTest, ASortOutlastsEveryChangeOfTheList) {
    OpenSortedRows();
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

TEST_F(ListOrderTest, ASortThatRunsAheadOfItsListMovesNothingAndTriesAgain) {
    OpenSortedRows();
    const auto rows = Node<UiDataStorageNodeList>("rows");
    auto& sort = The<UiListOrderPopulator>("Rows");
    auto& list = The<UiListPopulator>("Rows");
    const auto add = [&](const char* id) { ui->CloneListElement<UiDataStorageNodeCell>(*panel, *rows, id); };
    const auto byId = [](auto& left, auto& right) { return left.customIdentifier.compare(right.customIdentifier); };
    const auto shown = [&] {
        std::string ids;
        for (const auto& cell : View("Rows")->GetComponentsInChildren<UiCellPopulator>()) ids += cell->Id();
        return ids;
    };
    add("c");
    add("a");
    rows->order->Sort(byId);
    list.Refresh();
    EXPECT_EQ(shown(), "ac");

    // The sort holds a, b, c, and only a and c have copies: c's place is not among the two.
    add("b");
    rows->order->Sort(byId);
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_THROW(sort.Refresh(), ArgumentOutOfRangeError) << attempt;
    EXPECT_EQ(shown(), "ac");
    list.Refresh();
    EXPECT_EQ(shown(), "abc");

    // A new entry sorted last leaves the known copies in their places, and the sort is done.
    add("d");
    EXPECT_NO_THROW(sort.Refresh());
    list.Refresh();
    EXPECT_EQ(shown(), "abcd");
}

}
}
