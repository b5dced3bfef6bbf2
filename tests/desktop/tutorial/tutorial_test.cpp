#include "tutorial_fixture.h"

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/text/rich_label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "framework/ui/widgets/zelvoran_button.h"
#include "game/ui/camera/drag_camera_controller.h"
#include "game/ui/menus/activity_item_cell.h"
#include "game/ui/menus/game_menu.h"
#include "game/ui/menus/game_menu_controller.h"
#include "game/ui/menus/upgrade_cell.h"
#include "game/ui/tutorial/tutorial_controller.h"
#include "game/ui/tutorial/tutorial_phase.h"
#include "game/ui/tutorial/ui_blocker.h"
#include "support/engine/finger.h"

namespace Game {
namespace {

// The whole tutorial, played with a finger: a welcome that waits for a tap, the hand on the unlock of close combat, a
// line that waits for money, and later a second phase that points at gear and then at the menu's close button.
TEST_F(TutorialTest, PlaysThroughOnTheStationWithRealInput) {
    ASSERT_TRUE(tutorial);
    EXPECT_FALSE(tutorial->Enabled()) << "asleep until something starts it";
    EXPECT_FALSE(tutorial->TutorialNode()->ActiveSelf());
    game->SetCurrency(1000);

    tutorial->Setup(*game);
    EXPECT_TRUE(TutorialController::Active());
    EXPECT_TRUE(tutorial->IsFirstPhase());
    EXPECT_TRUE(BubbleShown());
    EXPECT_EQ(BubbleText(), "Welcome to Larkfield Station, recruit! I am Sergeant Hale. Tap anywhere to begin.");
    EXPECT_FALSE(game->InputEnabled());
    EXPECT_FALSE(SettingsCanBePressed());

    // The first tap ends the step, which opens the management menu; the bubble stays for its first two seconds.
    Run(0.5);
    Finger().Tap(Vector2(270, 700));
    EXPECT_EQ(StepOf("welcome"), 1);
    EXPECT_FALSE(Engine::FindObject("Bubble")->GetComponent<Engine::Animator>()->GetBool("Show"))
        << "a step without a line puts the bubble away";
    ASSERT_TRUE(RunUntil(2, [&] { return Menus().MenuFullyOpened(); }));
    Run(0.2);
    ASSERT_TRUE(Blocker().GetGameObject().ActiveInScene());

    // The hand and the hole are on the unlock of close combat, and only it can be pressed.
    Ref<ActivityItemCell> combat;
    for (const Ref<ActivityItemCell>& cell : Menus().CurrentMenu()->GetComponentsInChildren<ActivityItemCell>()) {
        if (cell->UpgradeId() == "Area_CQC_01") combat = cell;
    }
    ASSERT_TRUE(combat);
    const Ref<Engine::Canvas> canvas = Engine::Canvas::Above(combat->GetGameObject());
    const Rect button = combat->BuyButton().GetRectTransform().ScreenBounds(canvas->EventCamera());
    const Vector2 fingertip = Blocker().Hand()->LocalToScreenPoint({0, 0});
    EXPECT_NEAR(fingertip.x, button.x + 5 * canvas->ScaleFactor(), 1);
    EXPECT_NEAR(fingertip.y, button.y + 5 * canvas->ScaleFactor(), 1);
    EXPECT_NEAR(Blocker().Hand()->LocalEulerAngles().z, 360 - 45, 0.01f);
    EXPECT_TRUE(Reaches(combat->BuyButton()));
    EXPECT_FALSE(Reaches(*Menus().CurrentMenu()->GetComponentInChildren<Engine::Button>()))
        << "the close button is behind a band";
    EXPECT_EQ(HitOn(*Menus().CurrentMenu()->GetComponentInChildren<Engine::Button>())->Name(), "Above");
    EXPECT_TRUE(BubbleShown()) << "the next step has its line";
    EXPECT_EQ(StepOf("welcome"), 2);

    Finger().Tap(combat->BuyButton());
    ASSERT_TRUE(RunUntil(2, [&] { return game->GetAreaUnlocked(AreaId::Area_CQC_01); }));
    Run(0.2);
    EXPECT_FALSE(Blocker().GetGameObject().ActiveSelf());
    EXPECT_TRUE(tutorial->Arrow()->ActiveSelf());
    EXPECT_EQ(tutorial->Arrow()->GetTransform().Position(), Vector3(-17, 6, 30));
    EXPECT_EQ(BubbleText(), "Recruits pay after each session. Watch the cash come in.") << "Earn_Cash";
    EXPECT_TRUE(game->InputEnabled());

    // Money comes in by itself; then the phase is saved, and the tutorial sleeps.
    ASSERT_TRUE(RunUntil(60, [&] { return !tutorial->Enabled(); }));
    EXPECT_TRUE(Saved("welcome"));
    EXPECT_FALSE(TutorialController::Active());
    EXPECT_FALSE(tutorial->Arrow()->ActiveSelf());
    EXPECT_FALSE(tutorial->TutorialNode()->ActiveSelf());
    EXPECT_TRUE(game->InputEnabled());

    // The gear waits for money, and starts at the change that brings it.
    game->SetCurrency(2500);
    EXPECT_TRUE(tutorial->Enabled());
    EXPECT_EQ(tutorial->CurrentPhase()->Name(), "gear");
    EXPECT_EQ(BubbleText(), "Gems buy gear that lasts for good. Tap the supply hut.");
    ASSERT_TRUE(RunUntil(3, [&] { return StepOf("gear") == 1; }));
    Run(1.5);
    const Ref<GameObject> hut = Engine::FindObject("StoreUpgrades");
    const Vector3 onScreen = Engine::Camera::Main()->WorldToScreenPoint(hut->GetTransform().Position());
    Finger().Tap(Vector2(onScreen.x, onScreen.y));
    ASSERT_TRUE(RunUntil(3, [&] { return StepOf("gear") == 2; }));

    const Ref<UpgradeCell> gear = Menus().CurrentMenu()->GetComponentInChildren<UpgradeCell>();
    ASSERT_TRUE(gear);
    EXPECT_TRUE(Reaches(gear->BuyButton()));
    EXPECT_EQ(Blocker().GetGameObject().Parent(), Ref<GameObject>(Menus().GetGameObject())) << "over the menus";

    // A tap on a band goes on to the close button, and closing the menu ends the tutorial.
    Run(2.5);
    Finger().Tap(Vector2(270, 920));
    ASSERT_TRUE(RunUntil(1, [&] { return StepOf("gear") == 3; }));
    EXPECT_EQ(BubbleText(), "That is all. Close the menu and run your station!");
    const Ref<Engine::Button> close = Menus().CurrentMenu()->GetComponentInChildren<Engine::Button>();
    EXPECT_TRUE(Reaches(*close));
    Finger().Tap(*close);
    ASSERT_TRUE(RunUntil(2, [&] { return !tutorial->Enabled(); }));
    EXPECT_TRUE(Saved("gear"));
    EXPECT_FALSE(Blocker().GetGameObject().ActiveSelf());
    EXPECT_TRUE(SettingsCanBePressed());

    // Both are done for good, also after a restart.
    tutorial->Setup(*game);
    EXPECT_FALSE(tutorial->Enabled());
}

}
}
