#include <cmath>

#include "engine/input/on_screen_keyboard.h"
#include "populator_test.h"

namespace Zelvoran::Ui {
namespace {

// The knob travels its own width times the offset, on the UI clock; a switch that slides in no time jumps, also in a
// frame in which the UI clock stands still.
TEST_F(PopulatorTest, ASwitchSlidesItsKnobOverItsDurationOrJumpsWithoutOne) {
    const auto switchOf = [](const std::string& name, float seconds) {
        return R"({"name": ")" + name + R"(", "rect": {"size": [100, 50]}, "Image": "#ffffff", "Button": {},
                   "UiSwitchPopulator": {"switchData": "ui/panel#light", "slider": "Knob", "sliderOffset": [1, 0],
                                         "slideDuration": )" +
               std::to_string(seconds) + R"(},
                   "children": [{"name": "Knob", "rect": {"anchor": "left", "size": 40}}]})";
    };
    OpenNodes(R"({"type": "UiDataStorageNodeSwitch", "name": "light"})",
              switchOf("Slow", 0.5f) + "," + switchOf("Instant", 0));
    const auto knobX = [&](const char* name) {
        return View(name)->FindDescendant("Knob")->GetComponent<Engine::RectTransform>()->AnchoredPosition().x;
    };
    const float offX = knobX("Slow");
    Node<UiDataStorageNodeSwitch>("light")->state.SetValue(true);
    frameTime = 0s;
    RunFrames(1);
    EXPECT_FALSE(std::isnan(knobX("Instant")));
    EXPECT_FLOAT_EQ(knobX("Instant") - offX, 40);
    frameTime = 1s / 60.0;
    Run(0.25s);
    EXPECT_NEAR(knobX("Slow") - offX, 20, 1.5f);
    Run(0.5s);
    EXPECT_FLOAT_EQ(knobX("Slow") - offX, 40);
}

// A text-entry button that is switched off opens no keyboard, so its node hears of no text.
TEST_F(PopulatorTest, ATextEntryButtonThatIsOffTakesNoText) {
    OpenNodes(R"({"type": "UiDataStorageNodeTextEntryButton", "name": "name", "pressEnabled": false})",
              R"({"name": "Name", "rect": {"size": 300}, "Image": "#ffffff", "Button": {},
                  "UiTextEntryButtonPopulator": "ui/panel#name"})");
    Hear(Node<UiDataStorageNodeTextEntryButton>("name")->changedAction, "changed");
    finger.Tap(*View("Name"));
    EXPECT_FALSE(Engine::OnScreenKeyboard::AnyVisible());
    finger.Wait(0.1s).Type("Patsy").PressKey(Engine::Key::Return).Wait(0.1s);
    EXPECT_THAT(TakeHeard(), IsEmpty());

    Node<UiDataStorageNodeTextEntryButton>("name")->pressEnabled.SetValue(true);
    RunFrames(1);
    finger.Tap(*View("Name"));
    finger.Wait(0.1s).Type("Patsy").PressKey(Engine::Key::Return).Wait(0.1s);
    EXPECT_THAT(TakeHeard(), ElementsAre("changed"));
}

}
}

namespace Zelvoran::Ui {
namespace {

// A toggle follows its node's value set from code as it follows a tap: the ticked object shows, and the node hears the
// value once each time.
TEST_F(PopulatorTest, AToggleFollowsItsNodeAsItFollowsATap) {
    OpenNodes(R"({"type": "UiDataStorageNodeToggle", "name": "sirens"})",
              R"({"name": "Sirens", "rect": {"size": 100}, "Image": "#ffffff", "Toggle": {},
                  "UiTogglePopulator": {"toggleData": "ui/panel#sirens", "toggleOnGameObject": "Lit"},
                  "children": [{"name": "Lit", "rect": {}}]})");
    const auto sirens = Node<UiDataStorageNodeToggle>("sirens");
    EXPECT_FALSE(View("Lit")->ActiveSelf());
    sirens->tickedAction.Add(ui.Get(), [&](bool value) { heard.push_back(value ? "on" : "off"); });
    sirens->ticked.SetValue(true);
    RunFrames(2);
    EXPECT_TRUE(View("Lit")->ActiveSelf());
    finger.Tap(*View("Sirens"));
    EXPECT_FALSE(View("Lit")->ActiveSelf());
    EXPECT_FALSE(sirens->ticked.Value());
    EXPECT_THAT(TakeHeard(), ElementsAre("on", "off"));
}

}
}
