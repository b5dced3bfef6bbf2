/*
 * Opens the prompts that the panel can put over the game and checks when each may take the display
 * and what leaving it does. An opener answers false while another dialog is up, a found cloud game
 * waits for that dialog to close, and a survey reward is paid at once if its dialog has no room.
 * The video strip is apart from this: it keeps its own expanded and assigned flags and moves on
 * when its video player and layout nodes report back.
 */
#include "desktop/store_front_stand_ins.h"
#include "framework/content/cache/cache_url.h"
#include "hud_fixture.h"
#include "template/data/economy_rows.h"
#include "template/idle/deferred_change.h"
#include "template/idle/economy/economy.h"
#include "template/saving/template_save_game_manager.h"
#include "template/startup/runtime_configuration.h"

namespace Game {
namespace {

using PromptTest = HudTest;
using Template::DeferredHardCurrencyChange;

TEST_F(PromptTest, EveryOpenerRefusesOverAnotherDialogAndLeavesItsNodesAlone) {
    Press(*Nodes().settingsButton);
    const Shared<GameObject> content = GameObject::Create("Content");
    bool closed = false;
    EXPECT_FALSE(hud->ShowPopup("loc_idle_event_title", content, [&] { closed = true; }));
    EXPECT_FALSE(hud->ShowJoinDiscord());
    EXPECT_FALSE(hud->ShowSpecialEventDialog());
    EXPECT_FALSE(hud->ShowSurveyDialog());
    EXPECT_FALSE(hud->ShowReview());
    EXPECT_EQ(State(), MenuState::Settings);
    EXPECT_FALSE(Nodes().popupPrefab->prefab.Assigned());
    EXPECT_NE(Nodes().popupTitle->text.ValueOr({}).Key(), "loc_idle_event_title");
    // This closes the settings through the same button that closes a popup, so a callback kept
    // from the refused call would run here.
    Press(*Nodes().closeMenuButton);
    EXPECT_FALSE(closed);
}

TEST_F(PromptTest, APopupClosedByItsButtonCallsBackOnceAndOneReplacedNeverDoes) {
    const Shared<GameObject> content = GameObject::Create("Content");
    int closed = 0;
    ASSERT_TRUE(hud->ShowPopup("loc_idle_event_title", content, [&] {
        // The state is already None when the callback runs, so it finds the popup gone.
        EXPECT_EQ(State(), MenuState::None);
        ++closed;
    }));
    EXPECT_EQ(State(), MenuState::Popup);
    EXPECT_EQ(Nodes().popupPrefab->prefab.Value(), content);
    Press(*Nodes().closeMenuButton);
    EXPECT_EQ(closed, 1);

    ASSERT_TRUE(hud->ShowPopup("loc_idle_event_title", content, [&] { ++closed; }));
    hud->CloseAll();
    // CloseAll took the popup away without its button. Opening and closing the wheel uses that
    // button again, which must not set off the old callback: the count stays at 1.
    Press(*Spin().menuButton);
    Press(*Nodes().closeMenuButton);
    EXPECT_EQ(closed, 1);
}

TEST_F(PromptTest, ACloudGameFoundDuringAnotherDialogIsOfferedWhenItClosesAndCanBeDeclinedTwice) {
    Press(*Nodes().settingsButton);
    const Ref<Template::TemplateSaveGameManager> saves = game->GetTemplateSaveGameManager();
    // Plays the cloud's answer with an empty save that has only its name, the text that the dialog
    // shows later.
    saves->LoadedSaveGame(Template::SaveGame::FromDatabase({}, "Friday, 07 June 2024 09:05"));
    EXPECT_EQ(State(), MenuState::Settings);
    Press(*Nodes().closeMenuButton);
    EXPECT_EQ(State(), MenuState::LoadGame);
    EXPECT_EQ(Nodes().saveGameName->text.Value(), "Friday, 07 June 2024 09:05");

    Press(*Nodes().loadGameNoButton);
    EXPECT_EQ(State(), MenuState::SaveGame);
    // The yes button belongs to the first question. Pressed during the second, it must neither
    // load the game nor close the dialog.
    Press(*Nodes().loadGameYesButton);
    EXPECT_EQ(State(), MenuState::SaveGame) << "the first question is over";
    EXPECT_FALSE(saves->DebugRejectGame());
    Press(*Nodes().saveGameOverwriteButton);
    EXPECT_EQ(State(), MenuState::None);
    EXPECT_TRUE(saves->DebugReplaceGame());
    // Closing a dialog is what brought up the waiting offer earlier, so another one is opened and
    // closed to show that no offer is left.
    hud->ShowJoinDiscord();
    Press(*Nodes().closeMenuButton);
    EXPECT_EQ(State(), MenuState::None) << "nothing is offered twice";
}

TEST_F(PromptTest, ASurveyRewardIsPaidWithItsDialogOrWithoutWhenThereIsNoRoomForIt) {
    const double reward = game->Globals()->surveyHardCurrencyReward;
    const double hard = game->HardCurrency();
    game->SurveyRewardHasCompleted(MakeShared<DeferredHardCurrencyChange>(*game, reward));
    EXPECT_EQ(State(), MenuState::Survey);
    EXPECT_EQ(Nodes().surveyTitleText->text.Value().Key(), "loc_idle_survey_collect_title");
    EXPECT_EQ(Nodes().surveyRewardText->number, reward);
    Press(*Nodes().surveyButton);
    EXPECT_EQ(State(), MenuState::None);
    EXPECT_EQ(game->HardCurrency(), hard + reward);

    game->SurveyRewardHasCompleted(MakeShared<DeferredHardCurrencyChange>(*game, reward));
    Press(*Nodes().closeMenuButton);
    EXPECT_EQ(game->HardCurrency(), hard + 2 * reward) << "left without collecting";
    // The button's node can still be pressed after its dialog has gone. The reward was paid on
    // closing, so this press must add nothing.
    Press(*Nodes().surveyButton);
    EXPECT_EQ(game->HardCurrency(), hard + 2 * reward);

    Press(*Nodes().settingsButton);
    game->SurveyRewardHasCompleted(MakeShared<DeferredHardCurrencyChange>(*game, reward));
    EXPECT_EQ(State(), MenuState::Settings);
    EXPECT_EQ(game->HardCurrency(), hard + 3 * reward);
    // Three rewards went three ways, collected, left and without a dialog, and none may stay
    // behind in the deferred sum.
    EXPECT_EQ(game->DeferredHardCurrency(), 0);
}

// The survey opens at its address with the player's id; without an address its button does nothing. A reward that
// arrives for a survey opened in an earlier run is collected by the same button, which no longer opens the survey.
TEST_F(PromptTest, TheSurveyOpensWithThePlayersIdAndItsRewardIsCollectedWithoutOpeningItAgain) {
    // The list is compared with its length at the start, because the launcher and its entries
    // outlive the relaunch below.
    const std::size_t opened = launcher->openedUrls.size();
    ASSERT_TRUE(game->GetRuntimeConfiguration()->surveyUrl.empty());
    ASSERT_TRUE(hud->ShowSurveyDialog());
    EXPECT_NO_THROW(Press(*Nodes().surveyButton));
    EXPECT_EQ(launcher->openedUrls.size(), opened);
    hud->CloseAll();

    game->GetRuntimeConfiguration()->surveyUrl = "https://example.org/survey";
    ASSERT_TRUE(hud->ShowSurveyDialog());
    Press(*Nodes().surveyButton);
    EXPECT_EQ(State(), MenuState::None);
    ASSERT_EQ(launcher->openedUrls.size(), opened + 1);
    EXPECT_EQ(launcher->openedUrls.back(), "https://example.org/survey?playerid=" + game->PlayerId());

    Relaunch();
    // The address is set again so that a press which still opened the survey would add an entry.
    // Without an address the last check would pass whatever the button did.
    game->GetRuntimeConfiguration()->surveyUrl = "https://example.org/survey";
    game->SurveyRewardHasCompleted(MakeShared<DeferredHardCurrencyChange>(*game, 5));
    ASSERT_EQ(State(), MenuState::Survey);
    Press(*Nodes().surveyButton);
    EXPECT_EQ(State(), MenuState::None);
    EXPECT_EQ(launcher->openedUrls.size(), opened + 1) << "collecting opens nothing";
}

/// Counts the store's review prompts.
class CountedReview : public Desktop::SilentReview {
public:
    void RequestReviewFlow(Base::Action<bool> answer) override {
        ++requests;
        // The request is passed on after counting, so the caller still gets the answer that
        // SilentReview gives.
        SilentReview::RequestReviewFlow(std::move(answer));
    }

    int requests = 0;
};

TEST_F(PromptTest, TheStoresOwnReviewPromptOpensNoDialogOfOurs) {
    CountedReview& review = launch->GetServices().Provide<Platform::ReviewService>(std::make_shared<CountedReview>());
    const int yesterday = game->GetEconomy().sessions.CurrentDay() - 1;
    game->SetSeenJoinDiscord(true);
    game->SetReviewLastSeenDay(yesterday);
    EXPECT_FALSE(hud->ShowReview());
    EXPECT_EQ(review.requests, 1);
    EXPECT_EQ(State(), MenuState::None) << "the store's prompt stands in for the dialog";
    game->ShowDialog();
    EXPECT_EQ(review.requests, 2);
    // The store's prompt leaves the day at yesterday, so the day does not hold back a further
    // request; the accepted flag set next does.
    EXPECT_EQ(game->ReviewLastSeenDay(), yesterday);

    hud->SetAcceptedReview(true);
    game->ShowDialog();
    EXPECT_EQ(review.requests, 2) << "once accepted, never again";
}

TEST_F(PromptTest, AVideoStripShowsOnePromotionAtATimeUntilItCollapses) {
    // Neither a missing clip nor one with an empty address may leave the strip taken, or the first
    // real promotion below would be turned away.
    EXPECT_THROW(hud->ShowCrossPromotion(Shared<Cache::CacheUrl>(), "https://example.org/game", {}, {}), ArgumentError);
    EXPECT_THROW(hud->ShowCrossPromotion(MakeShared<Cache::CacheUrl>(""), "https://example.org/game", {}, {}),
                 ArgumentError);
    std::vector<std::string> seen;
    const auto first = MakeShared<Cache::CacheUrl>("https://example.org/first.ogv");
    hud->ShowCrossPromotion(
        first, "https://example.org/first", [&] { seen.push_back("impression"); }, [&] { seen.push_back("click"); });
    // The second promotion is dropped, not queued: once the first has collapsed, the strip is
    // unassigned.
    hud->ShowCrossPromotion(MakeShared<Cache::CacheUrl>("https://example.org/second.ogv"), "https://example.org/second",
                            {}, {});
    EXPECT_EQ(Nodes().crossPromotionVideoPlayer->cacheUrl.Value(), first);
    EXPECT_FALSE(hud->CrossPromotionExpanded());

    // The test plays the parts of the player and the layout in their order: the clip is ready, the
    // strip expands, the layout reports it grown, and then comes the press.
    Nodes().crossPromotionVideoPlayer->OnVideoClipReady();
    EXPECT_TRUE(hud->CrossPromotionExpanded());
    Nodes().crossPromotionLayoutElement->OnResized(true);
    Nodes().crossPromotionButton->OnPressed();
    EXPECT_EQ(launcher->openedUrls.back(), "https://example.org/first");
    EXPECT_EQ(seen, (std::vector<std::string>{"impression", "click"}));

    hud->HideCrossPromotion();
    EXPECT_FALSE(hud->CrossPromotionExpanded());
    // An expanded strip closes in two steps. HideCrossPromotion ends the expanded state, and the
    // strip is checked as free after the layout has reported it shrunk.
    Nodes().crossPromotionLayoutElement->OnResized(false);
    EXPECT_FALSE(hud->CrossPromotionAssigned());
}

TEST_F(PromptTest, AStripAbortedBeforeItsClipIsReadyIsOnlyUnassigned) {
    hud->ShowCrossPromotion(MakeShared<Cache::CacheUrl>("https://example.org/first.ogv"), "https://example.org/first",
                            {}, {});
    EXPECT_TRUE(hud->CrossPromotionAssigned());
    // This strip never expanded, so no report of shrinking will follow and hiding has to free it
    // by itself.
    hud->HideCrossPromotion();
    EXPECT_FALSE(hud->CrossPromotionAssigned());
    // A clip that gets ready too late must not open a strip that was already given up.
    Nodes().crossPromotionVideoPlayer->OnVideoClipReady();
    EXPECT_FALSE(hud->CrossPromotionExpanded());
}

}
}
