#pragma once

#include "framework/prelude.h"

namespace Engine {
class AudioMixer;
class AudioMixerGroup;
}

namespace Zelvoran {
namespace AudioManagement {

/// A sound and how to play it. In content, a text alone is the clip's name.
struct AudioClipProperties {
    static void Describe(Reflect<AudioClipProperties>& type);

    AudioClipProperties() = default;
    explicit AudioClipProperties(std::string clipName, float spatialBlend = 1, bool looped = false)
        : clipName(std::move(clipName)), looped(looped), spatialBlend(spatialBlend) {}

    /// The mixer's name. Throws `NullReferenceError` without a mixer.
    const std::string& AudioMixerKey() const;
    std::string ToString() const;

    /// The clip's content path, and the name of the objects made for it.
    std::string clipName;
    bool playOnAwake = true;
    bool looped = false;
    float volume = 1;
    /// From 0, heard alike everywhere, to 1, placed in the world.
    float spatialBlend = 1;
    /// Whether cancelling also takes the clip from its source.
    bool releaseClipOnCancel = false;
    Shared<Engine::AudioMixer> audioMixer;
    Shared<Engine::AudioMixerGroup> audioMixerGroup;
};

}

using AudioManagement::AudioClipProperties;

}
