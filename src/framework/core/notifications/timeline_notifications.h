/*
 * Notifications that carry a timeline's name as public data; the start and end classes add no
 * members, so a listener tells them apart by class alone.
 */
#pragma once

#include "framework/core/notifications/notification.h"

namespace Zelvoran {

/// Something has happened to the timeline of that name.
class TimelineNotification : public BaseNotification {
public:
    explicit TimelineNotification(std::string id) : timelineId(std::move(id)) {}

    std::string timelineId;
};

class NotificationTimelineStart : public TimelineNotification {
public:
    using TimelineNotification::TimelineNotification;
};

class NotificationTimelineEnd : public TimelineNotification {
public:
    using TimelineNotification::TimelineNotification;
};

}
