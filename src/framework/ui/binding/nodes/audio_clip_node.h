#pragma once

#include "framework/content/audio/audio_clip_properties.h"
#include "framework/ui/binding/ui_data_storage_node.h"

namespace Zelvoran::Ui {

/// A sound for buttons, animate nodes and animated selectors.
class UiDataStorageNodeAudioClip : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeAudioClip>& type);

    AudioClipProperties audioClipProperties;

    /// Asks for the sound on the manager's event bus.
    void Play(UiManager& manager);
    /// The same, after making the sound two-dimensional for good.
    void PlayFlat(UiManager& manager);
};

}
