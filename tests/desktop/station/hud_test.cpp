/*
 * Plays the station's display as a player would see it: dialogs, flying coins and gems, payment
 * texts, badges, timers and the changelog button. Tests either use the panel of the running
 * station or build a small widget from JSON with Make, then call it, let time pass with Run and
 * read the resulting components. Animated results are sampled over several frames or checked
 * shortly before and after their expected end. Where drawing order matters, two offscreen pictures
 * are compared pixel by pixel. The station goes on selling during Run, so money is compared with a
 * tolerance or against values taken just before.
 */
#include "base/number_format.h"
#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/render/camera.h"
#include "engine/text/rich_label.h"
#include "engine/text/world_label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/binding/all_nodes.h"
#include "framework/ui/widgets/zelvoran_image.h"
#include "game/ui/audio/sound_manager.h"
#include "game/ui/hud/cash_ui_feedback.h"
#include "game/ui/hud/collect_burst.h"
#include "game/ui/hud/prestige_hud.h"
#include "game/ui/hud/radial_timer.h"
#include "game/ui/hud/top_panel_colour_changer.h"
#include "game/ui/hud/ui_area_popup_dependency.h"
#include "game/ui/menus/game_menu.h"
#include "game/ui/menus/game_menu_controller.h"
#include "station_fixture.h"
#include "support/engine/finger.h"
#include "support/engine/offscreen.h"
#include "template/game/game_panel_data.h"
#include "template/game/overlay_panel.h"
#include "template/idle/deferred_change.h"
#include "template/idle/hud/main_menu_panel.h"
#include "template/ui/earn_effect.h"
#include "template/ui/template_ui_manager.h"

namespace Game {
namespace {

class HudTest : public StationTest {
public:
    MainMenuPanel& Hud() const { return *game->GetHud().Cast<MainMenuPanel>(); }
    // The clock moves while the runtime is paused, so the seconds count as time away and not as
    // frames played. Resuming is what makes the game look at the gap.
    void Away(double seconds) {
        launch->GetRuntime().SetPaused(true);
        clock->Advance(seconds);
        launch->GetRuntime().SetPaused(false);
    }
    // The name doubles as the file name, so the JSON has to be registered before the load that
    // asks for it.
    Ref<GameObject> Make(const std::string& name, const std::string& json) const {
        Engine::Slot<Engine::Content>().Files().Add(name + ".template.json", json);
        return Engine::Instantiate(*Engine::Slot<Engine::Content>().Load<GameObject>(name), {});
    }
};

TEST_F(HudTest, OneDialogAtATimeAndOnlyAChangeIsAnnounced) {
    int changes = 0;
    Hud().MenuStateHasChanged.Add(&Hud(), [&] { ++changes; });
    Hud().SetCurrentMenuState(MenuState::Settings);
    // Setting the state that is already current must stay silent, which is why the count remains
    // at one.
    Hud().SetCurrentMenuState(MenuState::Settings);
    EXPECT_EQ(changes, 1);

    // With Settings open both dialogs refuse and report it by returning false. CloseGeneric leaves
    // Settings alone as well, since it closes generic states; Generic2 below is one, and goes back
    // to None.
    EXPECT_FALSE(Hud().ShowCampaign());
    EXPECT_FALSE(Hud().ShowManagerIap());
    Hud().CloseGeneric();
    EXPECT_EQ(Hud().CurrentMenuState(), MenuState::Settings);
    Hud().SetCurrentMenuState(MenuState::Generic2);
    Hud().CloseGeneric();
    EXPECT_EQ(Hud().CurrentMenuState(), MenuState::None);
    EXPECT_TRUE(Hud().ShowCampaign());
    EXPECT_EQ(Hud().CurrentMenuState(), MenuState::Campaign);
}

// A return while the player is busy keeps its reward for later, and the next return offers it.
TEST_F(HudTest, AReturnDuringASurveyShowsNothingAndTheNextOneDoes) {
    Hud().SetCurrentMenuState(MenuState::Survey);
    // Two hours away would normally bring up the offline reward; the open survey has to win.
    Away(7200);
    Run(1);
    EXPECT_EQ(Hud().CurrentMenuState(), MenuState::Survey);
    Hud().CloseAll();
    Away(7200);
    Run(1);
    EXPECT_EQ(Hud().CurrentMenuState(), MenuState::OfflineRewards1);
}

// The coins of a burst pay the collected reward into the counter share by share, and the shares add up.
TEST_F(HudTest, CollectedCoinsFlyToTheCounterAndAddUpToTheReward) {
    // Follows the figure on the counter, which lags behind the real balance while coins are in the
    // air.
    double shown = 0;
    game->DisplayedCurrencyHasChanged.Add(game.Get(), [&](CurrencyType type, double value) {
        if (type == CurrencyType::Soft) shown = value;
    });
    Away(7200);
    Run(1);
    const double before = game->Currency();
    Hud().PanelData->offlineReward.collectButton->pressedAction();
    // The balance is credited at the press. The flight that follows is display alone, so losing it
    // could not lose money.
    EXPECT_GT(game->Currency(), before);
    Run(0.3);
    EXPECT_LT(shown, game->Currency()) << "still flying";
    // The counter pops as the coins land in it.
    const Transform& counter = Hud().CanvasObjects().at(0)->FindDescendant("Coins")->GetTransform();
    float largest = 0;
    // Three seconds in frames of 1/60 s. The pop is short and the counter shrinks back, so its
    // peak has to be caught frame by frame; one look at the end would miss it.
    for (int frame = 0; frame < 180; ++frame) {
        Run(1.0 / 60);
        largest = std::max(largest, counter.LocalScale().x);
    }
    EXPECT_GT(largest, 1.05f);
    EXPECT_NEAR(shown, std::round(game->Currency()), 30) << "paid in full, give or take a sale";
}

// Coins that burst where a menu is open fly under it, as under anything else that is open above the display.
TEST_F(HudTest, FlyingCoinsPassUnderAnOpenMenu) {
    Testing::Offscreen screen;
    game->OpenPanel(AreaId::Area_FrontDesk_01);
    Run(1);
    const Vector2 burstAt{110, 260};
    // Taken with the menu already open and settled, so that a difference in the second picture can
    // come from the coins.
    const Engine::Picture before = screen.Draw();
    CollectBurst& coins = *Hud().CanvasObjects().at(2)->FindDescendant("CoinBurst")->GetComponent<CollectBurst>();
    // Burst takes canvas units while the test thinks in pixels, hence the division: at a scale
    // factor of 2, pixel (110, 260) becomes (55, 130).
    coins.Burst(1, {}, {}, burstAt / coins.GetComponentInParent<Engine::Canvas>(true)->ScaleFactor());
    Run(0.1);
    const Engine::Picture during = screen.Draw();
    int changed = 0;
    // Compares the square of 121 by 121 pixels around the burst. A single changed pixel would mean
    // that a coin was drawn over the menu.
    for (int y = -60; y <= 60; ++y) {
        for (int x = -60; x <= 60; ++x) {
            const int column = static_cast<int>(burstAt.x) + x, row = static_cast<int>(burstAt.y) + y;
            changed += before.At(column, row) != during.At(column, row);
        }
    }
    EXPECT_EQ(changed, 0);
}

TEST_F(HudTest, APaymentSendsACoinFromThePayerToTheCounter) {
    const Ref<GameObject> payer = GameObject::Create("payer");
    game->ProcessProduct(AreaId::Area_FrontDesk_01, 1, payer);
    const auto effects = Engine::FindComponents<EarnEffect>();
    // Parked effects are inactive, so counting active ones tells a coin in flight from one waiting
    // in the pool.
    ASSERT_EQ(std::ranges::count_if(effects, [](const auto& e) { return e->GetGameObject().ActiveInScene(); }), 1);
    Run(2);
    EXPECT_TRUE(std::ranges::none_of(Engine::FindComponents<EarnEffect>(), [](const auto& e) {
        return e->GetGameObject().ActiveInScene();
    })) << "back in the pool";
}

// A display without the template of the coins that fly from a building goes on selling without them.
TEST_F(HudTest, APaymentWithoutTheTemplateOfItsCoinSendsNone) {
    const auto flying = [] {
        return std::ranges::count_if(Engine::FindComponents<EarnEffect>(),
                                     [](const auto& e) { return e->GetGameObject().ActiveInScene(); });
    };
    Hud().PanelData->softCurrencyEarnEffectPrefab->prefab.SetValue(nullptr);
    const Ref<GameObject> payer = GameObject::Create("payer");
    const double cash = game->Currency();
    // Compared with the count just before the payment, not with zero, so an effect already in the
    // air does not disturb the result.
    const auto before = flying();
    EXPECT_NO_THROW(game->ProcessProduct(AreaId::Area_FrontDesk_01, 1, payer));
    EXPECT_GT(game->Currency(), cash);
    EXPECT_EQ(flying(), before);
}

// A piece fades for two seconds of the display's clock, and one triggered again mid-fade starts its two seconds anew.
TEST_F(HudTest, AFlyOutFadesForTwoSecondsFromItsLastTrigger) {
    // An award of 1 sends a single piece, which makes the front of the list the piece to watch.
    game->AwardUICurrency(1, ResourceItemType::Earnings, "test", {270, 480, 0});
    Run(0.1);
    const auto& list = Hud().GetEarnEffects().List(false);
    ASSERT_EQ(list.size(), 1u);
    MainMenuPanel::UIEarnEffect& piece = *list.front();
    ASSERT_TRUE(piece.Active());
    // 0.1 s and 1.8 s make 1.9 s, just short of the two seconds; the next 0.3 s take it to 2.2 s,
    // past them.
    Run(1.8);
    EXPECT_TRUE(piece.Active());
    Run(0.3);
    EXPECT_FALSE(piece.Active());
    EXPECT_FALSE(piece.Enable()->enabledSelf.Value());

    piece.Trigger({100, 100, 0});
    Run(1);
    // Triggered again one second into its fade. After 1.8 s more it is 2.8 s from the first
    // trigger but 1.8 s from the second, so it is still active only if the time started anew.
    piece.Trigger({200, 200, 0});
    Run(1.8);
    EXPECT_TRUE(piece.Active());
    EXPECT_EQ(piece.Transform()->screenPosition.Value(), (Vector3{200, 200, 0}));
    Run(0.3);
    EXPECT_FALSE(piece.Active());
    // At rest the weight is back at zero, so the last screen position no longer pulls on the
    // piece.
    EXPECT_EQ(piece.Transform()->screenPositionWeight, 0);
}

// The dialog's price is the product's and its button buys the manager; its close button takes the purchase away
// again, also when it was shown twice running.
TEST_F(HudTest, TheManagerDialogSellsTheManagerUntilItsCloseButton) {
    // Held by reference, so the checks below see the button's own handlers and not a copy of them.
    const auto& buy = Hud().PanelData->purchaseManagerButton->pressedAction;
    Hud().ShowManager();
    // The second showing must not stack a second purchase handler: one close would then leave one
    // behind, and a later press could buy without the dialog.
    Hud().ShowManager();
    EXPECT_EQ(Hud().PanelData->managerCost->text.Value(), game->ManagerPrice());
    Hud().PanelData->closeMenuButton->pressedAction();
    EXPECT_EQ(Hud().CurrentMenuState(), MenuState::None);
    EXPECT_FALSE(buy.HasHandlers());

    Hud().ShowManager();
    buy();
    EXPECT_TRUE(game->Busy()) << "a purchase under way";
}

// Each award sends up to five pieces, 0.2 s apart, from where it was earned to the counter, and copies are reused.
TEST_F(HudTest, AnAwardFliesItsPiecesFromWhereItWasEarnedToTheCounter) {
    const Ref<GameObject> effects = Hud().CanvasObjects().at(2);
    // Passing false leaves out inactive copies, so this counts pieces in flight; the name tells a
    // piece from the other transforms below the list.
    const auto flying = [&](const char* list) {
        const auto pieces = effects->FindDescendant(list)->GetComponentsInChildren<Engine::RectTransform>(false);
        return std::ranges::count_if(pieces, [](const auto& piece) { return piece->Name() == "Piece"; });
    };
    const double coins = game->Currency(), gems = game->HardCurrency();
    // 40 coins are capped at five pieces while 2 gems send two. The fifth piece starts after 4 x
    // 0.2 = 0.8 s, so after one second all are out and none has landed.
    game->AwardUICurrency(40, ResourceItemType::Earnings, "test", {270, 480, 0});
    game->AwardUIHardCurrency(2, ResourceItemType::Earnings, "test", {270, 480, 0});
    EXPECT_DOUBLE_EQ(game->Currency(), coins + 40);
    EXPECT_DOUBLE_EQ(game->HardCurrency(), gems + 2);
    Run(1);
    EXPECT_EQ(flying("CoinFlyOuts"), 5);
    EXPECT_EQ(flying("GemFlyOuts"), 2);
    Run(2.5);
    EXPECT_EQ(flying("CoinFlyOuts") + flying("GemFlyOuts"), 0);

    game->AwardUICurrency(3, ResourceItemType::Earnings, "test", {270, 480, 0});
    Run(1);
    EXPECT_EQ(flying("CoinFlyOuts"), 3);
    // Three more pieces after the first five would make nine children if copies were not reused.
    EXPECT_EQ(effects->FindDescendant("CoinFlyOuts")->Children().size(), 6u) << "the template and five copies";
}

// The big buttons of the bottom bar dip when they are clicked, and come back to their size.
TEST_F(HudTest, TheBottomBarsButtonsDipWhenClicked) {
    for (const char* name : {"Build", "Headquarters"}) {
        const Ref<GameObject> button =
            Hud().CanvasObjects().at(0)->FindChild(std::string("Controls/Bottom/Buttons/") + name);
        ASSERT_TRUE(button) << name;
        const auto scale = [&] { return button->GetTransform().LocalScale().x; };
        // The finger needs a way to let frames pass between touch and release, so it is handed a
        // step of 0.05 s.
        Testing::Finger([this] { Run(0.05); }).Tap(*button);
        // Sampling starts right after the tap, because the dip may already be under way by then.
        float smallest = scale();
        for (int frame = 0; frame < 6; ++frame) {
            Run(0.05);
            smallest = std::min(smallest, scale());
        }
        EXPECT_LT(smallest, 0.97f) << name;
        Run(0.5);
        EXPECT_FLOAT_EQ(scale(), 1) << name;
        const Ref<GameMenu> menu = Engine::FindComponent<GameMenuController>()->CurrentMenu();
        ASSERT_TRUE(menu) << name << " still opens its menu";
        // Closed again before the next button is tried, so that its tap does not meet the menu of
        // the one before.
        menu->Close();
        Run(1);
    }
}

// The menus and the upgrade cells send their sounds to the one manager that the station's scene holds.
TEST_F(HudTest, TheStationHoldsOneSoundManagerForItsMenus) {
    EXPECT_EQ(Engine::FindComponents<SoundManager>().size(), 1u);
    EXPECT_TRUE(SoundManager::Instance());
}

// The ring tells its animator only when it turns empty or stops being so, by what its image shows, and faces the view.
TEST_F(HudTest, TheRadialTimerShowsItsStateOnTheEdgesOfWhatItsImageShows) {
    // A "." refers to the object itself, so image, animator and timer all sit on the one ring.
    const auto ring = Make("ring", R"({"rect": {}, "position": [0, 0, 30],
        "Image": {"sprite": "ui/kit/frames/disc", "fill": "Radial360"},
        "Animator": {"controller": {"parameters": {"Active": "bool"}}},
        "RadialTimer": {"radialImage": ".", "animator": "."}})");
    RadialTimer& timer = *ring->GetComponent<RadialTimer>();
    Engine::Animator& animator = *ring->GetComponent<Engine::Animator>();
    const Engine::Image& image = *ring->GetComponent<Engine::Image>();

    timer.UpdateTimer(0.3f, true);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.3f);
    EXPECT_TRUE(animator.GetBool("Active"));
    // The dot product of two unit vectors is 1 when they point the same way, so this checks that
    // the ring faces the camera.
    const Vector3 toView = Engine::Camera::Main()->GetTransform().Position() - ring->GetTransform().Position();
    EXPECT_NEAR(glm::dot(ring->GetTransform().Forward(), glm::normalize(toView)), 1, 1e-4);

    // The flag is turned off by hand. Going from 0.3 to 0.6 is no edge, so the timer must leave it
    // alone; writing it on each update would set it back to true.
    animator.SetBool("Active", false);
    timer.UpdateTimer(0.6f, true);
    EXPECT_FALSE(animator.GetBool("Active")) << "no edge, no change";
    // Set by hand again so that the fall to empty can be seen. Hiding the timer empties the image,
    // yet the timer itself still remembers the 0.3 it was given.
    animator.SetBool("Active", true);
    timer.UpdateTimer(0.3f, false);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0);
    EXPECT_FALSE(animator.GetBool("Active"));
    EXPECT_FLOAT_EQ(timer.FillAmmount(), 0.3f);

    // Fills the ring first, so that the not-a-number value that follows has an edge to cause. Such
    // a value fails ordinary comparisons, which is why what the image shows has to decide.
    timer.UpdateTimer(0.5f, true);
    timer.UpdateTimer(std::nanf(""), true);
    EXPECT_FALSE(animator.GetBool("Active")) << "an image that shows nothing is empty";
}

TEST_F(HudTest, ThePrestigeBadgeShowsTheBonusAsAPercentage) {
    const auto badge = Make("badge", R"({"rect": {}, "RichLabel": {},
        "Animator": {"controller": {"parameters": {"appear": "bool"}}},
        "PrestigeHud": {"multiplierText": ".", "multiplierAnimator": "."}})");
    // The badge shows the part above one: 1.25 less 1 is 0.25, so +25%; 12 gives 1100, written
    // with a thousands separator.
    const std::pair<double, const char*> cases[] = {{1, "+0%"}, {1.25, "+25%"}, {3.5, "+250%"}, {12, "+1,100%"}};
    for (const auto& [multiplier, text] : cases) {
        badge->GetComponent<PrestigeHud>()->ShowMultiplier(multiplier);
        EXPECT_EQ(badge->GetComponent<Engine::RichLabel>()->Text(), text) << multiplier;
    }
    EXPECT_TRUE(badge->GetComponent<Engine::Animator>()->GetBool("appear"));
}

TEST_F(HudTest, AnAreaTagShowsAPadlockOrATickInItsColour) {
    const auto tag = Make("tag", R"({"rect": {}, "Image": {}, "UiAreaPopupDependency": {"background": ".",
        "areaName": "Name", "check": "Check", "padlock": "Padlock", "lockedColor": "#ff0000", "unlockedColor": "#00ff00"},
        "children": [{"name": "Name", "RichLabel": {}}, {"name": "Check", "Image": {}}, {"name": "Padlock", "Image": {}}]})");
    UiAreaPopupDependency& area = *tag->GetComponent<UiAreaPopupDependency>();
    const auto shows = [&](const char* name) { return tag->FindChild(name)->ActiveSelf(); };
    // The second argument means locked: true shows the padlock and the locked colour, false the
    // tick and the unlocked one.
    area.SetArea("Combat", true);
    EXPECT_EQ(tag->FindChild("Name")->GetComponent<Engine::RichLabel>()->Text(), "Combat");
    EXPECT_TRUE(shows("Padlock"));
    EXPECT_FALSE(shows("Check"));
    EXPECT_EQ(tag->GetComponent<Engine::Image>()->GetColour(), Colour(1, 0, 0));
    area.SetArea("Dogs", false);
    EXPECT_FALSE(shows("Padlock"));
    EXPECT_TRUE(shows("Check"));
    EXPECT_EQ(tag->GetComponent<Engine::Image>()->GetColour(), Colour(0, 1, 0));
    // A colour passed in takes precedence over the unlocked colour of the template.
    area.SetArea("Dogs", false, Colour(0, 0, 1));
    EXPECT_EQ(tag->GetComponent<Engine::Image>()->GetColour(), Colour(0, 0, 1));
}

// A reset soon after a change used to be overwritten by the older, slower fade.
TEST_F(HudTest, TheTopPanelEndsInTheColourOfTheLastFade) {
    const auto panel = Make("top", R"({"rect": {}, "ZelvoranImage": {}, "TopPanelColourChanger":
        {"images": ["."], "defaultColour": "#ffffff"}})");
    Run(0.5);
    const auto changer = panel->GetComponent<TopPanelColourChanger>();
    changer->ChangeColour(Colour(1, 0, 0));
    Run(0.1);
    // Comes 0.1 s into the first fade, so two fades would overlap. The full second afterwards
    // gives the older one time to end, and it must not have the last word.
    changer->ResetColour();
    Run(1);
    EXPECT_EQ(panel->GetComponent<Ui::ZelvoranImage>()->GetColour(), Colour::White());
}

TEST_F(HudTest, TheOfflineMarkerRisesWithCampaignHoursAndKeepsItsSides) {
    const auto marker = Make("marker", R"({"rect": {"anchorMin": [0.1, 0], "anchorMax": [0.9, 0]},
        "OfflineEarningTransformHelper": {}})");
    Run(0.2);
    const auto& rect = *marker->GetComponent<Engine::RectTransform>();
    // Just the height of both anchors moves, to the same value; the 0.1 and 0.9 of the template
    // stay as they were.
    EXPECT_EQ(rect.AnchorMin(), Vector2(0.1f, 0.25f));
    EXPECT_EQ(rect.AnchorMax(), Vector2(0.9f, 0.25f));
}

// The station shows each payment over the one who paid, growing in and then back in its pool, and every menu is drawn
// over it.
TEST_F(HudTest, TheStationShowsEachPaymentOverThePayerUnderAnyMenu) {
    const auto feedbacks = Engine::FindComponents<CashUIFeedback>();
    ASSERT_EQ(feedbacks.size(), 1u) << "placed once, in the station's scene";
    const Engine::Camera& camera = *Engine::Camera::Main();
    const Ray ray = camera.ScreenPointToRay({270, 160});
    const Ref<GameObject> payer = GameObject::Create("payer");
    // Puts the payer where the ray through that pixel meets the ground at height zero. From a
    // height of 30 with a downward slope of 0.5 per unit, that is 30 / 0.5 = 60 units along the
    // ray.
    payer->GetTransform().SetPosition(ray.PointAt(ray.origin.y / -ray.direction.y));
    const auto shown = [&] { return feedbacks[0]->GetComponentsInChildren<CoinsPopUp>(false); };

    double value = 0;
    game->ProductHasProcessed.Add(game.Get(),
                                  [&](int, double one, const Ref<Engine::Object>&, AreaId) { value = one; });
    game->ProcessProduct(AreaId::Area_FrontDesk_01, 1, payer);
    ASSERT_EQ(shown().size(), 1u);
    const CoinsPopUp& popUp = *shown()[0];
    EXPECT_EQ(popUp.Text()->Text(), "$" + FormatNumber(value));
    EXPECT_NEAR(glm::distance(popUp.GetTransform().Position(), payer->GetTransform().Position() + Direction::up * 5.f),
                0, 1e-4);
    // A quaternion and its negative describe the same turn, so the dot product may be 1 or -1; its
    // absolute value is compared.
    const Quaternion turn = popUp.Text()->GetTransform().Rotation(), view = camera.GetTransform().Rotation();
    EXPECT_NEAR(std::abs(glm::dot(turn, view)), 1, 1e-4) << "turned as the view is";
    Run(0.4);
    EXPECT_GT(popUp.Text()->GetTransform().LocalScale().x, 0.5f) << "grown in";
    Run(1.5);
    EXPECT_TRUE(shown().empty()) << "back in the pool";

    Testing::Offscreen screen;
    game->OpenPanel(AreaId::Area_FrontDesk_01);
    Run(1);
    // The text starts 5 units above the payer; the two heights, projected to the screen, bound the
    // strip in which it is looked for.
    const Vector3 low = camera.WorldToScreenPoint(payer->GetTransform().Position() + Direction::up * 5.f);
    const Vector3 high = camera.WorldToScreenPoint(payer->GetTransform().Position() + Direction::up * 9.f);
    // Guards the premise of the comparison: a strip reaching beyond the menu would show the text
    // quite rightly and fail for the wrong reason.
    ASSERT_LT(high.y + 60, 520) << "the text rises within the menu's half of the screen";
    const Engine::Picture before = screen.Draw();
    game->ProcessProduct(AreaId::Area_FrontDesk_01, 1, payer);
    // Long enough for the text to have grown, short enough that it has not yet gone back to the
    // pool.
    Run(0.6);
    const Engine::Picture during = screen.Draw();
    int changed = 0;
    // The margins of 60 rows and 120 columns leave room for the text's own size around the
    // projected points.
    for (int row = static_cast<int>(low.y) - 60; row <= static_cast<int>(high.y) + 60; ++row) {
        for (int column = static_cast<int>(low.x) - 120; column <= static_cast<int>(low.x) + 120; ++column)
            changed += before.At(column, row) != during.At(column, row);
    }
    EXPECT_EQ(changed, 0);
}

// Each payment shows the value of one product in full above the payer; the text goes back to the pool once it has
// grown, so a long stream of payments uses the same few.
TEST_F(HudTest, ThePaymentTextsAboveThePayersGoBackToTheirPool) {
    // Registered before the feedback is made, since that refers to this template as "@coins". The
    // lifetime of 0.5 s is what the counts below rest on.
    Engine::Slot<Engine::Content>().Files().Add(
        "coins.template.json", R"({"CoinsPopUp": {"Text": "Label", "lifetime": 0.5}, "children": [{"name": "Label",
            "WorldLabel": {}}]})");
    const auto feedback = Make("feedback", R"({"CashUIFeedback": {"coins": "@coins", "cam": "View"},
        "children": [{"name": "View", "Camera": {"enabled": false}}]})");
    Run(0.1);
    const Ref<GameObject> payer = GameObject::Create("payer");
    // Looks below this feedback alone, so the texts of the station's own feedback, which hears the
    // same payments, are not counted.
    const auto shown = [&] {
        return std::ranges::count_if(feedback->GetComponentsInChildren<CoinsPopUp>(true),
                                     [](const auto& popUp) { return popUp->GetGameObject().ActiveSelf(); });
    };
    // Payments come 0.2 s apart and a text lives 0.5 s. Those of 0, 0.2 and 0.4 s overlap, and the
    // first is free again before the one at 0.6 s, so three copies are enough for all thirty.
    for (int payment = 0; payment < 30; ++payment) {
        game->ProcessProduct(AreaId::Area_FrontDesk_01, 1, payer);
        Run(0.2);
    }
    EXPECT_LE(shown(), 3);
    EXPECT_LE(feedback->GetComponentsInChildren<CoinsPopUp>(true).size(), 3u) << "the rest are parked in the pool";
    // Lets the last texts run out, so the next payment is the single one on show.
    Run(1);
    double value = 0;
    game->ProductHasProcessed.Add(game.Get(),
                                  [&](int, double one, const Ref<Engine::Object>&, AreaId) { value = one; });
    // Three products are paid for at once, but the text has to show the value of one, as the event
    // reports it.
    game->ProcessProduct(AreaId::Area_FrontDesk_01, 3, payer);
    const auto texts = feedback->GetComponentsInChildren<CoinsPopUp>(false);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->Text()->Text(), "$" + FormatNumber(value));
    Run(1);
    EXPECT_EQ(shown(), 0);
}

// Asked for, the changelog button slides out with its badge; pressed, it shows what is new since the version the player
// saw last, and tucks itself away again.
TEST_F(HudTest, TheChangelogButtonShowsWhatIsNewAndTucksItselfAway) {
    // The player last saw 0.9, older than the v1.0.0 entry checked below, so there is something
    // new to announce.
    game->SetChangelogVersionNumber(VersionNumber("0.9"));
    const Ref<GameObject> button = Hud().CanvasObjects().at(0)->FindChild("Controls/Changelog/Button");
    ASSERT_TRUE(button);
    const auto x = [&] { return button->GetTransform().LocalPosition().x; };
    const auto badge = [&] { return button->FindChild("Badge")->ActiveSelf(); };
    // The resting place is measured and not written down, so the test holds wherever the layout
    // puts the button.
    const float tucked = x();
    EXPECT_FALSE(badge());
    Hud().HandleChangelog();
    Run(0.5);
    EXPECT_GT(x(), tucked + 40);
    EXPECT_TRUE(badge());

    Testing::Finger([this] { Run(0.05); }).Tap(*button);
    Run(0.5);
    const auto overlay = game->GetUiManager()->GetPanelByName("uiscene_overlay").Cast<OverlayPanel>();
    ASSERT_TRUE(overlay->PanelData->messageEnable->enabledSelf.Value());
    EXPECT_THAT(overlay->PanelData->messageBodyText->text.Value(), testing::HasSubstr("v1.0.0"));
    // Pressing the button both opens the message and sends it back, within a pixel of where it
    // started.
    EXPECT_NEAR(x(), tucked, 1);
    EXPECT_FALSE(badge());

    const Ref<GameObject> close = Engine::FindObject("Overlay")->FindDescendant("MessageButton");
    ASSERT_TRUE(close);
    Testing::Finger([this] { Run(0.05); }).Tap(*close);
    EXPECT_FALSE(overlay->PanelData->messageEnable->enabledSelf.Value());
    // Reading the message counts as seeing this version, so the changelog is not offered again.
    EXPECT_FALSE(game->ChangelogAvailable()) << "seen";
}

}
}
