#pragma once

#include "template/idle/economy/economy_part.h"

namespace Template {

class IIdleHud;

/// Opens at most one prompt at a time: the survey, a special event, the Discord invitation or the store review.
class PromptChain : public EconomyPart {
public:
    using EconomyPart::EconomyPart;

    /// Runs the chain when the balance passes a round number.
    void OnCurrencyChangedReview(double from, double to);
    void ShowDialog();
    /// Whether it was the survey's turn, even if its dialog could not open.
    bool ShowSurveyDialog();
    /// Whether it was the special event's turn, even if its dialog could not open.
    bool ShowSpecialEventDialog();
    int SurveyLastSeenDay() const;
    void SetSurveyLastSeenDay(int value);
    bool SurveySeenToday() const;
    int SpecialEventLastSeenDay() const;
    void SetSpecialEventLastSeenDay(int value);
    bool SpecialEventSeenToday() const;
    int ReviewLastSeenDay() const;
    void SetReviewLastSeenDay(int value);
    bool ReviewSeenToday() const;
    int SurveySeenCount() const;
    void SetSurveySeenCount(int value);
    bool SurveyRewardGiven() const;
    void SetSurveyRewardGiven(bool value);
    bool SeenJoinDiscord() const;
    void SetSeenJoinDiscord(bool value);
    void DebugForceDiscordDialog();
    void DebugForceReviewDialog();

private:
    bool Open(bool (IIdleHud::*dialog)()) const;
};

}
