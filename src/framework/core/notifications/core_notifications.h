#pragma once

#include "framework/content/audio/audio_clip_properties.h"
#include "framework/core/notifications/notification.h"

namespace Zelvoran {
namespace NotificationManagement {

/// Asks the audio manager, if the scene has one, to play a sound.
struct NotificationPlayAudioClip : BaseNotification {
    explicit NotificationPlayAudioClip(AudioClipProperties properties, Ref<GameObject> parent = {}, float delay = 0)
        : properties(std::move(properties)), parent(std::move(parent)), delay(delay) {}

    AudioClipProperties properties;
    /// The object that is to carry the sound, if any.
    Ref<GameObject> parent;
    float delay;
};

struct NotificationDownloadOfAssetBundlesFailed : BaseNotification {};

}

using NotificationManagement::NotificationDownloadOfAssetBundlesFailed;
using NotificationManagement::NotificationPlayAudioClip;

}
