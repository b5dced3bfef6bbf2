#pragma once

#include "base/date_time.h"
#include "template/idle/economy/economy_part.h"

namespace Template {

/// Counts the days and each day's sessions. A day is a UTC day, numbered from the epoch.
class Sessions : public EconomyPart {
public:
    using EconomyPart::EconomyPart;

    void CountSession();

    int CurrentDay() const;
    /// A day read from the save, within the days that the clock can give, so that any two can be subtracted.
    static int SavedDay(int day);
    int DaysPlayed() const { return CurrentDay() - FirstLaunchDay(); }
    int FirstLaunchDay() const;
    void SetFirstLaunchDay(int value);
    int SessionDay() const;
    void SetSessionDay(int value);
    int DailySessionCount() const;
    void SetDailySessionCount(int value);
    double DailyLaunchTime() const;
    void SetDailyLaunchTime(double value);
    bool IsFirstBoot() const;
    DateTime FirstBootDate() const;
    /// Commits the save game.
    void SetFirstBootDate(DateTime value);
};

}
