/*
 * Drives button populators with simulated fingers and keys and checks what their data nodes
 * report. Each test opens a panel from two pieces of JSON, one for the nodes and one for the
 * views, which are tied together by addresses such as ui/panel#close. Node events add a word to
 * one shared list, and TakeHeard returns that list and starts it afresh, so each expectation
 * covers what happened since the last one. Other tests read the clip player or the colours of the
 * graphics instead.
 */
#include "engine/animation/clip_player.h"
#include "engine/content/content.h"
#include "engine/ui/graphic.h"
#include "framework/ui/populators/button_populators.h"
#include "populator_test.h"

namespace Zelvoran::Ui {
namespace {

// Opens one button with a hold time of one second and both cancelling options on, plus a cover
// that starts inactive. Tests that need other nodes use PopulatorTest directly and open their own
// panel.
class ButtonPopulatorTest : public PopulatorTest {
public:
    ButtonPopulatorTest() {
        OpenNodes(R"({"type": "UiDataStorageNodeButton", "name": "close", "backButtonMode": "Back", "holdDuration": 1},
                     {"type": "UiDataStorageNodeButton", "name": "cover"})",
                  R"({"name": "Close", "rect": {"size": 400}, "Image": "#ffffff", "Button": {}, "UiButtonPopulator": {
                         "buttonData": "ui/panel#close", "preventAccidentalSwipeTouch": true, "multiTouchCancelsButtonInteraction": true}},
                     {"name": "Cover", "active": false, "Image": "#ffffff", "Button": {}, "UiButtonPopulator": "ui/panel#cover"})");
        close = Node<UiDataStorageNodeButton>("close");
        // The four words together spell out the order of a press, so ElementsAre catches a
        // missing, repeated or misplaced event.
        Hear(close->pressedDownAction, "down");
        Hear(close->pressedUpAction, "up");
        Hear(close->pressedAction, "pressed");
        Hear(close->heldAction, "held");
        // The cover reports into the same list, so a press that reached it would break any
        // expectation that leaves out its word.
        Hear(Node<UiDataStorageNodeButton>("cover")->pressedDownAction, "cover");
    }

    Shared<UiDataStorageNodeButton> close;
};

TEST_F(ButtonPopulatorTest, TellsTapsFromHoldsAndSwipes) {
    finger.Tap(*View("Close"));
    EXPECT_THAT(TakeHeard(), ElementsAre("down", "up", "pressed"));
    // 1.5 seconds is past the holdDuration of 1, so held comes while the finger is still down, and
    // the release then gives up without pressed.
    finger.Hold(*View("Close"), 1.5s);
    EXPECT_THAT(TakeHeard(), ElementsAre("down", "held", "up"));
    // The fling and the drag below cover the same 100 units. Speed alone separates them:
    // preventAccidentalSwipeTouch takes pressed away from the quick one.
    finger.Fling(*View("Close"), {100, 0});
    EXPECT_THAT(TakeHeard(), ElementsAre("down", "up"));
    finger.Drag(*View("Close"), {100, 0});
    EXPECT_THAT(TakeHeard(), ElementsAre("down", "up", "pressed")) << "a slow click counts however far it moved";
}

TEST_F(ButtonPopulatorTest, APressThatWasCancelledOrLockedNeverBecomesAHold) {
    finger.Press(*View("Close"));
    // A second finger touching elsewhere cancels the press, so not even up follows. The two-second
    // wait runs past the hold time, which would expose a hold still being counted.
    Testing::Finger(*this, 1).Tap({5, 5});
    finger.Release().Wait(2s);
    EXPECT_THAT(TakeHeard(), ElementsAre("down"));

    finger.Press(*View("Close"));
    // The lock falls in mid-press and the finger lifts while it holds. Unlocking after 0.1 seconds
    // leaves the hold time still to run out during the wait, so a press that had merely been
    // paused would show up as held.
    close->pressEnabled.SetValue(false);
    finger.Wait(0.1s).Release();
    close->pressEnabled.SetValue(true);
    finger.Wait(2s);
    EXPECT_THAT(TakeHeard(), ElementsAre("down"));
}

TEST_F(ButtonPopulatorTest, TheBackKeyPressesItUnlessItIsCoveredAndNeverPressesTheCover) {
    const Ref<UiButtonPopulator> populator = View("Close")->GetComponent<UiButtonPopulator>();
    EXPECT_TRUE(populator->Accessible());
    finger.PressKey(Engine::Key::Escape);
    EXPECT_THAT(TakeHeard(), ElementsAre("down", "up", "pressed"));
    // The cover is listed after the button and has its own graphic, so once active it lies over
    // it. Accessible turns false, and the same key that pressed the button before now does
    // nothing.
    View("Cover")->SetActive(true);
    RunFrames(2);
    EXPECT_FALSE(populator->Accessible());
    finger.PressKey(Engine::Key::Escape);
    // An empty list proves two things: the covered button was not pressed, and the key did not go
    // to the cover instead.
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

// A press that closes and reopens its own button brings the button's late update round again, within the first.
TEST_F(ButtonPopulatorTest, ATapThatReopensItsButtonIsReplayedOnce) {
    bool reopened = false;
    close->pressedDownAction.Add(ui.Get(), [&] {
        // std::exchange returns the old value and stores true, so the first press down closes and
        // reopens the button and any later one returns at once. Without the guard, each repeated
        // down would reopen it again.
        if (std::exchange(reopened, true)) return;
        View("Close")->SetActive(false);
        View("Close")->SetActive(true);
    });
    finger.Tap(*View("Close"));
    EXPECT_THAT(TakeHeard(), ElementsAre("down", "up", "pressed"));
}

// The clip is ready before the first press, and a press in mid-animation starts it over.
TEST_F(PopulatorTest, AButtonLoadsItsPressClipAtItsSetUpAndPlaysItAtEachPress) {
    // The node says LightClick, and the clip is looked up as animation_button_lightclick. It lasts
    // 0.2 seconds, which sets the waits below: two frames fall inside it and one second is well
    // past its end.
    AddFile("animation/animation_button_lightclick.json",
            R"({"type": "AnimationClip", "tracks": {"scale": [[0, 1], [0.1, 0.9], [0.2, 1]]}})");
    OpenNodes(
        R"({"type": "UiDataStorageNodeButton", "name": "buy", "animation": "LightClick"})",
        R"({"name": "Buy", "rect": {"size": 200}, "Image": "#ffffff", "Button": {}, "UiButtonPopulator": "ui/panel#buy"})");
    const Ref<Engine::ClipPlayer> player = View("Buy")->GetComponent<Engine::ClipPlayer>();
    // ASSERT rather than EXPECT, because the lines below dereference the player.
    ASSERT_TRUE(player && player->Clip());
    // This compares the references, so the second load has to give back the very clip the player
    // holds.
    EXPECT_EQ(player->Clip(),
              Engine::Slot<Engine::Content>().Load<Engine::AnimationClip>("Animation/animation_button_lightclick"));
    EXPECT_FALSE(player->IsPlaying());
    finger.Press(*View("Buy"));
    RunFrames(2);
    EXPECT_TRUE(player->IsPlaying());
    finger.Release().Wait(1s);
    EXPECT_FALSE(player->IsPlaying());
}

// The button's own image, a listed image and a listed label take the node's enabled or disabled colour; without
// the flags nothing changes.
TEST_F(PopulatorTest, AButtonsGraphicsFollowItsStateOnlyWithTheFlags) {
    // Builds a button whose only differences are its name and flags. Both copies read the node
    // buy, so one change of state reaches them together and the flags alone explain a difference
    // in colour.
    const auto button = [](const std::string& name, int flags) {
        return R"({"name": ")" + name +
               R"(", "rect": {"size": 100}, "Image": "#ffffff", "Button": {}, "UiButtonPopulator": {
                   "buttonData": "ui/panel#buy", "imageChangeFlags": )" +
               std::to_string(flags) + R"(, "imageChangeList": ["Badge"], "textChangeList": ["Label"]},
                   "children": [{"name": "Badge", "rect": {}, "Image": "#ffffff"},
                                {"name": "Label", "rect": {}, "ZelvoranGlyphra": {"colour": "#ffffff"}}]})";
    };
    OpenNodes(R"({"type": "UiDataStorageNodeButton", "name": "buy", "colour": "#00ff00", "disabledColour": "#ff0000"})",
              button("Coloured", 1) + "," + button("Plain", 0));
    const auto buy = Node<UiDataStorageNodeButton>("buy");
    const Colour green{0, 1, 0, 1}, red{1, 0, 0, 1};
    // The last true shows that the enabled colour comes back after the disabled one.
    for (const bool enabled : {true, false, true}) {
        buy->pressEnabled.SetValue(enabled);
        RunFrames(1);
        for (const char* part : {"", "Badge", "Label"}) {
            const auto colourOf = [&](const char* name) {
                // Badge and Label exist under both buttons, so the search has to start from the
                // named root.
                const Ref<GameObject> root = View(name);
                return (*part ? root->FindDescendant(part) : root)->GetComponent<Engine::Graphic>()->GetColour();
            };
            EXPECT_EQ(colourOf("Coloured"), enabled ? green : red) << part << enabled;
            EXPECT_EQ(colourOf("Plain"), Colour::White()) << part;
        }
    }
}

// A listed graphic that has gone is passed over, and the others still follow the state.
TEST_F(PopulatorTest, AButtonsLooksSkipAListedGraphicThatHasGone) {
    OpenNodes(R"({"type": "UiDataStorageNodeButton", "name": "buy", "colour": "#00ff00", "disabledColour": "#ff0000"})",
              R"({"name": "Buy", "rect": {"size": 100}, "Image": "#ffffff", "Button": {}, "UiButtonPopulator": {
                  "buttonData": "ui/panel#buy", "imageChangeFlags": 1, "imageChangeList": ["Badge"],
                  "textChangeList": ["Label"]},
                  "children": [{"name": "Badge", "rect": {}, "Image": "#ffffff"},
                               {"name": "Label", "rect": {}, "ZelvoranGlyphra": {"colour": "#ffffff"}}]})");
    // Badge goes after the populator has been set up with it, so its list still names a graphic
    // that no longer exists when the state changes.
    Engine::Destroy(View("Badge"));
    RunFrames(1);
    Node<UiDataStorageNodeButton>("buy")->pressEnabled.SetValue(false);
    RunFrames(2);
    EXPECT_EQ(The<Engine::Graphic>("Label").GetColour(), (Colour{1, 0, 0, 1}));
    // Skipping the missing graphic must also be silent: no error may be caught on the way.
    EXPECT_THAT(TakeCaughtErrors(), IsEmpty());
}

TEST_F(PopulatorTest, AnInvalidAddressIsFlaggedButStillReported) {
    OpenNodes(R"({"type": "UiDataStorageNodeTextEntryButton", "name": "mail", "displayText": {}})",
              R"({"name": "Mail", "rect": {"size": 400}, "Image": "#ffffff", "Button": {},
                  "UiEmailEntryButtonPopulator": {"buttonData": "ui/panel#mail", "alertImage": "Alert"},
                  "children": [{"name": "Alert", "ZelvoranImage": {}}]})");
    Node<UiDataStorageNodeTextEntryButton>("mail")->changedActionWithValue.Add(
        ui.Get(), [&](const std::string& text) { heard.push_back(text); });
    for (const auto& [typed, alerts] : {std::pair("chief", true), {"@station.example", false}}) {
        finger.Tap(*View("Mail"));
        finger.Wait(0.1s).Type(typed).PressKey(Engine::Key::Return).Wait(0.1s);
        EXPECT_EQ(The<Engine::Graphic>("Alert").Enabled(), alerts) << typed;
    }
    EXPECT_THAT(TakeHeard(), ElementsAre("chief", "chief@station.example"));
}

}
}
