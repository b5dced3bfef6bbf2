#include "framework/services/adverts/tracking_windows.h"

#include "framework/content/json/json_dot_net_helper.h"

namespace Zelvoran::Utilities::Adverts {

void TrackingWindow::Describe(Reflect<TrackingWindow>& type) {
    type.Field("EpochHour", &TrackingWindow::EpochHour);
    type.Field("RewardedCount", &TrackingWindow::RewardedCount);
}

TrackingWindowList::TrackingWindowList(const std::string& json)
    : windows(JsonDotNetHelper::DeserialiseObject<std::vector<TrackingWindow>>(json).value_or(
          std::vector<TrackingWindow>())) {}

std::string TrackingWindowList::ToJson() const { return JsonDotNetHelper::SerialiseObject(windows); }

void TrackingWindowList::Count(int epochHour) {
    if (windows.empty() || windows.front().EpochHour != epochHour) windows.insert(windows.begin(), {epochHour, 0});
    ++windows.front().RewardedCount;
    const auto hasExpired = [&](const TrackingWindow& window) { return window.EpochHour <= epochHour - HoursInWeek; };
    windows.erase(std::ranges::find_if(windows, hasExpired), windows.end());
}

int TrackingWindowList::CountBetween(int firstHour, int lastHour) const {
    int count = 0;
    for (const TrackingWindow& window : windows) {
        if (window.EpochHour >= firstHour && window.EpochHour <= lastHour) count += window.RewardedCount;
    }
    return count;
}

OrderedMap<int, int> TrackingWindowList::CountsByDaysBefore(int epochHour) const {
    OrderedMap<int, int> counts;
    for (const TrackingWindow& window : windows)
        counts.GetOrAdd((epochHour - window.EpochHour) / HoursInDay) += window.RewardedCount;
    return counts;
}

}
