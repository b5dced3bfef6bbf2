#include "framework/ui/populators/ui_prefab_instance.h"
#include "framework/ui/populators/ui_selector_populator_enable.h"
#include "populator_test.h"

namespace Zelvoran::Ui {
namespace {

// A parent that names only a child is looked for under the populator's own object.
TEST_F(PopulatorTest, ASelectorsCopyGoesUnderTheNamedChildOfItsOwnObject) {
    AddFile("card.template.json", R"({"rect": {}, "UiPrefabInstance": {}})");
    OpenNodes(R"({"type": "UiDataStorageNodeSelectorIndex", "name": "which"},
                 {"type": "UiDataStorageNodePrefab", "name": "card", "prefab": "card", "parent": {"child": "Inner"}})",
              R"({"name": "Slot", "UiSelectorPopulatorPrefab": {"selectorData": "ui/panel#which",
                                                                "stateList": {"0": "ui/panel#card"}},
                  "children": [{"name": "Inner"}]})");
    RunFrames(2);
    EXPECT_EQ(View("Inner")->GetComponentsInChildren<UiPrefabInstance>().size(), 1);
}

// Each list keeps the first place of each object that stays, and loses its repeats even with nothing dropped.
TEST_F(PopulatorTest, AnEnableSelectorForgetsTrimmedObjectsAndItsRepeats) {
    OpenNodes(R"({"type": "UiDataStorageNodeSelectorIndex", "name": "which"})",
              R"({"name": "A"}, {"name": "B"}, {"name": "C"},
                 {"name": "Switch", "UiSelectorPopulatorEnable": {"selectorData": "ui/panel#which",
                   "stateList": {"0": ["A", "B", "A"], "1": ["B", "C", "B"], "2": ["C"]}}})");
    auto& selector = The<UiSelectorPopulatorEnable>("Switch");
    const auto names = [&] {
        std::vector<std::string> lists;
        for (const EnableEntry& entry : selector.StateList()) {
            std::string list;
            for (const Ref<GameObject>& object : entry.enableList) list += object->Name();
            lists.push_back(list);
        }
        return lists;
    };
    selector.Dereference({View("A")}, {});
    EXPECT_THAT(names(), ElementsAre("B", "BC", "C"));
    selector.ReplaceAllInstancesOfGameObjectWith(View("B"), View("C"));
    EXPECT_THAT(names(), ElementsAre("C", "CC", "C"));
}

}
}
