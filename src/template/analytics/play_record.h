#pragma once

#include <optional>
#include <string>
#include <utility>

#include "framework/services/analytics/analytics_types.h"
#include "template/prelude.h"

namespace Zelvoran {
class BaseManager;
class SaveGameManager;
}

namespace Template {

/// The counts and times of play that analytics keeps in the saved game. The keys are those that saved games have.
class PlayRecord {
public:
    /// A stretch in the foreground that was saved as ended, with the total play time before and after it.
    struct Stretch {
        double previousTotal;
        double total;
    };

    /// The owner gives the clock and, through its initialiser, the saved game.
    explicit PlayRecord(const BaseManager& owner) : owner(owner) {}

    bool HasFirstLaunch() const;
    /// Saves the launch time at once.
    void RecordFirstLaunch();
    /// These add one to a saved count, and give the result.
    int CountSession();
    int CountMonetisationSession();
    int CountAchievementClaimed();
    int CountShown(bool videoReward);

    void BeginStretch();
    Stretch EndStretch();
    void AddSessionDuration(double seconds);

    int SessionCount() const;
    void SetSessionCount(int count);
    int SecondsSinceFirstLaunch() const;
    bool WithinFirstDay() const;
    double SessionStartTime() const;
    void SetSessionStartTime(double seconds);
    double SessionEndTime() const;
    void SetSessionEndTime(double seconds);
    int MonetisationSessionCount() const;
    void SetMonetisationSessionCount(int count);
    double SessionTotalDuration() const;
    void SetSessionTotalDuration(double seconds);
    double TotalPlayDuration() const;
    void SetTotalPlayDuration(double seconds);
    /// With the stretch under way; the saved part is what is set.
    double TotalOnlineSeconds() const;
    void SetTotalOnlineSeconds(double seconds);
    int InterstitialCount() const;
    void SetInterstitialCount(int count);
    int VideoRewardCount() const;
    void SetVideoRewardCount(int count);
    int AchievementsClaimedCount() const;
    void SetAchievementsClaimedCount(int count);
    std::string CurrentChapter() const;
    void SetCurrentChapter(const std::string& chapter);
    double GetUpgradeSeconds(const std::string& kind) const;
    void SetUpgradeSeconds(const std::string& kind, double seconds);

    /// By currency.
    Shared<OrderedMap<std::string, double>> GetAdvertRevenue(Analytics::AdvertType advertType) const;
    void AccumulateAdvertRevenue(Analytics::AdvertType advertType, const std::string& currency, double amount);
    /// The currency that has earned the most, and its total.
    std::optional<std::pair<std::string, double>> GetPrimaryAdvertRevenue(Analytics::AdvertType advertType) const;

private:
    SaveGameManager& Saves() const;
    int Count(const char* key);
    int SavedCount(const char* key) const;

    const BaseManager& owner;
};

}
