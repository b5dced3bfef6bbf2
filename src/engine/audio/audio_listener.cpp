/*
 * Reads and sets the volume in the shared `AudioOutput`, and keeps its list of enabled listeners
 * in the order of enabling, so that the last entry is the newest.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_output.h"
#include "engine/scene/runtime.h"

REGISTER_TYPE(Engine::AudioListener);

namespace Engine {

float AudioListener::Volume() { return Slot<AudioOutput>().volume; }

void AudioListener::SetVolume(float value) { Slot<AudioOutput>().volume = Clamp01(value); }

void AudioListener::OnEnable() { Slot<AudioOutput>().listeners.push_back(this); }

void AudioListener::OnDisable() { std::erase(Slot<AudioOutput>().listeners, this); }

}
