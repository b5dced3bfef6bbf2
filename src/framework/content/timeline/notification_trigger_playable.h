/*
 * Declares a clip that announces the start or end of a timeline, split into an authored asset and
 * the playable it builds. The asset keeps an unresolved reference and a choice of kind; the
 * playable keeps the resolved initialiser and a ready-made notification.
 */
#pragma once

#include "framework/content/timeline/timeline_names.h"
#include "framework/core/notifications/timeline_notifications.h"

namespace Zelvoran {
namespace Hierarchy {
class Initialiser;
}

namespace Timeline {

using Hierarchy::Initialiser;

/// Raises a timeline notification on the scene's event bus as the clip starts.
class NotificationTriggerPlayable : public PlayableBehaviour {
public:
    void Setup(Ref<Initialiser> setInitialiser, Shared<TimelineNotification> setNotification);
    void OnBehaviourPlay(const FrameInfo& info) override;

private:
    Ref<Initialiser> initialiser;
    Shared<TimelineNotification> notification;
};

class NotificationTriggerPlayableAsset : public Engine::PlayableAsset {
public:
    // The kind is not tied to the clip's position: either value is raised as the clip starts.
    enum class NotificationType : int32_t { TimelineStart = 0, TimelineEnd = 1 };

    static void Describe(Reflect<NotificationTriggerPlayableAsset>& type);
    Shared<PlayableBehaviour> CreatePlayable(PlayableDirector& director, GameObject& owner) override;

    ExposedReference initialiser;
    NotificationType notification = NotificationType::TimelineStart;
};

DESCRIBE_ENUM(NotificationTriggerPlayableAsset::NotificationType, TimelineStart, TimelineEnd)

}
}
