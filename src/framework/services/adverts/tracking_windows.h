#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/reflection.h"

namespace Zelvoran::Utilities::Adverts {

using namespace Base;

/// The rewarded videos that were completed in one hour.
struct TrackingWindow {
    static void Describe(Reflect<TrackingWindow>& type);

    /// For the reader, which then fills in both members.
    TrackingWindow() = default;
    explicit TrackingWindow(int epochHour) : EpochHour(epochHour) {}

    int EpochHour = 0;
    int RewardedCount = 0;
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
