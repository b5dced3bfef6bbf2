#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/asset.h"

namespace Engine {

/// A sound, from a WAV or Ogg file or made in code.
class AudioClip : public Asset {
public:
    AudioClip() = default;
    /// One or two channels, interleaved. Throws `ArgumentError` for anything else.
    AudioClip(std::vector<int16_t> samples, int channels, int sampleRate);
    /// Keeps the file, which is small, and decodes it again when the samples are asked for: they are wanted once, by
    /// the sound device, and not at all without one. Throws `FormatError`, with `name`.
    static Shared<AudioClip> FromFile(std::string bytes, const std::string& name);

    /// In seconds.
    float Length() const { return static_cast<float>(frames) / static_cast<float>(sampleRate); }
    const std::vector<int16_t>& Samples() const;
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    /// Lets the samples go when they can be decoded again, as once the sound device holds its own copy.
    void ReleaseSamples() const;
    bool HasSamplesInMemory() const { return !samples.empty(); }

private:
    mutable std::vector<int16_t> samples;
    size_t frames = 0;
    int channels = 1;
    int sampleRate = 44100;
    std::string encoded;
    std::string fileName;
};

}
