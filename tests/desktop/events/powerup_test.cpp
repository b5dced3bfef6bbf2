#include "desktop/station/station_fixture.h"
#include "desktop/test_adverts.h"
#include "engine/scene/time.h"
#include "engine/text/rich_label.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/menus/game_menu_controller.h"
#include "game/ui/popups/video_reward_popup.h"
#include "game/world/characters/character_spawner.h"
#include "game/world/powerups/ads_controller.h"
#include "game/world/vehicles/rv_vehicle.h"
#include "platform/advert_network.h"
#include "support/engine/finger.h"
#include "template/data/reward_rows.h"
#include "template/idle/hud/main_menu_panel.h"

namespace Game {
namespace {

using Outcome = Desktop::TestAdverts::Outcome;

/// The station with its power-up bar; adverts end as each test says.
class PowerUpTest : public StationTest {
public:
    PowerUpTest() : ads(*game->GetAdsController().Cast<AdsController>()) {}

    AdPowerUpButton& Button(PowerUpType type) const {
        return *ads.GetPowerUpByType(type, AdPowerUpButtonMode::Timer).button;
    }
    static Desktop::TestAdverts& Adverts() {
        return dynamic_cast<Desktop::TestAdverts&>(Engine::Service<Platform::AdvertNetwork>());
    }
    void NextAdvert(Outcome outcome) const { Adverts().nextOutcome = outcome; }
    /// Presses the button, watches the pop-up open and takes its offer.
    void Watch(PowerUpType type, Outcome outcome) {
        ads.OnButtonPressed(Button(type));
        Run(1);
        NextAdvert(outcome);
        ads.OnDisplayAd();
        Run(Desktop::TestAdverts::advertSeconds + 1);
    }

    AdsController& ads;
};

// The overtime button stands clear of the bar, whatever the bar shows, and opens the dialog that buys more time away.
TEST_F(PowerUpTest, TheOvertimeButtonOpensTheCampaignBelowAFullBar) {
    for (const PowerUpType type : {PowerUpType::GoldReward, PowerUpType::EarningsBoost, PowerUpType::RecruitBonus,
                                   PowerUpType::ReceptionSpeedup}) {
        ads.ShowOffer(type, 60);
    }
    Run(3);
    const Ref<GameObject> overtime = ads.GetGameObject().FindDescendant("Overtime");
    ASSERT_TRUE(overtime && overtime->ActiveInScene());
    Testing::Finger([this] { Run(0.05); }).Tap(*overtime);
    Run(1);
    EXPECT_EQ(game->GetHud().Cast<MainMenuPanel>()->CurrentMenuState(), MenuState::Campaign);
}

// At the crime scene the bar is gone, and a tap where an offer was finds nothing of it.
TEST_F(PowerUpTest, TheBarIsNeitherSeenNorTouchedAtTheCrimeScene) {
    ads.ShowOffer(PowerUpType::GoldReward, 60);
    Run(2);
    AdPowerUpButton& gold = Button(PowerUpType::GoldReward);
    EXPECT_NO_THROW(Testing::Finger::Aim{gold});
    game->ToggleCrimeScene(true);
    Run(1);
    EXPECT_THROW(Testing::Finger::Aim{gold}, InvalidOperationError);
    game->ToggleCrimeScene(false);
    Run(1);
    EXPECT_NO_THROW(Testing::Finger::Aim{gold});
}

TEST_F(PowerUpTest, NothingIsOfferedBeforeItsLockoutHasPassed) {
    while (ads.TotalTime() < 39 && !HasFailure()) {
        for (const Ref<AdPowerUpButton>& button : ads.PowerupButtons()) ASSERT_FALSE(button->Visible());
        Run(1);
    }
    EXPECT_TRUE(RunUntil(10, [&] { return Button(PowerUpType::GoldReward).Visible(); }));
}

// A new offer joins the bar below the one already there, which does not move at all: a tap meant for it still finds
// it, and the newcomer is never drawn over it.
TEST_F(PowerUpTest, ANewOfferJoinsBelowTheOnesShownAndMovesNoneOfThem) {
    const auto drawn = [](const AdPowerUpButton& button) {
        const std::array<Vector3, 4> corners = button.GetComponent<Engine::RectTransform>()->WorldCorners();
        return std::pair(Vector2(corners[0]), Vector2(corners[2]));
    };
    ads.ShowOffer(PowerUpType::RecruitBonus, 30);
    Run(2);
    AdPowerUpButton& recruits = Button(PowerUpType::RecruitBonus);
    AdPowerUpButton& gold = Button(PowerUpType::GoldReward);
    const auto [low, high] = drawn(recruits);
    ads.ShowOffer(PowerUpType::GoldReward, 30);
    for (double time = 0; time < 1.5; time += 0.02) {
        Run(0.02);
        ASSERT_EQ(drawn(recruits), std::pair(low, high)) << "at " << time << " s";
        const auto [goldLow, goldHigh] = drawn(gold);
        // The shadow of a rounded face may touch; a whole band of one drawn over the other may not.
        ASSERT_LT(goldHigh.y - low.y, 0.1f * (high.y - low.y)) << "at " << time << " s";
    }
    EXPECT_TRUE(gold.Visible());
    EXPECT_EQ(ads.PowerupButtons().front().Get(), &recruits);

    // Taking the top offer turns it into its countdown where it is.
    ads.ForcePowerUp(PowerUpType::RecruitBonus, 20);
    Run(0.5);
    EXPECT_EQ(drawn(Button(PowerUpType::RecruitBonus)).second.y, high.y);
}

// A player reaches for an offer while the next one falls due and its own time runs out: the bar keeps still and keeps
// the offer until the finger lifts, so the press ends where it began and opens that offer's pop-up.
TEST_F(PowerUpTest, AnOfferStaysPutUnderAFingerUntilItLifts) {
    AdPowerUpButton& gold = Button(PowerUpType::GoldReward);
    ASSERT_TRUE(RunUntil(50, [&] { return gold.Visible(); }));
    Run(1);
    const Vector3 place = gold.GetTransform().Position();
    Testing::Finger finger([this] { Run(0.05); });
    finger.Press(gold).Wait(std::chrono::seconds(60));
    EXPECT_EQ(gold.GetTransform().Position(), place);
    EXPECT_TRUE(std::ranges::none_of(ads.PowerupButtons(),
                                     [&](const auto& other) { return other.Get() != &gold && other->Visible(); }));
    finger.Release();
    Run(1);
    const auto& menus = *game->GetGameMenuController().Cast<GameMenuController>();
    ASSERT_TRUE(menus.CurrentMenu().As<VideoRewardPopup>());
    EXPECT_EQ(ads.LastPowerUpShown().Get(), &gold);
}

// A mouse on its way to an offer: once it rests on the offer, the bar keeps still and keeps the offer however long it
// stays, and the click opens that offer; under a menu that covers the bar, a mouse at the same place holds nothing.
TEST_F(PowerUpTest, AnOfferStaysPutUnderTheMouseThatRestsOnIt) {
    Engine::Input& input = Engine::Slot<Engine::Input>();
    AdPowerUpButton& gold = Button(PowerUpType::GoldReward);
    ASSERT_TRUE(RunUntil(50, [&] { return gold.Visible(); }));
    Run(1);
    const Vector3 place = gold.GetTransform().Position();
    const Vector2 over = Testing::ScreenCentreOf(gold.GetGameObject());
    input.FeedMouseMove(over);
    Run(60);
    EXPECT_EQ(gold.GetTransform().Position(), place);
    EXPECT_TRUE(gold.Visible());
    EXPECT_TRUE(std::ranges::none_of(ads.PowerupButtons(),
                                     [&](const auto& other) { return other.Get() != &gold && other->Visible(); }));
    input.FeedMouseButton(true, over);
    Run(0.1);
    input.FeedMouseButton(false, over);
    Run(1);
    auto& menus = *game->GetGameMenuController().Cast<GameMenuController>();
    ASSERT_TRUE(menus.CurrentMenu().As<VideoRewardPopup>());
    EXPECT_EQ(ads.LastPowerUpShown().Get(), &gold);

    // The pop-up now covers the bar: the mouse at the same place rests on the pop-up, and the next offer comes.
    ASSERT_FALSE(Testing::UiObjectAt(over)->IsChildOf(ads.GetGameObject()));
    EXPECT_TRUE(RunUntil(120, [&] {
        return std::ranges::any_of(ads.PowerupButtons(),
                                   [&](const auto& other) { return other.Get() != &gold && other->Visible(); });
    }));
}

// An effect may start or grow after the bar's update in a frame, as it does when a pop-up's button is pressed: its
// countdown must read the new time in that very frame, not the text that it had before.
TEST_F(PowerUpTest, ACountdownShowsItsTimeFromTheFrameInWhichItStartsOrGrows) {
    AdPowerUpButton& boost = Button(PowerUpType::EarningsBoost);
    const auto shown = [&] {
        return boost.GetGameObject().FindChild("Time/Label")->GetComponent<Engine::RichLabel>()->Text();
    };
    ads.ForcePowerUp(PowerUpType::EarningsBoost, 100);
    EXPECT_EQ(shown(), "01:40");
    Run(4.5);
    ASSERT_EQ(shown(), "01:35");
    ads.ForcePowerUp(PowerUpType::EarningsBoost, 20);
    EXPECT_EQ(shown(), "01:55");
}

TEST_F(PowerUpTest, AnEffectIsCutOnlyByTheTimeThatAnEffectHasLeft) {
    ads.ShowOffer(PowerUpType::EarningsBoost, 30);
    ads.ForcePowerUp(PowerUpType::EarningsBoost, 590);
    EXPECT_FLOAT_EQ(Button(PowerUpType::EarningsBoost).RemainingDuration(), 590);

    Button(PowerUpType::EarningsBoost).SetTimeLeft(500);
    ads.ForcePowerUp(PowerUpType::EarningsBoost, 300);
    EXPECT_FLOAT_EQ(Button(PowerUpType::EarningsBoost).RemainingDuration(), 600);
}

TEST_F(PowerUpTest, TheEarningsBoostLastsItsTimeAndAResetEndsIt) {
    const double before = game->MoneyMultiplier();
    ads.ForcePowerUp(PowerUpType::EarningsBoost, 20);
    EXPECT_DOUBLE_EQ(game->MoneyMultiplier(), before * 2);
    Run(21);
    EXPECT_DOUBLE_EQ(game->MoneyMultiplier(), before);

    ads.ForcePowerUp(PowerUpType::EarningsBoost, 120);
    ads.Reset();
    EXPECT_DOUBLE_EQ(game->MoneyMultiplier(), before);
}

// The press pauses the countdown; it runs on after the advert, whatever became of it.
TEST_F(PowerUpTest, ACountdownPausedByThePressRunsOnAfterTheAdvert) {
    for (const Outcome outcome : {Outcome::Watched, Outcome::FailsToShow, Outcome::NoFill}) {
        ads.ForcePowerUp(PowerUpType::EarningsBoost, 100);
        Run(1);
        Watch(PowerUpType::EarningsBoost, outcome);
        EXPECT_EQ(Engine::Time::Scale(), 1);
        const float left = Button(PowerUpType::EarningsBoost).RemainingDuration();
        Run(5);
        EXPECT_NEAR(Button(PowerUpType::EarningsBoost).RemainingDuration(), left - 5, 0.2f) << EnumName(outcome);
        ads.Reset();
        Run(1);
    }

    // Once no advert loads, the next one cannot even be shown.
    Adverts().outcome = Outcome::NoFill;
    ads.ForcePowerUp(PowerUpType::EarningsBoost, 100);
    Run(1);
    Watch(PowerUpType::EarningsBoost, Outcome::Watched);
    Run(5);
    ASSERT_FALSE(ads.PowerUpAdvertAvailable(Button(PowerUpType::EarningsBoost)));
    Watch(PowerUpType::EarningsBoost, Outcome::Watched);
    const float left = Button(PowerUpType::EarningsBoost).RemainingDuration();
    Run(5);
    EXPECT_NEAR(Button(PowerUpType::EarningsBoost).RemainingDuration(), left - 5, 0.2f);
}

// Pressing a running boost offers more of it; turning that down, by closing the pop-up or the advert, keeps the boost.
TEST_F(PowerUpTest, DecliningMoreOfARunningBoostKeepsTheBoost) {
    const auto& menus = *game->GetGameMenuController().Cast<GameMenuController>();
    const double before = game->MoneyMultiplier();
    for (const bool closeThePopUp : {true, false}) {
        ads.ForcePowerUp(PowerUpType::EarningsBoost, 100);
        Run(1);
        if (closeThePopUp) {
            ads.OnButtonPressed(Button(PowerUpType::EarningsBoost));
            Run(1);
            ASSERT_TRUE(menus.CurrentMenu().As<VideoRewardPopup>());
            menus.CurrentMenu()->Close();
            Run(1);
            ASSERT_FALSE(menus.MenuOpen());
        } else {
            Watch(PowerUpType::EarningsBoost, Outcome::ClosedEarly);
        }
        EXPECT_DOUBLE_EQ(game->MoneyMultiplier(), before * 2) << closeThePopUp;
        EXPECT_TRUE(Button(PowerUpType::EarningsBoost).Visible()) << closeThePopUp;
        const float left = Button(PowerUpType::EarningsBoost).RemainingDuration();
        EXPECT_GT(left, 80) << closeThePopUp;
        Run(5);
        EXPECT_NEAR(Button(PowerUpType::EarningsBoost).RemainingDuration(), left - 5, 0.2f) << closeThePopUp;
        Run(left);
        EXPECT_DOUBLE_EQ(game->MoneyMultiplier(), before) << "it still ends on time";
        Run(2);
    }
}

TEST_F(PowerUpTest, APressWhileAMenuSlidesLeavesTheCountdownRunning) {
    ads.ForcePowerUp(PowerUpType::EarningsBoost, 100);
    Run(1);
    game->OpenPanel("Management");
    Run(0.1);
    ASSERT_TRUE(game->GetGameMenuController().Cast<GameMenuController>()->Animating());
    ads.OnButtonPressed(Button(PowerUpType::EarningsBoost));
    const float left = Button(PowerUpType::EarningsBoost).RemainingDuration();
    Run(2);
    EXPECT_LT(Button(PowerUpType::EarningsBoost).RemainingDuration(), left - 1);
}

// The pop-up's close pressed while it still slides in neither closes it nor takes the offer away.
TEST_F(PowerUpTest, ThePopUpsCloseDuringItsSlideIsDropped) {
    ads.ShowOffer(PowerUpType::GoldReward, 30);
    Run(1);
    ads.OnButtonPressed(Button(PowerUpType::GoldReward));
    Run(0.1);
    const auto& menus = *game->GetGameMenuController().Cast<GameMenuController>();
    const Ref<GameMenu> popup = menus.CurrentMenu();
    ASSERT_TRUE(popup.As<VideoRewardPopup>() && menus.Animating());
    popup->Close();
    Run(1);
    EXPECT_EQ(menus.CurrentMenu(), popup);
    EXPECT_TRUE(Button(PowerUpType::GoldReward).Visible());
    EXPECT_FALSE(game->InputEnabled());

    popup->Close();
    Run(1);
    EXPECT_FALSE(menus.MenuOpen());
    EXPECT_FALSE(Button(PowerUpType::GoldReward).Visible());
    EXPECT_TRUE(game->InputEnabled());
}

TEST_F(PowerUpTest, GoldPaysForAWatchedAdvertAndNothingForOneClosedEarly) {
    for (const auto& [outcome, paid] : {std::pair(Outcome::ClosedEarly, false), {Outcome::Watched, true}}) {
        ads.ShowOffer(PowerUpType::GoldReward, 30);
        Run(1);
        const double before = game->Currency();
        Watch(PowerUpType::GoldReward, outcome);
        // Gold pays at least the fixed part of its reward, which the few seconds of earnings meanwhile never reach.
        const double fixedPart = game->GetRewardedVideoData(PowerUpType::GoldReward)->multiplier2;
        EXPECT_EQ(game->Currency() - before >= fixedPart, paid) << EnumName(outcome);
        EXPECT_EQ(Engine::Time::Scale(), 1);
        Run(3);
        EXPECT_FALSE(Button(PowerUpType::GoldReward).Visible());
    }
}

// With no adverts a tap gives the power-up at once, so its button promises no video.
TEST_F(PowerUpTest, AnOfferWearsTheVideoBadgeOnlyWhileAdvertsAreOn) {
    const Ref<GameObject> badge = Button(PowerUpType::EarningsBoost).GetGameObject().FindChild("Disc/Watch");
    ASSERT_TRUE(badge);
    for (const bool noAdverts : {false, true, false}) {
        game->DebugNoAds = noAdverts;
        ads.ShowOffer(PowerUpType::EarningsBoost, 30);
        Run(1);
        EXPECT_EQ(badge->ActiveSelf(), !noAdverts) << noAdverts;
    }
}

// A bus is a load of recruits: five flights of the helipad, which on a new station brings one at a time.
TEST_F(PowerUpTest, TheRecruitBusBringsFiveFlightsOfRecruits) {
    ASSERT_EQ(game->GetAreaCapacity(AreaId::Area_Helipad_01), 1);
    const int expected = 5;
    ads.ForcePowerUp(PowerUpType::RecruitBonus, 0);
    const Ref<RvRecruitBus> bus = Engine::FindComponent<RvRecruitBus>();
    ASSERT_TRUE(bus);
    EXPECT_TRUE(bus->Busy());
    Run(6);
    EXPECT_EQ(bus->GetComponent<CharacterSpawner>()->CharactersToSpawn(), expected);
    EXPECT_TRUE(RunUntil(40, [&] { return !bus->Busy(); }));
}

// The bus lets off whole recruits only, and the offer promises no more than it brings.
TEST_F(PowerUpTest, TheRecruitOfferCountsTheWholeRecruitsThatTheBusBrings) {
    game->GetRewardedVideoData(PowerUpType::RecruitBonus)->multiplier2 = 2.9f;
    ads.ShowOffer(PowerUpType::RecruitBonus, 30);
    ads.OnButtonPressed(Button(PowerUpType::RecruitBonus));
    Run(1);
    const auto popup = game->GetGameMenuController().Cast<GameMenuController>()->CurrentMenu().As<VideoRewardPopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->PowerUp().Get(), &Button(PowerUpType::RecruitBonus));
    std::vector<std::string> texts;
    for (const Ref<Engine::RichLabel>& label : popup->GetComponentsInChildren<Engine::RichLabel>()) {
        texts.emplace_back(label->Text());
    }
    EXPECT_THAT(texts, testing::Contains("Recruits: +2"));

    NextAdvert(Outcome::Watched);
    ads.OnDisplayAd();
    Run(Desktop::TestAdverts::advertSeconds + 6);
    const Ref<RvRecruitBus> bus = Engine::FindComponent<RvRecruitBus>();
    ASSERT_TRUE(bus);
    EXPECT_EQ(bus->GetComponent<CharacterSpawner>()->CharactersToSpawn(), 2);
}

// The bus waits out of view between trips, and each trip unloads what it was sent with and nothing of the last one.
TEST_F(PowerUpTest, EachTripOfTheRecruitBusUnloadsWhatItWasSentWith) {
    const Ref<RvRecruitBus> bus = Engine::FindComponent<RvRecruitBus>();
    ASSERT_TRUE(bus);
    int unloaded = 0;
    bus->GetComponent<CharacterSpawner>()->OnCharacterSpawned.Add(bus.Get(), [&](Character&) { ++unloaded; });
    for (const float sent : {1.0f, 2.9f, 1.0f}) {
        unloaded = 0;
        bus->Go(sent);
        EXPECT_TRUE(bus->Busy());
        EXPECT_TRUE(RunUntil(60, [&] { return !bus->Busy(); })) << sent;
        EXPECT_TRUE(bus->GetGameObject().ActiveInScene());
        Run(3);
        EXPECT_EQ(unloaded, static_cast<int>(sent)) << sent;
    }
}

// The count that starts with the bus must not turn it back while it drives in on its first trip: it stays ten seconds
// after its recruits are off, and says it is done once.
TEST_F(PowerUpTest, ABusSentJustBeforeItsFirstTenSecondsAreUpStaysItsTimeAfterUnloading) {
    const Ref<RvRecruitBus> bus = Engine::FindComponent<RvRecruitBus>();
    ASSERT_TRUE(bus);
    int unloaded = 0, finished = 0;
    bus->GetComponent<CharacterSpawner>()->OnCharacterSpawned.Add(bus.Get(), [&](Character&) { ++unloaded; });
    bus->RVFinished.Add(bus.Get(), [&] { ++finished; });
    ASSERT_LT(Engine::Time::Now(), 9);
    Run(9.5 - Engine::Time::Now());
    bus->Go(2);
    ASSERT_TRUE(RunUntil(20, [&] { return unloaded == 2; }));
    EXPECT_EQ(finished, 0);
    Run(9);
    EXPECT_TRUE(bus->Busy());
    EXPECT_TRUE(RunUntil(20, [&] { return !bus->Busy(); }));
    Run(15);
    EXPECT_EQ(finished, 1);
}

TEST_F(PowerUpTest, ThePopUpRoundsItsDurationHalfToEvenAndClosingItWithdrawsTheOffer) {
    ads.ShowOffer(PowerUpType::ReceptionSpeedup, 30);
    ads.OnButtonPressed(Button(PowerUpType::ReceptionSpeedup));
    Run(1);
    const auto popup = game->GetGameMenuController().Cast<GameMenuController>()->CurrentMenu().As<VideoRewardPopup>();
    ASSERT_TRUE(popup);
    for (const auto& [seconds, time, unit] : {std::tuple(59.5f, "60", "seconds"),
                                              {90.0f, "2", "minutes"},
                                              {150.0f, "2", "minutes"},
                                              {60.0f, "1", "minute"},
                                              {1.0f, "1", "second"}}) {
        const VideoRewardPopup::Duration duration = popup->FormatSeconds(seconds);
        EXPECT_EQ(duration.time, time) << seconds;
        EXPECT_EQ(duration.suffix, unit) << seconds;
    }
    popup->Close();
    Run(1);
    EXPECT_FALSE(Button(PowerUpType::ReceptionSpeedup).Visible());
}

}
}
