#include "tutorial_fixture.h"

#include "engine/scene/logger.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/camera/drag_camera_controller.h"
#include "game/ui/menus/game_menu.h"
#include "game/ui/tutorial/tutorial_actions.h"
#include "game/ui/tutorial/tutorial_conditions.h"

namespace Game {
namespace {

using TutorialRulesTest = TutorialTest;

// The sheet's keys are in lower case, so a missing line comes back as that key, and a line may well end in its own id.
TEST_F(TutorialRulesTest, ALineIsShownUnlessTheSheetHasNone) {
    ASSERT_TRUE(tutorial);
    tutorial->Setup(*game);
    const Ref<Engine::Animator> bubble = Engine::FindObject("Bubble")->GetComponent<Engine::Animator>();
    struct Case {
        std::string id;
        std::optional<std::string> shown;
    };
    for (const Case& line : {Case{"go", "Ready, steady, go"}, Case{"Missing_Line", std::nullopt},
                             Case{"GEAR", "Gems buy gear that lasts for good. Tap the supply hut."}, Case{"", {}}}) {
        tutorial->SetText("welcome");
        tutorial->SetText(line.id);
        EXPECT_EQ(bubble->GetBool("Show"), line.shown.has_value()) << line.id;
        if (line.shown) {
            EXPECT_EQ(BubbleText(), *line.shown) << line.id;
        } else {
            EXPECT_EQ(BubbleText().find("loc_"), std::string::npos) << line.id;
        }
    }
}

// A saved phase is skipped whatever its conditions say. With none left the tutorial stays asleep and the settings
// stay as they were; a phase that cannot start yet waits for the change of money that lets it.
TEST_F(TutorialRulesTest, PhasesStartByTheirSavedFlagAndTheirConditions) {
    game->GetSaveGameManager()->SetInt("tutorial_phase_first", 1);
    game->SetCurrency(0);
    const Ref<TutorialController> made = Make(R"({
        "TutorialPhase": {"name": "first", "states": [{"id": "welcome"}]},
        "TutorialPhase#2": {"name": "rich", "phaseConditions": [{"type": "TutorialConditionEnoughMoney", "moneyToReach": 500}],
                            "states": [{"id": "gear", "conditions": [{"type": "TutorialConditionTap"}]}]},
        "TutorialPhase#3": {"name": "empty"}})");
    ASSERT_TRUE(SettingsCanBePressed());
    made->Setup(*game);
    EXPECT_FALSE(made->Enabled());
    EXPECT_FALSE(TutorialController::Active());
    EXPECT_TRUE(SettingsCanBePressed());

    game->SetCurrency(499);
    EXPECT_FALSE(made->Enabled());
    game->SetCurrency(500);
    ASSERT_TRUE(made->Enabled());
    EXPECT_EQ(made->CurrentPhase()->Name(), "rich");
    EXPECT_FALSE(made->IsFirstPhase());
    EXPECT_EQ(made->CurrentPhase()->StateIndex(), 0);
    EXPECT_FALSE(SettingsCanBePressed()) << "not while a tutorial runs";

    // A change of money while it runs does not move it on.
    game->SetCurrency(600);
    EXPECT_EQ(made->CurrentPhase()->StateIndex(), 0);
    Finger().Tap(Vector2(270, 700));
    EXPECT_FALSE(made->Enabled());
    EXPECT_TRUE(game->GetSaveGameManager()->GetInt("tutorial_phase_rich") == 1);
    EXPECT_TRUE(SettingsCanBePressed());
    game->SetCurrency(700);
    EXPECT_FALSE(made->Enabled()) << "a phase without steps never starts";
}

// A step without conditions ends at the first update after it starts, running its actions and starting the next
// step in that update. When the last is over the phase is saved and the tutorial sleeps: the next phase waits for
// money, even though it could start at once.
TEST_F(TutorialRulesTest, StepsEndInTheUpdateAfterTheyStartAndTheNextPhaseWaits) {
    const Ref<TutorialController> made = Make(R"({
        "TutorialPhase": {"name": "quick", "states": [
            {"id": "welcome", "actions": [{"type": "TutorialActionSetArrowLocation", "showArrowLocation": "CombatSpot"}]},
            {"id": "gear"}]},
        "TutorialPhase#2": {"name": "later", "states": [{"id": "done", "conditions": [{"type": "TutorialConditionTap"}]}]}})");
    made->Setup(*game);
    EXPECT_TRUE(made->IsFirstPhase());
    EXPECT_FALSE(made->Arrow()->ActiveSelf());
    EXPECT_FALSE(game->InputEnabled());

    Run(0.05);
    EXPECT_EQ(made->CurrentPhase()->StateIndex(), 1);
    EXPECT_TRUE(made->Arrow()->ActiveSelf());
    EXPECT_EQ(made->TutorialText()->Text(), "Gems buy gear that lasts for good. Tap the supply hut.");
    EXPECT_EQ(game->GetSaveGameManager()->GetInt("tutorial_phase_quick"), 0);

    Run(0.05);
    EXPECT_EQ(game->GetSaveGameManager()->GetInt("tutorial_phase_quick"), 1);
    EXPECT_FALSE(made->Enabled());
    EXPECT_FALSE(made->Arrow()->ActiveSelf()) << "put away with the rest once the phase is over";
    EXPECT_FALSE(made->TutorialNode()->ActiveSelf());
    EXPECT_TRUE(game->InputEnabled());
    Run(1);
    EXPECT_FALSE(made->Enabled());

    game->SetCurrency(game->Currency() + 1);
    ASSERT_TRUE(made->Enabled());
    EXPECT_EQ(made->CurrentPhase()->Name(), "later");
    EXPECT_EQ(made->TutorialText()->Text(), "That is all. Close the menu and run your station!");
}

// A tap in the first two seconds of a step leaves its bubble up; a later one puts it away, and half a second after
// that it is gone. Neither ends the step, which waits for its own condition.
TEST_F(TutorialRulesTest, ATapPutsTheBubbleAwayOnlyAfterTwoSeconds) {
    const Ref<TutorialController> made = Make(R"({"TutorialPhase": {"name": "slow", "states": [
        {"id": "welcome", "conditions": [{"type": "TutorialConditionWait", "waitForSeconds": 4}]}, {"id": "gear"}]}})");
    made->Setup(*game);
    const Ref<GameObject> frame = made->TutorialText()->GetGameObject().Parent();
    const Ref<Engine::Animator> bubble = frame->Parent()->GetComponent<Engine::Animator>();

    Run(1.5);
    Finger().Tap(Vector2(270, 700));
    EXPECT_TRUE(bubble->GetBool("Show"));
    Run(0.5);
    Finger().Tap(Vector2(270, 700));
    EXPECT_FALSE(bubble->GetBool("Show"));
    EXPECT_TRUE(frame->ActiveSelf());
    Run(0.55);
    EXPECT_FALSE(frame->ActiveSelf());
    EXPECT_EQ(made->CurrentPhase()->StateIndex(), 0);

    EXPECT_TRUE(RunUntil(2, [&] { return made->CurrentPhase()->StateIndex() == 1; }));
    EXPECT_TRUE(frame->ActiveSelf()) << "the next line brings it back";
}

// A wait measures from the first time it is asked, and a money condition from the money at that time; neither starts
// again. The others read the economy and the menus as they stand.
TEST_F(TutorialRulesTest, ConditionsReadTheGameAsItIs) {
    const Ref<TutorialController> made = Make("{}");
    made->Setup(*game);
    const auto condition = [](const std::string& json) {
        static int count = 0;
        return AddContent<TutorialCondition>("condition" + std::to_string(++count) + ".json", json);
    };

    const Shared<TutorialCondition> wait = condition(R"({"type": "TutorialConditionWait"})");
    EXPECT_FALSE(wait->GetIsVerified(*made));
    Run(0.95);
    EXPECT_FALSE(wait->GetIsVerified(*made));
    Run(0.1);
    EXPECT_TRUE(wait->GetIsVerified(*made));

    game->SetCurrency(100);
    const Shared<TutorialCondition> earned = condition(R"({"type": "TutorialConditionMoneyEarned"})");
    EXPECT_FALSE(earned->GetIsVerified(*made));
    game->SetCurrency(50);
    EXPECT_FALSE(earned->GetIsVerified(*made));
    game->SetCurrency(101);
    EXPECT_TRUE(earned->GetIsVerified(*made));

    const double unlock = game->GetAreaUnlockCost("Area_CQC_01");
    ASSERT_GT(unlock, 0);
    struct Case {
        std::string json;
        bool before, after;
    };
    const std::vector<Case> cases = {
        {R"({"type": "TutorialConditionAreaUnlocked", "areaUnlocked": "Area_CQC_01"})", false, true},
        {R"({"type": "TutorialConditionAreaNotUnlocked", "areaNotUnlocked": "Area_CQC_01"})", true, false},
        {R"({"type": "TutorialConditionAreaUnlocked", "areaUnlocked": "Area_FrontDesk_01"})", true, true},
        {R"({"type": "TutorialConditionEnoughMoneyToAfford", "enoughMoneyToAfford": "Area_CQC_01"})", true, false},
        {R"({"type": "TutorialConditionEnoughMoney", "moneyToReach": )" + std::to_string(unlock) + "}", true, false},
        {R"({"type": "TutorialConditionTap"})", false, false},
        {R"({"type": "TutorialCondition"})", true, true},
    };
    std::vector<Shared<TutorialCondition>> loaded;
    for (const Case& each : cases) loaded.push_back(condition(each.json));
    game->SetCurrency(unlock);
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(loaded[i]->GetIsVerified(*made), cases[i].before) << cases[i].json;
    game->UnlockArea("Area_CQC_01");
    ASSERT_TRUE(game->GetAreaUnlocked(AreaId::Area_CQC_01));
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(loaded[i]->GetIsVerified(*made), cases[i].after) << cases[i].json;

    // The menu conditions, through a slide in and out.
    const Shared<TutorialCondition> opened = condition(R"({"type": "TutorialConditionWaitForMenuOpen"})");
    const Shared<TutorialCondition> closed = condition(R"({"type": "TutorialConditionWaitForMenuClose"})");
    const Shared<TutorialCondition> none = condition(R"({"type": "TutorialConditionCloseMenu"})");
    Run(2);
    const auto states = [&] {
        return std::tuple(opened->GetIsVerified(*made), closed->GetIsVerified(*made), none->GetIsVerified(*made));
    };
    EXPECT_EQ(states(), std::tuple(false, true, true));
    game->OpenPanel("Management");
    Run(0.1);
    EXPECT_EQ(states(), std::tuple(false, false, false)) << "sliding in";
    Run(1);
    EXPECT_EQ(states(), std::tuple(true, false, false));
    Menus().CloseMenu();
    Run(0.1);
    EXPECT_EQ(states(), std::tuple(false, false, true)) << "sliding out";
}

// The bands leave exactly the rectangle open, from the lower left of the canvas; the whole-canvas form moves only the
// lowest band, and hiding takes the blocker off the canvas.
TEST_F(TutorialRulesTest, TheBlockerLeavesOneRectangleOpen) {
    tutorial->Setup(*game);
    Engine::Canvas& canvas = *Engine::Canvas::Above(tutorial->TutorialText()->GetGameObject());
    const Vector2 size = canvas.GetRectTransform().GetRect().Size();
    tutorial->ShowBlocker(canvas, {100, 200, 300, 50}, {105, 205}, -45);
    ASSERT_TRUE(Blocker().GetGameObject().ActiveInScene());
    EXPECT_EQ(Blocker().GetGameObject().Parent(), Ref<GameObject>(canvas.GetGameObject()));
    const auto band = [&](int index) {
        const Engine::RectTransform& rect = *Blocker().Blockers().at(static_cast<size_t>(index));
        return std::pair(rect.AnchoredPosition(), rect.SizeDelta());
    };
    using Band = std::pair<Vector2, Vector2>;
    EXPECT_EQ(band(0), Band({0, 0}, {size.x, 200}));
    EXPECT_EQ(band(1), Band({0, 250}, {size.x, size.y - 250}));
    EXPECT_EQ(band(2), Band({0, 200}, {100, 50}));
    EXPECT_EQ(band(3), Band({400, 200}, {size.x - 400, 50}));
    EXPECT_EQ(Blocker().Hand()->AnchoredPosition(), Vector2(105, 205));

    // A point in the hole reaches what is below; one beside it does not.
    const float scale = canvas.ScaleFactor();
    EXPECT_NE(Testing::UiObjectAt(Vector2(250, 225) * scale),
              Ref<GameObject>(Blocker().Blockers()[0]->GetGameObject()));
    EXPECT_EQ(Testing::UiObjectAt(Vector2(50, 225) * scale), Ref<GameObject>(Blocker().Blockers()[2]->GetGameObject()));

    // Round a rectangle of the screen, in the blocker's own units.
    Engine::RectTransform& frame = tutorial->TutorialText()->GetRectTransform();
    tutorial->ShowBlocker(frame);
    const Rect open = Blocker().GetScreenRectangle(frame);
    const Rect bounds = frame.ScreenBounds();
    EXPECT_NEAR(open.x * scale, bounds.x, 0.5f);
    EXPECT_NEAR(open.width * scale, bounds.width, 0.5f);
    EXPECT_EQ(band(2).second, Vector2(open.x, open.height));

    tutorial->ShowBlocker(canvas);
    EXPECT_EQ(band(0), Band({0, 0}, size));
    EXPECT_EQ(band(2).second, Vector2(open.x, open.height)) << "the others stay";
    tutorial->HideBlocker();
    EXPECT_FALSE(Blocker().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Blocker().GetGameObject().Parent());
}

// A focus finds its button each time, and keeps the last one it found for when it finds none; one that never found
// any does nothing.
TEST_F(TutorialRulesTest, AFocusKeepsTheButtonThatItLastFound) {
    tutorial = Make("{}");
    tutorial->Setup(*game);
    const auto action = [](const std::string& json) {
        static int count = 0;
        return AddContent<TutorialAction>("action" + std::to_string(++count) + ".json", json);
    };
    const Shared<TutorialAction> close = action(R"({"type": "TutorialActionFocusOnCloseButton"})");
    close->Execute(*tutorial);
    EXPECT_FALSE(Blocker().GetGameObject().ActiveSelf());

    action(R"({"type": "TutorialActionOpenBuildingMenu", "openMenu": "Area_ObstacleCourse_01"})")->Execute(*tutorial);
    ASSERT_TRUE(RunUntil(2, [&] { return Menus().MenuFullyOpened(); }));
    EXPECT_EQ(game->CurrentBuilding().Cast<Engine::Component>()->GetGameObject().Name(), "obstacle_course");
    close->Execute(*tutorial);
    ASSERT_TRUE(Blocker().GetGameObject().ActiveSelf());
    const Ref<Engine::Button> closeButton = Menus().CurrentMenu()->GetComponentInChildren<Engine::Button>();
    EXPECT_TRUE(Reaches(*closeButton));
    const Vector2 hand = Blocker().Hand()->AnchoredPosition();

    Finger().Tap(*closeButton);
    ASSERT_TRUE(RunUntil(2, [&] { return Menus().MenuFullyClosed(); }));
    action(R"({"type": "TutorialActionDisableUIBlocker"})")->Execute(*tutorial);
    close->Execute(*tutorial);
    EXPECT_TRUE(Blocker().GetGameObject().ActiveSelf()) << "the button of the last run";
    EXPECT_EQ(Blocker().Hand()->AnchoredPosition().x, hand.x);
    EXPECT_LT(Blocker().Hand()->AnchoredPosition().y, 0) << "where it has slid to";

    action(R"({"type": "TutorialActionOpenManagementMenu"})")->Execute(*tutorial);
    ASSERT_TRUE(RunUntil(2, [&] { return Menus().MenuFullyOpened(); }));
    EXPECT_TRUE(Menus().IsMenuOpen("Management"));
}

// The camera actions pan for a second and keep the zoom, follow only when nothing is followed yet, and let go.
TEST_F(TutorialRulesTest, TheCameraPansAndFollows) {
    const Ref<TutorialController> made = Make(R"({"TutorialPhase": {"name": "camera", "states": [
        {"conditions": [{"type": "TutorialConditionWait", "waitForSeconds": 0.2}],
         "actions": [{"type": "TutorialActionPanCamera", "panCameraToTarget": "HutSpot"}]},
        {"conditions": [{"type": "TutorialConditionWait", "waitForSeconds": 1.5}],
         "actions": [{"type": "TutorialActionSetCameraFocus", "focusCamera": "CombatSpot"},
                     {"type": "TutorialActionSetCameraFocus", "focusCamera": "HutSpot"}]},
        {"conditions": [{"type": "TutorialConditionWait", "waitForSeconds": 1.5}],
         "actions": [{"type": "TutorialActionSetCameraFocus"}]},
        {"conditions": [{"type": "TutorialConditionWait", "waitForSeconds": 1}],
         "actions": [{"type": "TutorialActionPanCameraAndSetFocus", "panAndFocusCamera": "HutSpot"}]},
        {"id": "gear", "conditions": [{"type": "TutorialConditionTap"}]}]}})");
    made->Setup(*game);
    DragCameraController& camera = *made->CameraController();
    const float zoom = camera.ZoomLevel();
    const auto near = [&](const char* spot) {
        const Vector3 at = made->GetGameObject().FindChild(spot)->GetTransform().Position();
        return glm::distance(Vector2(camera.FollowPosition().x, camera.FollowPosition().z), Vector2(at.x, at.z)) < 0.5f;
    };
    Run(0.8);
    EXPECT_FALSE(near("HutSpot")) << "still on the way";
    Run(0.6);
    EXPECT_TRUE(near("HutSpot"));
    EXPECT_FLOAT_EQ(camera.ZoomLevel(), zoom);

    Run(1.5);
    EXPECT_TRUE(near("CombatSpot")) << "the first follow stands";
    Run(0.6);
    const Vector3 letGo = camera.FollowPosition();
    Run(0.3);
    EXPECT_EQ(camera.FollowPosition(), letGo);
    EXPECT_FALSE(near("HutSpot"));
    Run(2);
    EXPECT_TRUE(near("HutSpot"));
}

// A pan that names no target is logged once and skipped; the tutorial goes on to its next step.
TEST_F(TutorialRulesTest, APanWithoutATargetIsReportedOnceAndSkipped) {
    std::vector<std::string> errors;
    Engine::Logger& logger = Engine::Slot<Engine::Logger>();
    const bool wasEnabled = logger.Enabled();
    logger.SetEnabled(true);
    logger.ReplaceHandler([&](Engine::LogType type, const auto&, const std::string& message) {
        if (type == Engine::LogType::Error) errors.push_back(message);
    });
    const Ref<TutorialController> made = Make(R"({"TutorialPhase": {"name": "pan", "states": [
        {"id": "welcome", "actions": [{"type": "TutorialActionPanCamera"},
                                      {"type": "TutorialActionSetArrowLocation", "showArrowLocation": "CombatSpot"}]},
        {"id": "gear", "conditions": [{"type": "TutorialConditionTap"}]}]}})");
    made->Setup(*game);
    Run(0.5);
    EXPECT_EQ(made->CurrentPhase()->StateIndex(), 1);
    EXPECT_TRUE(made->Arrow()->ActiveSelf()) << "the actions after it still run";
    EXPECT_EQ(errors.size(), 1);
    logger.ReplaceHandler({});
    logger.SetEnabled(wasEnabled);
}

// Content mistakes: a missing step, and a reset that takes the whole save with it, the tutorial's progress included.
TEST_F(TutorialRulesTest, AMissingStepIsAnErrorAndAResetErasesEverything) {
    const Ref<TutorialController> broken =
        Make(R"({"TutorialPhase": {"name": "broken", "states": [{"id": "welcome"}, null]}})");
    EXPECT_THROW(broken->Setup(*game), InvalidOperationError);
    Engine::DestroyNow(broken->GetGameObject());

    game->GetSaveGameManager()->SetInt("tutorial_phase_earlier", 1);
    game->SetCurrency(12345);
    const Ref<TutorialController> reset = Make(R"({"TutorialPhase": {"name": "reset", "states": [
        {"actions": [{"type": "TutorialActionResetUpgrades"}]}]}})");
    reset->Setup(*game);
    Run(0.1);
    EXPECT_EQ(game->GetSaveGameManager()->GetInt("tutorial_phase_earlier"), 0);
    EXPECT_FALSE(game->GetSaveGameManager()->HasKey("IdleGameManager_SoftCurrency_0"));
    EXPECT_EQ(game->GetSaveGameManager()->GetInt("tutorial_phase_reset"), 1) << "saved after its last step's actions";
}

}
}
