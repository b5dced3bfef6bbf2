/*
 * Decides, when the balance grows, which single prompt to offer, and remembers in the saved game
 * what was shown. OnCurrencyChangedReview picks the moments, ShowDialog walks the candidates in a
 * fixed order, and Open reports whether the HUD really showed the dialog. The chain records a day
 * or flag only after that succeeds, so a prompt that failed to open keeps its turn.
 */
#include "template/idle/session/prompt_chain.h"

#include "base/maths.h"
#include "base/number_format.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "template/idle/economy/economy.h"
#include "template/idle/idle_hud.h"

namespace Template {

namespace {

constexpr double lowestBalance = 10000;
constexpr double balanceStep = 1000;
constexpr int firstSurveyDay = 3;
constexpr int maximumSurveyCount = 3;
constexpr const char* surveyLastSeenDayKey = "IdleGameManager_SurveyLastSeenDay";
constexpr const char* specialEventLastSeenDayKey = "IdleGameManager_SpecialEventLastSeenDay";
constexpr const char* reviewLastSeenDayKey = "IdleGameManager_ReviewLastSeenDay";
constexpr const char* surveySeenCountKey = "IdleGameManager_SurveySeenCount";
constexpr const char* surveyRewardGivenKey = "IdleGameManager_SurveyRewardValidKey";
constexpr const char* seenJoinDiscordKey = "IdleGameManager_SeenJoinDiscord";

}

void PromptChain::OnCurrencyChangedReview(double from, double to) {
    if (to <= from || to < lowestBalance) return;
    // Rounding puts the trigger at the half thousands: 10400 to 10600 goes from 10 to 11 and
    // passes, while 10600 to 11400 stays at 11.
    const bool passedStep = Round(to / balanceStep) > Round(from / balanceStep);
    // A longer number also counts: 99800 to 100200 rounds to 100 on both sides but grows from five
    // digits to six.
    if (passedStep || FormatNumber(from, "0").size() < FormatNumber(to, "0").size()) ShowDialog();
}

// None opens over a menu of the world or a request, nor over another dialog; a later balance tries again.
void PromptChain::ShowDialog() {
    if (economy.host.WorldMenuOpen() || ShowSurveyDialog() || ShowSpecialEventDialog()) return;
    // While the invitation is due, a failure to open it does not fall through to the review.
    if (!SeenJoinDiscord() && economy.offline.HasBeenOffline() && economy.host.HasDiscord()) {
        if (Open(&IIdleHud::ShowJoinDiscord)) SetSeenJoinDiscord(true);
    } else if (!ReviewSeenToday() && Open(&IIdleHud::ShowReviewDialog)) {
        SetReviewLastSeenDay(economy.sessions.CurrentDay());
    }
}

bool PromptChain::ShowSpecialEventDialog() {
    if (SpecialEventSeenToday() || !economy.host.HasSpecialEvent()) return false;
    if (Open(&IIdleHud::ShowSpecialEventDialog)) SetSpecialEventLastSeenDay(economy.sessions.CurrentDay());
    return true;
}

bool PromptChain::ShowSurveyDialog() {
    const int daysPlayed = economy.sessions.DaysPlayed();
    if (!economy.host.SupportsSurvey() || SurveySeenToday() || SurveyRewardGiven()) return false;
    if (daysPlayed < firstSurveyDay || SurveySeenCount() >= maximumSurveyCount) return false;
    if (Open(&IIdleHud::ShowSurveyDialog)) {
        economy.analytics.LogDesignEvent(static_cast<float>(daysPlayed), {"Survey", "Offer"});
        SetSurveyLastSeenDay(economy.sessions.CurrentDay());
        // Adds as a double, so that a saved count at the int maximum stays there instead of
        // overflowing.
        SetSurveySeenCount(Saturate(SurveySeenCount() + 1.0));
    }
    return true;
}

// The host must have a HUD by the time the chain gets here, because it is dereferenced.
bool PromptChain::Open(bool (IIdleHud::*dialog)()) const { return std::invoke(dialog, *economy.host.Hud()); }

int PromptChain::SurveyLastSeenDay() const {
    // The default is the first launch day, so the launch day itself counts as seen. While no first
    // launch day is saved, that default is today, and the prompt waits. The special event and the
    // review read their days alike.
    return Sessions::SavedDay(economy.Saves().GetInt(surveyLastSeenDayKey, economy.sessions.FirstLaunchDay()));
}

void PromptChain::SetSurveyLastSeenDay(int value) { economy.Saves().SetInt(surveyLastSeenDayKey, value); }

bool PromptChain::SurveySeenToday() const { return SurveyLastSeenDay() == economy.sessions.CurrentDay(); }

int PromptChain::SpecialEventLastSeenDay() const {
    return Sessions::SavedDay(economy.Saves().GetInt(specialEventLastSeenDayKey, economy.sessions.FirstLaunchDay()));
}

void PromptChain::SetSpecialEventLastSeenDay(int value) { economy.Saves().SetInt(specialEventLastSeenDayKey, value); }

bool PromptChain::SpecialEventSeenToday() const { return SpecialEventLastSeenDay() == economy.sessions.CurrentDay(); }

int PromptChain::ReviewLastSeenDay() const {
    return Sessions::SavedDay(economy.Saves().GetInt(reviewLastSeenDayKey, economy.sessions.FirstLaunchDay()));
}

void PromptChain::SetReviewLastSeenDay(int value) { economy.Saves().SetInt(reviewLastSeenDayKey, value); }

bool PromptChain::ReviewSeenToday() const { return ReviewLastSeenDay() == economy.sessions.CurrentDay(); }

int PromptChain::SurveySeenCount() const { return std::max(economy.Saves().GetInt(surveySeenCountKey), 0); }

void PromptChain::SetSurveySeenCount(int value) { economy.Saves().SetInt(surveySeenCountKey, value); }

bool PromptChain::SurveyRewardGiven() const { return economy.Saves().GetBoolean(surveyRewardGivenKey); }

void PromptChain::SetSurveyRewardGiven(bool value) { economy.Saves().SetBoolean(surveyRewardGivenKey, value); }

bool PromptChain::SeenJoinDiscord() const { return economy.Saves().GetBoolean(seenJoinDiscordKey); }

void PromptChain::SetSeenJoinDiscord(bool value) { economy.Saves().SetBoolean(seenJoinDiscordKey, value); }

// The menu test, the survey and the special event still come first, so this clears the way for the
// invitation but does not guarantee it.
void PromptChain::DebugForceDiscordDialog() {
    SetSeenJoinDiscord(false);
    economy.offline.SetHasBeenOffline(true);
    ShowDialog();
}

void PromptChain::DebugForceReviewDialog() {
    // Closes the invitation's branch, which could otherwise keep the review from its turn.
    SetSeenJoinDiscord(true);
    SetReviewLastSeenDay(0);
    ShowDialog();
}

}
