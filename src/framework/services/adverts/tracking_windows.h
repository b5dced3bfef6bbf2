#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/reflection.h"

namespace Zelvoran::Utilities::Adverts {

using namespace Base;

/// The rewarded videos that were completed in one hour.
class TrackingWindow {
public:
    static void Describe(Reflect<TrackingWindow>& type);

    explicit TrackingWindow(int epochHour) : epochHour(epochHour) {}
    /// Only for the save's reader, which creates each record this way and then fills in both members.
    TrackingWindow() = default;

    int EpochHour() const { return epochHour; }
    int RewardedCount() const { return rewardedCount; }
    void SetRewardedCount(int count) { rewardedCount = count; }

private:
    int epochHour = 0;
    int rewardedCount = 0;
};

/// A week of completed rewarded videos, by the hour, newest first.
class TrackingWindowList {
public:
    static constexpr int HoursInDay = 24;
    static constexpr int HoursInWeek = 168;

    /// A text that cannot be read gives an empty list.
    explicit TrackingWindowList(const std::string& json);
    std::string ToJson() const;

    /// Counts one video, and forgets the windows that are a week old by then.
    void Count(int epochHour);
    /// Both hours are included.
    int CountBetween(int firstHour, int lastHour) const;
    OrderedMap<int, int> CountsByDaysBefore(int epochHour) const;

private:
    std::vector<TrackingWindow> windows;
};

}
