/*
 * Plays a sound by posting a notification with its properties on the manager's event bus, leaving
 * the playing to whoever listens there.
 */
#include "framework/ui/binding/nodes/audio_clip_node.h"

#include "base/reflection.h"
#include "framework/core/notifications/core_notifications.h"
#include "framework/ui/binding/ui_manager.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(UiDataStorageNodeAudioClip);

void UiDataStorageNodeAudioClip::Describe(Reflect<UiDataStorageNodeAudioClip>& type) {
    type.Field("audioClipProperties", &UiDataStorageNodeAudioClip::audioClipProperties);
}

void UiDataStorageNodeAudioClip::Play(UiManager& manager) {
    manager.Trigger(NotificationPlayAudioClip(audioClipProperties));
}

void UiDataStorageNodeAudioClip::PlayFlat(UiManager& manager) {
    // Must come before `Play`, which builds the notification from these properties.
    audioClipProperties.spatialBlend = 0;
    Play(manager);
}

}
