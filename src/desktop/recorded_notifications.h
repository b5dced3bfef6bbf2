#pragma once

#include <filesystem>
#include <map>

#include "platform/clock.h"
#include "platform/local_notifications.h"

namespace Desktop {

/// Shows nothing, but keeps the schedule in "scheduled_notifications.json" and delivers what falls due during play.
class RecordedNotifications : public Platform::LocalNotifications {
public:
    /// A damaged file counts as an empty schedule.
    RecordedNotifications(const std::filesystem::path& dataFolder, Base::Ref<Platform::Clock> clock);

    void RegisterChannel(const Platform::NotificationChannel&) override {}
    int Send(const Platform::NotificationRecord& record, const std::string& channel, std::optional<int> id) override;
    void CancelScheduled(int id) override;
    void CancelAllScheduled() override;
    void DismissDisplayed(int) override {}
    void DismissAllDisplayed() override {}
    void Pump() override;

private:
    void Load();
    void Store() const;

    std::filesystem::path file;
    Base::Ref<Platform::Clock> clock;
    std::map<int, Platform::SentNotification> scheduled;
};

}
