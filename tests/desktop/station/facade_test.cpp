/*
 * Drives the game manager of a launched station from outside: through pauses, a world switch, a
 * relaunch, purchases and video rewards. The fixtures differ in what they launch with: a start-up
 * the test steps itself, a scene file without the ads controller, or a replaced table of packs.
 * Tests act on the manager or pause the runtime, let time pass with Run, then read back manager
 * state, static device settings or what their callbacks recorded. A test that relaunches or
 * switches the world goes on with the new objects, as references to the old ones no longer serve.
 */
#include "framework/foundation/device/haptic_feedback.h"
#include "framework/foundation/device/locale.h"
#include "framework/foundation/notifications/game_notifications_manager.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "game/world/buildings/building.h"
#include "game/world/characters/character.h"
#include "station_fixture.h"
#include "template/data/reward_rows.h"
#include "template/idle/economy/economy.h"
#include "template/idle/world_scenes.h"

namespace Game {
namespace {

using FacadeTest = StationTest;

class EarlyStartTest : public StationTest {
public:
    // With 0 the test has to step the start-up itself, which lets it pause between the manager's
    // appearance and the end of its set-up.
    EarlyStartTest() : StationTest(0) {}
};

// Gives the first pending notification of the "offline" group, or null when there is none, so
// callers can also use the result as a yes or no.
Shared<Zelvoran::PendingNotification> OfflineReminder(IdleGameManager& game) {
    for (const auto& pending : game.GetGameNotificationsManager()->PendingNotifications())
        if (pending->Notification->Group() == "offline") return pending;
    return nullptr;
}

TEST_F(EarlyStartTest, APauseBeforeTheSetUpHasEndedLeavesNoTimeAwayBehind) {
    // At most 100 steps of 0.05 s, five seconds in all. The loop ends in the first frame that has
    // a manager, because later frames could finish the set-up and the pause would come too late.
    for (int frame = 0; frame < 100 && !game; ++frame) {
        Run(0.05);
        game = Engine::FindComponent<IdleGameManager>();
    }
    ASSERT_TRUE(game);
    ASSERT_FALSE(game->SetupSceneComplete());
    launch->GetRuntime().SetPaused(true);
    // A saved time or a reminder left here would make the launch look like a return from time
    // away.
    EXPECT_FALSE(game->GetSaveGameManager()->HasKey("IdleGameManager_OfflineRealTime"));
    EXPECT_FALSE(OfflineReminder(*game));
    launch->GetRuntime().SetPaused(false);

    Run(6);
    ASSERT_TRUE(game->SetupSceneComplete());
    EXPECT_FALSE(game->NewOfflineReward());
    // The first world's scene is the active one; the others only join it.
    EXPECT_EQ(Engine::Slot<Engine::Scenes>().Active().Name(), "IdleGame_01");
    // Scene names count from one and are padded to two digits, so index 9 gives 10 and index 0
    // gives 01.
    EXPECT_EQ(Template::WorldScenes::SceneName(9), "IdleGame_10");
}

// The start-up stops at the step that cannot be taken, and says which it was.
class StartWithoutPowerUpsTest : public GameTest {
public:
    // The replaced scene holds nothing but the menus, so the reference to the ads controller has
    // nothing behind it when the set-up reaches it.
    StartWithoutPowerUpsTest()
        : GameTest(0.05, {{"scenes/station_assets.scene.json",
                           R"({"objects": [{"name": "Menus", "template": "ui/menus/menus"}]})"}}) {}

    // Declared before the listener that writes to it: members are built in order and destroyed in
    // reverse, so the list outlives the listener.
    std::vector<std::string> caught;
    CaughtErrorListener ownListener{[this](std::string_view where, std::exception_ptr error) {
        caught.push_back(std::string(where) + ": " + MessageOf(error));
    }};
};

TEST_F(StartWithoutPowerUpsTest, StopsAtTheStepThatSetsThePowerUpsUp) {
    Launch();
    ASSERT_TRUE(game);
    EXPECT_FALSE(game->SetupSceneComplete());
    EXPECT_THAT(caught, testing::ElementsAre("Routine: There is no Template::IAdsController behind this reference"));
}

TEST_F(FacadeTest, TheScreenCountsAsCoveredFromTheFirstTokenToTheLast) {
    std::vector<bool> heard;
    game->UiHasCoveredScreen.Add(game.Get(), [&](bool covered) { heard.push_back(covered); });
    const Shared<IDisposable> outer = game->SetScreenCovered();
    const Shared<IDisposable> inner = game->SetScreenCovered();
    // The second dispose must not count for the inner token. If it did, two disposes would bring
    // two tokens to zero and "false" would be heard while the inner one is still held.
    outer->Dispose();
    outer->Dispose();
    EXPECT_EQ(heard, std::vector<bool>{true}) << "a second dispose of one handle is ignored";
    inner->Dispose();
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// Packs of cash alone sell no gems, so the store shows no gem balance.
class CashPacksOnlyTest : public StationTest {
public:
    CashPacksOnlyTest()
        : StationTest({{"tables/iaps.csv",
                        "id,value,offlineSeconds\norg.example.stationhouse.cash_small,0,3600\n"
                        "org.example.stationhouse.gems_small,80,\n"
                        "org.example.stationhouse.gems_large,600,\n"}}) {}
};

TEST_F(CashPacksOnlyTest, HardCurrencyIsSoldOnlyWhileAPackGivesSome) {
    EXPECT_TRUE(game->SupportsIaps());
    EXPECT_TRUE(game->SupportsHardCurrency());
    // Changes the loaded packs in place: the list keeps its length, so purchases stay supported,
    // but no pack is left that gives gems.
    for (const auto& pack : game->IapList()) pack->value = 0;
    EXPECT_TRUE(game->SupportsIaps());
    EXPECT_FALSE(game->SupportsHardCurrency());
}

TEST_F(FacadeTest, APowerUpWithoutARowIsNamedInTheError) {
    EXPECT_THAT([&] { game->GetRewardedVideoData(PowerUpType::Undefined); },
                testing::ThrowsMessage<Error>("No Data for ad type Undefined"));
}

TEST_F(FacadeTest, AWorldSwitchRebuildsTheStationBehindTheBusyPanel) {
    // Unlocked before the switch, so that the helipad can show afterwards that the rebuilt station
    // kept its areas.
    game->SetUnlockAllAreas(true);
    Run(20);
    // Kept to see the old controller go: the reference turns false once its object is destroyed,
    // which proves a rebuild and not a reuse.
    const Ref<BuildingsController> before = station;
    game->SwitchScene(0);
    EXPECT_TRUE(game->Busy());
    Run(3);
    EXPECT_FALSE(game->Busy());
    EXPECT_FALSE(before);
    station = Engine::FindComponent<BuildingsController>();
    ASSERT_TRUE(station);
    EXPECT_EQ(game->GetBuildingsController().Get(), station.Get());
    EXPECT_EQ(Area(AreaId::Area_Helipad_01).BuildState(), BuildingState::Built);

    const double money = game->Currency();
    Run(60);
    EXPECT_FALSE(Character::AllCharacters().empty());
    EXPECT_GT(game->Currency(), money);
}

TEST_F(FacadeTest, SettingsAreKeptAcrossALaunch) {
    // The game offers one language, so only refusals can be seen here.
    int changes = 0;
    game->LanguageHasChanged.Add(game.Get(), [&] { ++changes; });
    const std::string start = Zelvoran::Locale::Language();
    // Two kinds of refusal: a language that is not offered, and the one already in use. Neither
    // may raise the event.
    game->SetLanguage("xx-none");
    game->SetLanguage(start);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Zelvoran::Locale::Language(), start);

    game->SetSoundEnabled(false);
    game->SetHapticEnabled(false);
    EXPECT_TRUE(game->SoundMuted());
    // The new launch has to read both settings back from the save and apply them, hence the checks
    // on the mute state and on the static haptic switch.
    Relaunch();
    EXPECT_FALSE(game->SoundEnabled());
    EXPECT_TRUE(game->SoundMuted());
    EXPECT_FALSE(game->HapticEnabled());
    EXPECT_FALSE(Zelvoran::HapticFeedback::Enabled());
    game->SetSoundEnabled(true);
    game->SetHapticEnabled(true);
    EXPECT_FALSE(game->SoundMuted());
    EXPECT_TRUE(Zelvoran::HapticFeedback::Enabled());
}

TEST_F(FacadeTest, WithoutAdvertsEveryVideoRewardArrivesAFrameLater) {
    game->DebugNoAds = true;
    std::vector<std::string> heard;
    EXPECT_TRUE(game->CanShowVideoReward("any placement"));
    EXPECT_TRUE(game->ShowVideoReward(
        AdvertServedReason::Offline, [&] { heard.push_back("complete"); }, [&] { heard.push_back("cancel"); },
        [&](const std::string&) { heard.push_back("fail"); }, "offline_earnings"));
    // No callback may run inside the call itself, so a caller can finish its own work first. One
    // step of 0.05 s later it has run, and a further second shows that it does not run again.
    EXPECT_TRUE(heard.empty());
    Run(0.05);
    EXPECT_EQ(heard, std::vector<std::string>{"complete"});
    Run(1);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(game->CampaignCount(), 4);
    EXPECT_EQ(game->DailySpinCount(), 0);
}

TEST_F(FacadeTest, APauseAsksToBeRemindedNoSoonerThanFourHoursLater) {
    const auto offline = [&] { return OfflineReminder(*game); };
    EXPECT_FALSE(offline());
    launch->GetRuntime().SetPaused(true);
    const Shared<Zelvoran::PendingNotification> reminder = offline();
    ASSERT_TRUE(reminder);
    EXPECT_FALSE(reminder->Reschedule);
    // Measured from the test's wall clock. 14400 s is four hours, the lower bound; a campaign time
    // of 21600 s would move the reminder to six hours. One second is allowed for rounding.
    const double delay = reminder->Notification->DeliveryTime()->EpochSeconds() - clock->WallSeconds();
    EXPECT_NEAR(delay, std::max(14400, game->MaximumCampaignOfflineTime()), 1);
    launch->GetRuntime().SetPaused(false);
}

}
}
