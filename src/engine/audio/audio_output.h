#pragma once

#include <memory>
#include <vector>

#include "base/handles.h"
#include "base/vector.h"

namespace Engine {

using namespace Base;

class AudioClip;
class AudioListener;
class SoundDevice;

/// One clip sounding on the device, until it ends or this is deleted.
class Voice {
public:
    Voice(std::shared_ptr<SoundDevice> device, unsigned source) : device(std::move(device)), source(source) {}
    ~Voice();
    Voice(const Voice&) = delete;

    /// `pan` goes from -1 on the left to 1 on the right.
    void Adjust(float gain, float pitch, float pan, bool loop);
    /// A new voice is paused.
    void SetPaused(bool paused);

private:
    std::shared_ptr<SoundDevice> device;
    unsigned source;
};

/// Where sound goes: `Slot<AudioOutput>()`. The game is silent until the host opens a device.
class AudioOutput {
public:
    static constexpr int loopbackRate = 44100;

    /// The system's usual device. False when there is none. The first device opened stays.
    bool OpenDevice();
    /// A device that plays nothing and mixes only when `Render` asks.
    bool OpenLoopback();
    /// The next frames of the loopback device, left and right interleaved.
    std::vector<float> Render(int frames);

    /// Null without a device, and when all its voices are in use.
    std::unique_ptr<Voice> CreateVoice(const AudioClip& clip);

private:
    friend class AudioListener;
    friend class AudioSource;

    std::shared_ptr<SoundDevice> device;
    float volume = 1;
    std::vector<Ref<AudioListener>> listeners;
};

}
