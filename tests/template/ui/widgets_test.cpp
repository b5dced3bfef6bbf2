/*
 * Drives small interface widgets through the data nodes they are bound to. Most tests open a
 * one-panel scene with OpenNodes, change a node, run frames so that the populator passes the
 * change on, and then read the scene objects by name. The battle dialog is tested on its data
 * alone, with button actions called directly, and the tracking prompt is built without a panel.
 * The last test needs no scene: it pins the declared order of the fields of two panel types.
 */
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/text/text_graphic.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/binding/all_nodes.h"
#include "support/framework/panel_test.h"
#include "template/adverts/template_advert_manager.h"
#include "template/startup/tracking_request.h"
#include "template/ui/bounce.h"
#include "template/ui/idle_main_menu_data.h"
#include "template/ui/optional_panel_data.h"
#include "template/ui/random_reward_advert.h"
#include "template/ui/sale_timer.h"
#include "template/ui/tab_view.h"
#include "template/ui/tab_view_nodes.h"

namespace Template {
namespace {

using ::testing::ElementsAre;

class WidgetsTest : public Testing::PanelTest {
public:
    // The result is dereferenced unchecked, so the name must belong to an object of the open panel
    // that has a rect.
    Engine::RectTransform& RectOf(const std::string& name) const {
        return *View(name)->GetComponent<Engine::RectTransform>();
    }
    std::string TextOf(const std::string& name) const {
        return View(name)->GetComponent<Engine::TextGraphic>()->Text();
    }
    float ScaleOf(const std::string& name) const { return View(name)->GetTransform().LocalScale().x; }

    /// A sky of the given size, whose "offer" toggle sends the wandering "Advert" across it.
    void OpenWanderingAdvert(const std::string& skySize) {
        // The advert is authored inactive, so if it is active later the toggle has done it. The
        // size is pasted in as JSON text, such as "[800, 400]".
        OpenNodes(R"({"type": "UiDataStorageNodeIdleRandomRewardAdvert", "name": "advert"},
                     {"type": "UiDataStorageNodeSelectorToggle", "name": "offer"})",
                  R"({"name": "Sky", "rect": {"size": )" + skySize + R"(},
                      "UiSelectorPopulatorRandomAdvert": {"selectorData": "ui/panel#offer", "onState": "On", "randomAdvert": "Advert"},
                      "children": [{"name": "Advert", "active": false, "rect": {"size": 40},
                        "UiIdleRandomRewardAdvertPopulator": {"randomRewardAdvertData": "ui/panel#advert"}}]})");
    }
};

TEST_F(WidgetsTest, ABounceFollowsItsNodeAndStartsAgainOnATrigger) {
    AddFile("Animation/animation_bounce_default.json",
            R"({"type": "AnimationClip", "tracks": {"scale": [[0, 1], [0.5, 2]]}})");
    OpenNodes(R"({"type": "UiDataStorageNodeBounce", "name": "coin"})",
              R"({"name": "Coin", "rect": {}, "UiBouncePopulator": {"bounceData": "ui/panel#coin"}})");
    const auto bounce = Node<UiDataStorageNodeBounce>("coin");
    int finished = 0;
    bounce->finishedAction.Add(ui.Get(), [&] { ++finished; });
    RunFrames(2);
    EXPECT_EQ(ScaleOf("Coin"), 1) << "nothing is assigned";

    bounce->animation.SetValue(BounceAnimation::Default);
    Run(0.25s);
    // The clip goes from 1 to 2 in half a second, so a quarter of a second gives 1.5. The
    // tolerance of 0.1 stands for 0.05 seconds of the clip, which leaves room for a few frames.
    EXPECT_NEAR(ScaleOf("Coin"), 1.5f, 0.1f);
    bounce->Trigger();
    // A second trigger in the same frame must neither cancel the first nor carry over into the
    // next frame.
    bounce->Trigger();
    EXPECT_TRUE(bounce->Restart());
    RunFrames();
    EXPECT_FALSE(bounce->Restart()) << "a restart lasts one frame";
    EXPECT_LT(ScaleOf("Coin"), 1.1f) << "started again";
    Run(0.25s);
    bounce->Trigger();
    RunFrames();
    // The quarter second before this trigger had brought the scale back to about 1.5, so a value
    // under 1.1 can only come from a new start.
    EXPECT_LT(ScaleOf("Coin"), 1.1f) << "and again in a later frame";
    bounce->Trigger();
    EXPECT_TRUE(bounce->Restart()) << "and in the very next one";
    // Each restart came before the clip's half second was up, so no run has reached its end yet.
    EXPECT_EQ(finished, 0);
    Run(0.6s);
    EXPECT_EQ(finished, 1);

    // Without its clip an animation stops the bounce at its first frame.
    bounce->Trigger();
    // Moves the scale well away from 1, so that the check after the change of animation cannot
    // pass by chance.
    Run(0.25s);
    bounce->animation.SetValue(BounceAnimation::Wiggle);
    RunFrames(2);
    EXPECT_EQ(ScaleOf("Coin"), 1);
    Run(1s);
    EXPECT_EQ(ScaleOf("Coin"), 1);

    // A shut panel has no clock to end a restart by, and nothing on the screen to bounce.
    panel->Data()->Shutdown();
    EXPECT_NO_THROW(bounce->Trigger());
}

TEST_F(WidgetsTest, ABadgeShowsItsCountAndHidesAtNought) {
    OpenNodes(R"({"type": "UiDataStorageNodeBadge", "name": "badge"})",
              R"({"name": "Tab", "rect": {}, "UiBadgePopulator": {"badgeData": "ui/panel#badge", "badge": "Badge"},
                  "children": [{"name": "Badge", "rect": {}, "Badge": {"text": "Count", "count": 3},
                                "children": [{"name": "Count", "rect": {}, "RichLabel": {}}]}]})");
    const auto badge = View("Badge")->GetComponent<Badge>();
    RunFrames();
    EXPECT_EQ(TextOf("Count"), "3") << "the authored count, while the node has none";

    const auto node = Node<UiDataStorageNodeBadge>("badge");
    // The first entry spells out std::pair because the element type is deduced from it; the braced
    // entries then convert to that type.
    for (const auto& [count, shown] : {std::pair(12, "12"), {0, ""}, {-2, "-2"}}) {
        node->count.SetValue(count);
        RunFrames();
        // Only nought hides the badge: a count of -2 stays visible and is written with its sign.
        EXPECT_EQ(View("Badge")->ActiveSelf(), count != 0) << count;
        if (count != 0) {
            EXPECT_EQ(TextOf("Count"), shown);
        }
    }
    node->count.Unset();
    badge->Reset();
    // Starting again from nought, one increment gives "1". No frame is run before the check, so
    // the badge must write its text at once.
    badge->Increment();
    EXPECT_EQ(TextOf("Count"), "1");
}

TEST_F(WidgetsTest, ATabViewFollowsItsNodeAndReportsThePlayersChoice) {
    OpenNodes(R"({"type": "UiDataStorageNodeTabView", "name": "tabs"})",
              R"({"name": "View", "rect": {}, "TabView": {"background": "Back", "tabs": ["A", "B", "C"]},
                  "UiTabViewPopulator": {"tabViewData": "ui/panel#tabs", "tabView": "View", "id": "shop"},
                  "children": [{"name": "Back", "rect": {}}, {"name": "A", "rect": {}},
                               {"name": "B", "rect": {}, "children": [{"name": "Badge", "rect": {}, "Badge": {"text": "Count"},
                                 "children": [{"name": "Count", "rect": {}, "RichLabel": {}}]}]},
                               {"name": "C", "rect": {}}]})");
    const auto node = Node<UiDataStorageNodeTabView>("tabs");
    std::vector<std::string> heard;
    node->InstanceCurrentHasChanged.Add(ui.Get(), [&](const std::string& id) { heard.push_back(id); });
    const auto view = View("View")->GetComponent<TabView>();

    node->current.SetValue(1);
    // Two of the three tabs remain enabled, which hides the last one, C.
    node->count.SetValue(2);
    // Tab indices start at 0, so this count of 4 goes to the badge nested inside B.
    node->SetBadgeCount(1, 4);
    RunFrames();
    EXPECT_EQ(view->Current(), 1);
    EXPECT_EQ(view->EnabledCount(), 2);
    EXPECT_FALSE(View("C")->ActiveSelf());
    EXPECT_EQ(TextOf("Count"), "4");
    EXPECT_EQ(node->FirstInstanceCurrent(), 1);
    // A later registration must not take over from the first: "store" brings -1, yet the first
    // instance still reports 1.
    node->RegisterInstance("store", -1);
    EXPECT_EQ(node->FirstInstance().current, 1) << "the view that registered first";

    view->SetCurrent(0);
    // No frame is run after the view changes, so the choice has to reach the node within
    // SetCurrent.
    EXPECT_EQ(node->current.Value(), 0) << "the player's choice is tracked";
    EXPECT_THAT(heard, ElementsAre("shop", "shop"));
}

// The populator may start before its view, and what it sets then must hold once the view has started.
TEST_F(WidgetsTest, ATabChosenBeforeItsViewStartsIsDrawnInFront) {
    OpenNodes(R"({"type": "UiDataStorageNodeTabView", "name": "tabs", "current": 1})",
              R"({"name": "View", "rect": {},
                  "UiTabViewPopulator": {"tabViewData": "ui/panel#tabs", "tabView": "View", "id": "shop"},
                  "TabView": {"background": "Back", "tabs": ["A", "B", "C"], "minimisedOffset": [0, -50]},
                  "children": [{"name": "Back", "rect": {}}, {"name": "A", "rect": {}}, {"name": "B", "rect": {}},
                               {"name": "C", "rect": {}}]})");
    const auto view = View("View")->GetComponent<TabView>();
    RunFrames(2);
    EXPECT_EQ(view->Current(), 1);
    // Compares addresses, so the active tab must be the very rect of B and not merely one with
    // equal values.
    EXPECT_EQ(view->ActiveTab().Get(), &RectOf("B"));
    // Later siblings are drawn over earlier ones, so the last child is the one in front.
    EXPECT_EQ(View("View")->Children().back()->Name(), "B");
}

TEST_F(WidgetsTest, ASaleTimerShowsSixDigitsUnderAHundredHours) {
    // The opening brace is cut off again below so that a name can be put first, which gives
    // {"name": "T1", "rect": {}, "RichLabel": {}}.
    const std::string digit = R"({"rect": {}, "RichLabel": {}})";
    std::string children;
    for (int index = 1; index <= 6; ++index)
        children +=
            std::string(index > 1 ? ", " : "") + R"({"name": "T)" + std::to_string(index) + "\", " + digit.substr(1);
    AddFile(
        "timer.template.json", R"({"rect": {}, "UiPrefabSaleTimer": {"timerNumberText1": "T1", "timerNumberText2": "T2",
        "timerNumberText3": "T3", "timerNumberText4": "T4", "timerNumberText5": "T5", "timerNumberText6": "T6"},
        "children": [)" + children +
                                   "]}");
    OpenNodes(R"({"type": "UiDataStorageNodePrefab", "name": "timer", "prefab": "timer"})",
              R"({"name": "Slot", "rect": {}, "UiPrefabPopulator": {"prefabData": "ui/panel#timer"}})");
    const auto timer = View("Slot")->GetComponentInChildren<UiPrefabSaleTimer>();
    ASSERT_TRUE(timer);
    const auto digits = [&] {
        std::string shown;
        // T1 holds the last digit of the seconds and T6 the first digit of the hours, so reading
        // from 6 down to 1 gives the order in which a player sees them.
        for (int index = 6; index >= 1; --index) shown += TextOf("T" + std::to_string(index));
        return shown;
    };
    // 3661.5 seconds are 1 hour, 1 minute and 1 second, and 359999.5 are 99:59:59. From 360000, a
    // hundred hours, six digits no longer suffice and dashes appear. The extra half second keeps
    // the frame that is run from crossing into another second.
    for (const auto& [remaining, shown] : {std::pair(3661.5, "010101"), {359999.5, "995959"}, {360000.5, "------"}}) {
        timer->SetEndTime(initialiser->RealEpochSeconds() + remaining);
        RunFrames();
        EXPECT_EQ(digits(), shown) << remaining;
    }
}

TEST_F(WidgetsTest, TheWanderingAdvertStartsOutsideTheCornerFarthestFromThePointer) {
    OpenWanderingAdvert("[800, 400]");
    const Rect sky = RectOf("Sky").ScreenBounds();
    // The pointer has to be in place before the toggle is switched on, because the starting corner
    // is picked from where it is then.
    Engine::Slot<Engine::Input>().FeedMouseMove(sky.Min());
    const auto centre = [&] { return RectOf("Advert").ScreenBounds().Centre(); };
    const auto offer = Node<Ui::UiDataStorageNodeSelectorToggle>("offer");

    offer->SetCurrentBooleanState(true);
    RunFrames(2);
    ASSERT_TRUE(View("Advert")->ActiveSelf());
    // 800 by 400 flies by the shorter side: a tenth of it outside the top right corner, along the diagonal.
    const Vector2 start = sky.Max() + glm::normalize(sky.Size()) * 40.0f;
    // The diagonal of 800 by 400 has the direction (0.894, 0.447), so 40 along it puts the centre
    // about 35.8 to the right of the corner and 17.9 above it.
    EXPECT_NEAR(centre().x, start.x, 2);
    EXPECT_NEAR(centre().y, start.y, 2);
    Run(3s);
    EXPECT_TRUE(sky.Contains(centre())) << "it has flown in";

    offer->SetCurrentBooleanState(false);
    // Half a second is too short for the flight home, so the advert is still active when it is
    // asked for again with the pointer in the opposite corner.
    Run(0.5s);
    Engine::Slot<Engine::Input>().FeedMouseMove(sky.Max());
    offer->SetCurrentBooleanState(true);
    RunFrames(2);
    EXPECT_TRUE(View("Advert")->ActiveSelf()) << "shown again during the flight home";
    const Vector2 other = sky.Min() - glm::normalize(sky.Size()) * 40.0f;
    EXPECT_LT(glm::length(centre() - other), 15) << "from the other corner, where it has barely begun to move";

    offer->SetCurrentBooleanState(false);
    // Switching off only starts the flight home; the object stays active until that flight is
    // over, hence the generous limit.
    EXPECT_TRUE(RunUntil(30s, [&] { return !View("Advert")->ActiveSelf(); })) << "gone once home";

    // Asked to go twice and then to stay, it stays: the first flight home is not left to end it.
    const auto advert = View("Advert")->GetComponent<UiIdleRandomRewardAdvertPopulator>();
    // From here the populator is called directly, because two hides in a row cannot be produced by
    // a toggle that is already off.
    advert->Show();
    Run(3s);
    advert->Hide();
    advert->Hide();
    advert->Show();
    Run(20s);
    EXPECT_TRUE(View("Advert")->ActiveSelf());
}

TEST_F(WidgetsTest, TheWanderingAdvertShownBeforeItsParentHasASizeStillFliesOnceItHasOne) {
    OpenWanderingAdvert("[0, 0]");
    Node<Ui::UiDataStorageNodeSelectorToggle>("offer")->SetCurrentBooleanState(true);
    RunFrames(2);
    // A flight measured by a size of nothing would never move at all.
    RectOf("Sky").SetSizeDelta(Vector2(800, 400));
    const auto centre = [&] { return RectOf("Advert").ScreenBounds().Centre(); };
    // One frame lets the flight take up the new size before its starting point is measured.
    RunFrames(1);
    const Vector2 start = centre();
    Run(3s);
    // A distance of 50 is far more than rounding could give, so it proves that the advert really
    // moves.
    EXPECT_GT(glm::length(centre() - start), 50);
    EXPECT_TRUE(RectOf("Sky").ScreenBounds().Contains(centre()));
}

TEST_F(WidgetsTest, TheBattleDialogCountsTroopsAndGivesTheChanceOfWinning) {
    AddFile("menu.json", R"({"type": "UiDataPanelIdleMainMenu"})");
    const auto menu = Engine::Slot<Engine::Content>().Load<UiDataPanelIdleMainMenu>("menu");
    // This is a reference into the loaded panel data, so the menu handle has to stay alive as long
    // as it is used.
    BattleMenu& battle = menu->battleMenu;
    std::vector<std::string> heard;
    battle.launchPressed.Add(ui.Get(), [&](int troops, int enemies) {
        heard.push_back(std::to_string(troops) + " against " + std::to_string(enemies));
    });
    battle.collectButtonPressed.Add(ui.Get(), [&](bool won) { heard.push_back(won ? "won" : "lost"); });
    battle.Setup();
    const auto enabled = [](const auto& button) { return button->pressEnabled.Value(); };

    // The first number is the enemies and the second the troops at hand, which is also the most
    // that can be sent. The closing true makes it an attack, false a defence.
    battle.OpenBattleDialog(2, 2, "Crows", 100, 3, 50, 1, true);
    EXPECT_EQ(battle.winChanceText->TargetValue(), 50);
    EXPECT_FALSE(enabled(battle.attackerAddButton)) << "already at the most troops";
    EXPECT_TRUE(enabled(battle.attackerMinusButton));
    EXPECT_EQ(battle.attackButtonText->text.Value().Key(), "Attack");
    EXPECT_EQ(battle.raidRewardText->text.Value().Key(), "100");

    battle.attackerMinusButton->pressedAction();
    EXPECT_EQ(battle.battlePlayerCount->TargetValue(), 1);
    // One troop fewer halves the chance from 50 to 25. It goes by the ratio of troops to enemies,
    // 1 to 2, and not by the share of all fighters, which would give 33.
    EXPECT_EQ(battle.winChanceText->TargetValue(), 25);
    // One troop is the fewest that can be chosen, so the minus button closes here while the plus
    // button opens again.
    EXPECT_FALSE(enabled(battle.attackerMinusButton));
    EXPECT_TRUE(enabled(battle.launchMission));
    EXPECT_TRUE(enabled(battle.attackerAddButton));
    battle.attackerAddButton->pressedAction();
    EXPECT_EQ(battle.winChanceText->TargetValue(), 50);
    EXPECT_FALSE(enabled(battle.attackerAddButton));

    battle.launchMission->pressedAction();
    // Launching shuts its own button, so one dialog cannot send the same troops twice.
    EXPECT_FALSE(enabled(battle.launchMission));
    battle.BattleOverUi(true, 1, 2);
    EXPECT_EQ(battle.winLossText->text.Value().Key(), "You Won!");
    EXPECT_EQ(battle.unitsSurviedText->text.Value().Key(), "1/2");
    // A win leaves no enemies in the count, although the call only passes the survivors and the
    // troops sent.
    EXPECT_EQ(battle.battleEnemyCount->TargetValue(), 0);
    battle.collectRewardButton->pressedAction();
    EXPECT_THAT(heard, ElementsAre("2 against 2", "won"));

    battle.OpenBattleDialog(3, 0, "Crows", 0, 0, 0, 0, false);
    EXPECT_FALSE(enabled(battle.launchMission)) << "no troops to defend with";
    EXPECT_TRUE(battle.cannotAttackToggle->CurrentBooleanState());
    // With no troops the chance is a plain 0.
    EXPECT_EQ(battle.winChanceText->TargetValue(), 0);
    EXPECT_EQ(battle.raidedDefendedText->text.Value().Key(), "You Defended:");
}

TEST_F(WidgetsTest, TheTrackingPromptFadesInAndOutAndThenGoes) {
    const auto prompt =
        Build(
            R"({"rect": {}, "CanvasGroup": {"alpha": 0}, "TrackingRequest": {"canvasGroup": ".", "fadeDuration": 0.5}})")
            ->GetComponent<TrackingRequest>();
    prompt->Initialise(Spawn<TemplateAdvertManager>());
    const auto alpha = [&] { return prompt->GetComponent<Engine::CanvasGroup>()->Alpha(); };
    int completed = 0;
    prompt->Activate([&] { ++completed; });
    Run(0.25s);
    // The fade takes half a second from 0 to 1, so halfway through it the alpha is 0.5.
    EXPECT_NEAR(alpha(), 0.5f, 0.1f);
    Run(0.3s);
    // By now 0.55 seconds have passed: 0.5 to fade in and about 0.05 to fade out, which leaves an
    // alpha near 0.9.
    EXPECT_GT(alpha(), 0.8f) << "the advert manager asks nothing here, so it turns back at once";
    EXPECT_TRUE(RunUntil(1s, [&] { return completed == 1; }));
    // The callback comes before the prompt is gone; after one more frame the reference to the
    // destroyed component tests false.
    RunFrames();
    EXPECT_FALSE(prompt);
}

// Saved and copied panel data lists its nodes in this order.
TEST(PanelDataTest, NodesComeInTheirAuthoredOrder) {
    const auto ownFields = [](const TypeInfo& type) {
        std::vector<std::string> names;
        for (const FieldInfo& field : type.Fields()) {
            // Inherited fields are left out, so a change in a base type does not disturb the lists
            // below.
            if (field.declaringType == &type) names.push_back(field.name);
        }
        return names;
    };
    // ElementsAre checks number and order together, so adding, removing or moving a field in the
    // type needs the same change here.
    EXPECT_THAT(ownFields(TypeOf<UiDataPanelDebugMenu>()),
                ElementsAre("modeSelector", "debugButtonCell", "debugButtonList", "debugButton", "debugButtonText",
                            "debugFPSText", "debugTestText", "debugInfoText", "debugCloseButton", "debugInputToggle",
                            "debugInput", "debugInputText", "debugInputCancelButton", "debugInputAcceptButton",
                            "debugSliderToggle", "debugInputSlider", "debugSliderMin", "debugSliderMax",
                            "debugSliderProgress", "debugSliderCancelButton", "debugSliderAcceptButton"));
    EXPECT_THAT(ownFields(TypeOf<UiDataPanelStreak>()),
                ElementsAre("backButton", "streakButton", "uploadButton", "gamesSectionTransform", "aspectRatioFitter",
                            "pageList", "gridList", "gameCell", "streakDayCount", "streakDaysText", "gameIcon",
                            "gameHighScore", "gameButton", "gamePlayedToggle"));
}

}
}
