#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/asset.h"

namespace Engine {

/// A decoded sound, from a WAV or Ogg file or made in code.
class AudioClip : public Asset {
public:
    AudioClip() = default;
    /// One or two channels, interleaved. Throws `ArgumentError` for anything else.
    AudioClip(std::vector<int16_t> samples, int channels, int sampleRate);

    /// In seconds.
    float Length() const { return static_cast<float>(samples.size() / channels) / static_cast<float>(sampleRate); }
    const std::vector<int16_t>& Samples() const { return samples; }
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }

private:
    std::vector<int16_t> samples;
    int channels = 1;
    int sampleRate = 44100;
};

}
