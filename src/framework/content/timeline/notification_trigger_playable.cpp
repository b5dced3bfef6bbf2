/*
 * Raises a start or end notification for a timeline when a clip begins. The asset builds the
 * notification once, along with the playable, and the playable hands that same object to the
 * initialiser's notification manager each time it starts to play.
 */
#include "framework/content/timeline/notification_trigger_playable.h"

#include "base/reflection.h"
#include "framework/core/hierarchy/initialiser.h"
#include "framework/core/notifications/notification_manager.h"
#include "framework/core/scenes/scene_initialiser.h"

REGISTER_TYPE(Zelvoran::Timeline::NotificationTriggerPlayableAsset);

namespace Zelvoran::Timeline {

void NotificationTriggerPlayable::Setup(Ref<Initialiser> setInitialiser, Shared<TimelineNotification> setNotification) {
    initialiser = std::move(setInitialiser);
    notification = std::move(setNotification);
}

void NotificationTriggerPlayable::OnBehaviourPlay(const FrameInfo&) {
    if (initialiser && notification) initialiser->GetNotificationManager()->Trigger(*notification);
}

void NotificationTriggerPlayableAsset::Describe(Reflect<NotificationTriggerPlayableAsset>& type) {
    type.Field("initialiser", &NotificationTriggerPlayableAsset::initialiser);
    type.Field("notification", &NotificationTriggerPlayableAsset::notification);
}

Shared<PlayableBehaviour> NotificationTriggerPlayableAsset::CreatePlayable(PlayableDirector& director,
                                                                           GameObject& owner) {
    const Ref<Initialiser> found = initialiser.Resolve<Hierarchy::SceneInitialiser>(director);
    if (!found) return nullptr;
    // The id is the owner's name as it stands when the playable is built; a later rename does not
    // reach the notification.
    const std::string timelineId = owner.Name();
    Shared<TimelineNotification> made;
    // Any value other than `TimelineStart` ends up as an end notification.
    if (notification == NotificationType::TimelineStart) {
        made = MakeShared<NotificationTimelineStart>(timelineId);
    } else {
        made = MakeShared<NotificationTimelineEnd>(timelineId);
    }
    const Shared<NotificationTriggerPlayable> playable = MakeShared<NotificationTriggerPlayable>();
    playable->Setup(found, made);
    return playable;
}

}
