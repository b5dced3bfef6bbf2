/*
 * Plays clips through OpenAL, on a real device or on a loopback one that mixes on request.
 * `AudioOutput` opens one `SoundDevice`, which uploads each clip to a buffer once and shares it
 * among voices. `CreateVoice` attaches such a buffer to a new source, and the `Voice` owns that
 * source. Voices share ownership of the device, so its context outlives their sources.
 */
#include "engine/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <unordered_map>

#include "base/worker.h"
#include "engine/audio/audio_clip.h"

namespace Engine {

/// An open OpenAL device with its context and the clips that it has been given. Voices keep it open.
class SoundDevice {
public:
    static constexpr std::chrono::milliseconds teardownLimit{2000};

    /// Takes over `device`, which may be null. Null when it cannot be used.
    static std::shared_ptr<SoundDevice> Open(ALCdevice* device, const ALCint* attributes, bool isLoopback) {
        if (!device) return nullptr;
        ALCcontext* context = alcCreateContext(device, attributes);
        if (context) return std::make_shared<SoundDevice>(device, context, isLoopback);
        // The device was handed over, so it has to be closed here when no context can be made for
        // it.
        alcCloseDevice(device);
        return nullptr;
    }

    SoundDevice(ALCdevice* device, ALCcontext* context, bool isLoopback)
        : device(device), context(context), isLoopback(isLoopback) {
        // OpenAL calls act on the current context, so this comes before all others. The distance
        // model is switched off because `AudioSource` works out the fading itself.
        alcMakeContextCurrent(context);
        alDistanceModel(AL_NONE);
    }
    SoundDevice(const SoundDevice&) = delete;
    ~SoundDevice() {
        // Needs the context to be current still. No source uses the buffers by now, as each voice
        // holds the device until its source is deleted.
        for (const auto& [id, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
        alcMakeContextCurrent(nullptr);
        // After a jump of the clock, OpenAL's mixer can spend hours catching up before the context lets go of it.
        RunWithin(teardownLimit, [context = context, device = device] {
            alcDestroyContext(context);
            alcCloseDevice(device);
        });
    }

    ALuint BufferFor(const AudioClip& clip) {
        if (const auto found = buffers.find(clip.InstanceId()); found != buffers.end()) return found->second.name;
        // Buffers of freed clips are cleared out only when a new clip is about to be uploaded; a
        // known clip costs just the lookup above.
        std::erase_if(buffers, [](const auto& entry) {
            const bool isFreed = !entry.second.clip.HasObject();
            if (isFreed) alDeleteBuffers(1, &entry.second.name);
            return isFreed;
        });

        ALuint name = 0;
        alGenBuffers(1, &name);
        const std::vector<int16_t>& samples = clip.Samples();
        alBufferData(name, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip.SampleRate());
        // `alBufferData` has copied the samples, so the clip may drop them. `samples` refers to
        // the clip's own vector and must not be read after this.
        clip.ReleaseSamples();
        buffers.emplace(clip.InstanceId(), Buffer{&clip, name});
        return name;
    }

    void Render(std::vector<float>& stereo) {
        // OpenAL counts in frames: 200 floats are 100 stereo frames. On an ordinary device the
        // vector is left as it was, which is zeros from `AudioOutput::Render`.
        if (isLoopback) alcRenderSamplesSOFT(device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
    }

private:
    struct Buffer {
        Ref<const AudioClip> clip;
        ALuint name;
    };

    ALCdevice* device;
    ALCcontext* context;
    bool isLoopback;
    std::unordered_map<int64_t, Buffer> buffers;
};

// The member `device` is released only after this body, so the context still exists here even for
// its last owner.
Voice::~Voice() { alDeleteSources(1, &source); }

void Voice::Adjust(float gain, float pitch, float pan, bool loop) {
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, pitch);
    alSourcei(source, AL_LOOPING, loop);
    // On a half circle in front of OpenAL's listener, which never moves.
    alSource3f(source, AL_POSITION, pan, 0, -std::sqrt(std::max(1 - pan * pan, 0.0f)));
}

void Voice::SetPaused(bool paused) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (paused) {
        alSourcePause(source);
    } else if (state == AL_INITIAL || state == AL_PAUSED) {
        alSourcePlay(source);
    }
}

bool AudioOutput::OpenDevice() {
    if (!device) device = SoundDevice::Open(alcOpenDevice(nullptr), nullptr, false);
    return device != nullptr;
}

bool AudioOutput::OpenLoopback() {
    // Pairs of a name and a value, ended by 0. The format has to match the stereo floats that
    // `Render` passes.
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                             ALC_STEREO_SOFT,
                             ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,
                             ALC_FREQUENCY,
                             loopbackRate,
                             0};
    if (!device) device = SoundDevice::Open(alcLoopbackOpenDeviceSOFT(nullptr), format, true);
    return device != nullptr;
}

std::vector<float> AudioOutput::Render(int frames) {
    std::vector<float> stereo(2 * static_cast<size_t>(frames));
    if (device) device->Render(stereo);
    return stereo;
}

std::unique_ptr<Voice> AudioOutput::CreateVoice(const AudioClip& clip) {
    if (!device) return nullptr;
    const ALuint buffer = device->BufferFor(clip);
    ALuint source = 0;
    alGenSources(1, &source);
    // The name stays 0 when OpenAL has no more sources to give.
    if (!source) return nullptr;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    return std::make_unique<Voice>(device, source);
}

}
