/*
 * Loads WAV and Ogg files through libsndfile and holds them as clips of 16-bit samples. `FromFile`
 * decodes a file once to check and measure it, then stores only the encoded bytes. `Samples`
 * decodes those again on demand into a mutable cache, which `ReleaseSamples` empties. A clip made
 * from samples has no encoded bytes and keeps its samples for good.
 */
#include "engine/audio/audio_clip.h"

#include <sndfile.h>

#include <array>

#include "engine/audio/ogg_pages.h"
#include "engine/content/content.h"

REGISTER_TYPE(Engine::AudioClip);

namespace Engine {
namespace {

/// Lets libsndfile read from memory.
struct MemoryFile {
    static MemoryFile& Of(void* user) { return *static_cast<MemoryFile*>(user); }

    static sf_count_t Size(void* user) { return std::ssize(Of(user).bytes); }
    static sf_count_t Tell(void* user) { return Of(user).position; }
    static sf_count_t Seek(sf_count_t offset, int origin, void* user) {
        const sf_count_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? Tell(user) : Size(user);
        // The clamp keeps `position` within the bytes, which `copy` in `Read` needs, as it throws
        // for a start beyond the end.
        return Of(user).position = Clamp(base + offset, 0, Size(user));
    }
    static sf_count_t Read(void* to, sf_count_t count, void* user) {
        MemoryFile& file = Of(user);
        // Copies no more than what is left, so a read at the end gives 0.
        const auto read = static_cast<sf_count_t>(file.bytes.copy(static_cast<char*>(to), count, file.position));
        file.position += read;
        return read;
    }

    std::string bytes;
    sf_count_t position = 0;
};

struct Decoded {
    std::vector<int16_t> samples;
    /// Of all channels together.
    sf_count_t count = 0;
    int channels = 0;
    int sampleRate = 0;
};

/// Without `keeping`, reads the whole file to check it and count its samples, but keeps none of them.
Decoded Decode(std::string bytes, const std::string& fileName, bool keeping = true) {
    if (bytes.starts_with("OggS")) {
        try {
            CheckOggPages(bytes);
        } catch (const FormatError& error) {
            throw FormatError(fileName + " is no sound: " + error.what());
        }
    }
    // Declared before `file` and so destroyed after it: libsndfile holds this address until
    // `sf_close` has run.
    MemoryFile memory{std::move(bytes)};
    SF_VIRTUAL_IO access{MemoryFile::Size, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open_virtual(&access, SFM_READ, &info, &memory),
                                                           sf_close);
    if (!file) throw FormatError(fileName + " is no sound: " + sf_strerror(nullptr));

    // Read as reals, since Ogg overshoots full scale and the library's own conversion wraps round there.
    Decoded decoded{.channels = info.channels, .sampleRate = info.samplerate};
    // The frame count is the file's own claim. An implausible one reserves nothing, and the vector
    // then grows with the samples really read.
    const bool isLikely = info.frames > 0 && info.frames < (sf_count_t(1) << 28);
    if (keeping && isLikely) decoded.samples.reserve(info.frames * info.channels);
    std::array<float, 4096> block;
    // Counts single samples, not frames. The block of 4096 is a whole number of mono or stereo
    // frames, as libsndfile requires. A negative result is raised to 0 and ends the loop.
    while (const sf_count_t count = std::max<sf_count_t>(sf_read_float(file.get(), block.data(), block.size()), 0)) {
        decoded.count += count;
        if (!keeping) continue;
        // 0.5 becomes 16384, but 1.0 gives 32768, one more than `int16_t` can hold, so the value
        // is saturated.
        for (sf_count_t i = 0; i < count; ++i) decoded.samples.push_back(Saturate<int16_t>(block[i] * 32768));
    }
    decoded.samples.shrink_to_fit();
    return decoded;
}

void CheckShape(int64_t count, int channels, int sampleRate) {
    // The channels are tested before the remainder is taken, which would divide by zero for 0
    // channels. Five samples in two channels are refused, as the last frame is incomplete.
    if (channels < 1 || channels > 2 || sampleRate <= 0 || count % channels != 0) {
        throw ArgumentError("A sound needs whole frames of one or two channels, and a sample rate");
    }
}

Shared<Asset> ImportSound(const std::string& fileName, std::string bytes) {
    return AudioClip::FromFile(std::move(bytes), fileName);
}

REGISTER_IMPORTER(".wav", ImportSound);
REGISTER_IMPORTER(".ogg", ImportSound);

}

AudioClip::AudioClip(std::vector<int16_t> samples, int channels, int sampleRate)
    : samples(std::move(samples)), channels(channels), sampleRate(sampleRate) {
    // The parameter hides the member and has been moved from, hence `this->samples`. The check
    // must precede the division by `channels`.
    CheckShape(static_cast<int64_t>(this->samples.size()), channels, sampleRate);
    frames = this->samples.size() / channels;
}

Shared<AudioClip> AudioClip::FromFile(std::string bytes, const std::string& name) {
    // Read through once here, so that a damaged file is named where it is loaded.
    const Decoded decoded = Decode(bytes, name, false);
    CheckShape(decoded.count, decoded.channels, decoded.sampleRate);
    const auto clip = MakeShared<AudioClip>();
    clip->channels = decoded.channels;
    clip->sampleRate = decoded.sampleRate;
    clip->frames = static_cast<size_t>(decoded.count / decoded.channels);
    clip->encoded = std::move(bytes);
    clip->fileName = name;
    clip->ReleaseSamples();
    return clip;
}

const std::vector<int16_t>& AudioClip::Samples() const {
    // Testing `frames` keeps a valid file without sound from being decoded again at each call. The
    // reference that is returned loses its contents at the next `ReleaseSamples`.
    if (samples.empty() && !encoded.empty() && frames > 0) samples = Decode(encoded, fileName).samples;
    return samples;
}

void AudioClip::ReleaseSamples() const {
    // Assigning a new vector gives the memory back, where `clear` would keep the capacity.
    if (!encoded.empty()) samples = std::vector<int16_t>();
}

}
