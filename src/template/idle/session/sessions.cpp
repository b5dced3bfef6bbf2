/*
 * Derives day numbers from the clock and counts the sessions within a day. CountSession, called by
 * OfflineEarnings after a long enough absence, compares today with the saved session day and
 * either adds one or starts a new day. Saved days are read through SavedDay, so that differences
 * between them cannot overflow.
 */
#include "template/idle/session/sessions.h"

#include "base/format.h"
#include "base/maths.h"
#include "base/parse.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "template/idle/economy/economy.h"

namespace Template {

namespace {

constexpr int secondsPerDay = 86400;
constexpr const char* firstBootKey = "FirstBootKey";
constexpr const char* firstLaunchDayKey = "IdleGameManager_FirstLaunchDay";
constexpr const char* sessionDayKey = "IdleGameManager_SessionDay";
constexpr const char* dailySessionCountKey = "IdleGameManager_DailySessionCount";
constexpr const char* dailyLaunchTimeKey = "IdleGameManager_DailyLaunchTime";

}

void Sessions::CountSession() {
    if (CurrentDay() == SessionDay()) return SetDailySessionCount(Saturate(DailySessionCount() + 1.0));
    economy.wallet.LogMaximumCurrency();
    SetSessionDay(CurrentDay());
    SetDailySessionCount(1);
    SetDailyLaunchTime(economy.Now());
}

// Integer division drops the part day: 200000 / 86400 = 2. Saturating first limits the result to
// 2147483647 / 86400 = 24855.
int Sessions::CurrentDay() const { return Saturate(economy.Now()) / secondsPerDay; }

int Sessions::SavedDay(int day) {
    constexpr int lastDay = std::numeric_limits<int>::max() / secondsPerDay;
    // Days at the opposite ends differ by 2 * 24855 = 49710, which fits an int easily.
    return Clamp(day, -lastDay, lastDay);
}

// Until a day is saved this follows today, so DaysPlayed stays 0.
int Sessions::FirstLaunchDay() const { return SavedDay(economy.Saves().GetInt(firstLaunchDayKey, CurrentDay())); }

void Sessions::SetFirstLaunchDay(int value) { economy.Saves().SetInt(firstLaunchDayKey, value); }

int Sessions::SessionDay() const { return SavedDay(economy.Saves().GetInt(sessionDayKey)); }

void Sessions::SetSessionDay(int value) { economy.Saves().SetInt(sessionDayKey, value); }

int Sessions::DailySessionCount() const { return std::max(economy.Saves().GetInt(dailySessionCountKey), 0); }

void Sessions::SetDailySessionCount(int value) { economy.Saves().SetInt(dailySessionCountKey, value); }

double Sessions::DailyLaunchTime() const { return economy.Saves().GetFiniteDouble(dailyLaunchTimeKey, economy.Now()); }

void Sessions::SetDailyLaunchTime(double value) { economy.Saves().SetDouble(dailyLaunchTimeKey, value); }

bool Sessions::IsFirstBoot() const { return !economy.Saves().HasKey(firstBootKey); }

DateTime Sessions::FirstBootDate() const {
    return DateTime::Nearest(TryParseLong(economy.Saves().GetString(firstBootKey)).value_or(0));
}

void Sessions::SetFirstBootDate(DateTime value) {
    economy.Saves().SetString(firstBootKey, ToText(value.Ticks()));
    // Committed at once, because the mere presence of the key ends the first boot and must survive
    // the game being killed.
    economy.Saves().Save();
}

}
