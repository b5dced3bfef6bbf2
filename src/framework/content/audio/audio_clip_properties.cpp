/*
 * Registers the clip settings for content reading and gives them a debug text and the mixer's name
 * as a lookup key.
 */
#include "framework/content/audio/audio_clip_properties.h"

#include "base/reflection.h"
#include "engine/audio/audio_mixer.h"
#include "framework/foundation/reflection/type_helper.h"

REGISTER_TYPE(Zelvoran::AudioClipProperties);

namespace Zelvoran::AudioManagement {

void AudioClipProperties::Describe(Reflect<AudioClipProperties>& type) {
    type.Field("clipName", &AudioClipProperties::clipName);
    type.Field("playOnAwake", &AudioClipProperties::playOnAwake);
    type.Field("looped", &AudioClipProperties::looped);
    type.Field("volume", &AudioClipProperties::volume);
    type.Field("spatialBlend", &AudioClipProperties::spatialBlend);
    type.Field("releaseClipOnCancel", &AudioClipProperties::releaseClipOnCancel);
    type.Field("audioMixer", &AudioClipProperties::audioMixer);
    type.Field("audioMixerGroup", &AudioClipProperties::audioMixerGroup);
    // The text "click" becomes {"clipName": "click"}, while any other shape goes through
    // unchanged.
    type.Shorthand([](const Json& written) {
        return written.IsText() ? Json::Object({{"clipName", written}}) : written;
    });
}

// AudioManager keys its mixer controls by asset name, so the mixer's own name must equal that for
// fades to find it.
const std::string& AudioClipProperties::AudioMixerKey() const { return audioMixer->Name(); }

std::string AudioClipProperties::ToString() const { return Helper::TypeHelper::GetDebugString(*this); }

}
