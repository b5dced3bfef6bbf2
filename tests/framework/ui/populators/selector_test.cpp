#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/text/rich_label.h"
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

// Each state's clip is there by its name as soon as the populator is set up, before any state has been shown.
TEST_F(PopulatorTest, AnAnimationSelectorKnowsEveryStatesClipFromItsSetUp) {
    AddFile("open.json", R"({"type": "AnimationClip", "tracks": {"scale": [[0, 0], [0.5, 2]]}})");
    AddFile("shut.json", R"({"type": "AnimationClip", "tracks": {"scale": [[0, 2], [0.5, 0]]}})");
    OpenNodes(R"({"type": "UiDataStorageNodeSelectorIndex", "name": "mode"})",
              R"({"name": "Menu", "ClipPlayer": {"autoPlay": false},
                  "UiSelectorPopulatorAnimation": {"selectorData": "ui/panel#mode", "animateAtStartup": false,
                                                   "stateList": {"1": "open", "2": "shut"}}})");
    RunFrames(2);
    const auto& player = The<Engine::ClipPlayer>("Menu");
    EXPECT_TRUE(player.HasClip("open"));
    EXPECT_TRUE(player.HasClip("shut"));
}

// A state whose own animator has gone drives the default one instead.
TEST_F(PopulatorTest, AnAnimatorSelectorFallsBackOnItsDefaultWhenAStatesAnimatorIsGone) {
    OpenNodes(R"({"type": "UiDataStorageNodeSelectorIndex", "name": "tab"})",
              R"({"name": "Spinner", "Animator": {"controller": {"parameters": {"1": "bool"}, "states": {"Rest": {}}}},
                  "UiSelectorPopulatorAnimator": {"selectorData": "ui/panel#tab",
                                                  "stateList": [{"state": "0"}, {"state": "1", "selectorAnimator": "Own"}]},
                  "children": [{"name": "Own", "SelectorAnimator": {},
                                "Animator": {"controller": {"parameters": {"1": "bool"}, "states": {"Rest": {}}}}}]})");
    RunFrames(2);
    Engine::Destroy(View("Own")->GetComponent<Engine::Animator>());
    RunFrames(1);
    Node<UiDataStorageNodeSelectorIndex>("tab")->index.SetValue(1);
    RunFrames(2);
    EXPECT_TRUE(The<Engine::Animator>("Spinner").GetBool("1"));
}

}
}

namespace Zelvoran::Ui {
namespace {

// Each state shows its own node's text through that node's formatting, the label's authored text standing in for one
// that is unassigned; a state without an entry shows the label as it was authored, in the populator's case.
TEST_F(PopulatorTest, APerStateLabelShowsItsStatesNodeOrWhatItWasAuthoredWith) {
    ui->translations["loc_off"] = "Off duty";
    OpenNodes(R"({"type": "UiDataStorageNodeSelectorIndex", "name": "which"},
                 {"type": "UiDataStorageNodeText", "name": "on", "prefix": "> ", "colour": "#ff0000"},
                 {"type": "UiDataStorageNodeText", "name": "off", "text": "loc_off"})",
              R"({"name": "Duty", "RichLabel": {"text": "Idle", "colour": "#ffffff"},
                  "UiSelectorPopulatorGlyphra": {"selectorData": "ui/panel#which", "mode": "UpperCase",
                                                 "stateList": {"0": "ui/panel#on", "1": "ui/panel#off"}}})");
    const auto& label = The<Engine::RichLabel>("Duty");
    const Colour red{1, 0, 0, 1};
    const std::tuple<int, std::string, Colour> cases[] = {
        {0, "> IDLE", red}, {1, "OFF DUTY", Colour::White()}, {5, "IDLE", Colour::White()}};
    for (const auto& [index, text, colour] : cases) {
        Node<UiDataStorageNodeSelectorIndex>("which")->index.SetValue(index);
        RunFrames(1);
        EXPECT_EQ(label.Text(), text) << index;
        EXPECT_EQ(label.GetColour(), colour) << index;
    }
}

}
}

namespace Zelvoran::Ui {
namespace {

// A state shows its image node's colour, or the image's authored one where the node has none; a state without a node,
// and a state without an entry, show the image as it was authored.
TEST_F(PopulatorTest, AnImageSelectorFallsBackOnTheAuthoredImage) {
    OpenNodes(R"({"type": "UiDataStorageNodeSelectorIndex", "name": "which"},
                 {"type": "UiDataStorageNodeImage", "name": "alarm", "colour": "#ff0000"},
                 {"type": "UiDataStorageNodeImage", "name": "plain"})",
              R"({"name": "Lamp", "rect": {}, "Image": "#00ff00",
                  "UiSelectorPopulatorImage": {"selectorData": "ui/panel#which",
                    "stateList": [{"state": "0", "imageData": "ui/panel#alarm"}, {"state": "1", "imageData": "ui/panel#plain"},
                                  {"state": "2"}]}})");
    const Colour red{1, 0, 0, 1}, green{0, 1, 0, 1};
    const std::pair<int, Colour> cases[] = {{0, red}, {1, green}, {2, green}, {0, red}, {7, green}};
    for (const auto& [index, colour] : cases) {
        Node<UiDataStorageNodeSelectorIndex>("which")->index.SetValue(index);
        RunFrames(1);
        EXPECT_EQ(The<Engine::Graphic>("Lamp").GetColour(), colour) << index;
    }
}

}
}
