/*
 * Keeps hourly counts of completed rewarded videos and adds them up. The list is read from the
 * save's JSON, Count raises its front window and drops old ones, and ToJson writes it out again.
 * Count relies on the newest-first order: it looks for the current hour only at the front and cuts
 * off the tail.
 */
#include "framework/services/adverts/tracking_windows.h"

#include "base/maths.h"
#include "framework/content/json/json_dot_net_helper.h"

namespace Zelvoran::Utilities::Adverts {

void TrackingWindow::Describe(Reflect<TrackingWindow>& type) {
    type.Field("EpochHour", &TrackingWindow::epochHour);
    type.Field("RewardedCount", &TrackingWindow::rewardedCount);
}

namespace {

// The text comes from the save, so it may be anything: what cannot be read is no windows, as a new game has.
std::vector<TrackingWindow> SavedWindows(const std::string& json) {
    try {
        return JsonDotNetHelper::DeserialiseObject<std::vector<TrackingWindow>>(json, false, JsonTypeHandling::Auto,
                                                                                true)
            .value_or(std::vector<TrackingWindow>());
    } catch (const std::exception&) {
        return {};
    }
}

}

// Saved counts may be anything; sums stop at the limit of an integer.
TrackingWindowList::TrackingWindowList(const std::string& json) : windows(SavedWindows(json)) {
    // A negative count such as -5 becomes 0, so that it cannot lower a sum.
    for (TrackingWindow& window : windows) window.SetRewardedCount(std::max(window.RewardedCount(), 0));
}

std::string TrackingWindowList::ToJson() const { return JsonDotNetHelper::SerialiseObject(windows); }

void TrackingWindowList::Count(int epochHour) {
    if (windows.empty() || windows.front().EpochHour() != epochHour)
        windows.insert(windows.begin(), TrackingWindow(epochHour));
    windows.front().SetRewardedCount(Saturate(windows.front().RewardedCount() + 1.0));
    // In 64 bits, so that an hour near the lowest integer cannot overflow. For hour 1000 the limit
    // is 832: window 832 goes and 833 stays.
    const int64_t expire = int64_t{epochHour} - HoursInWeek;
    const auto hasExpired = [expire](const TrackingWindow& window) { return window.EpochHour() <= expire; };
    windows.erase(std::ranges::find_if(windows, hasExpired), windows.end());
}

int TrackingWindowList::CountBetween(int firstHour, int lastHour) const {
    // A double has room beyond the range of an int, so the limit is applied once, at the end.
    double count = 0;
    for (const TrackingWindow& window : windows) {
        if (window.EpochHour() >= firstHour && window.EpochHour() <= lastHour) count += window.RewardedCount();
    }
    return Saturate(count);
}

OrderedMap<int, int> TrackingWindowList::CountsByDaysBefore(int epochHour) const {
    OrderedMap<int, int> counts;
    for (const TrackingWindow& window : windows) {
        // With hour 1000, window 977 is 23 hours back and gives day 0, while 976 gives day 1. A
        // day without windows gets no entry.
        int& count = counts.GetOrAdd(static_cast<int>((int64_t{epochHour} - window.EpochHour()) / HoursInDay));
        count = Saturate(double(count) + window.RewardedCount());
    }
    return counts;
}

}
