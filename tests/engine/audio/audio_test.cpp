/*
 * Plays a generated tone and checks its timing, its loudness and how sound files are loaded or
 * refused. Loudness is measured by opening a loopback output and rendering samples from it; the
 * test of timing opens no output, so there the end of a sound comes from the clock alone. The
 * source plays into the Effects group, whose parent is Master, so both group volumes act on it.
 */
#include <fstream>
#include <sstream>

#include "base/build_facts.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "support/engine/runtime_test.h"

namespace Testing {
namespace {

using namespace Engine;

/// Half a second of a mono tone.
std::string ToneAsWav() {
    // Samples in a second, and also the size of the data in bytes, since half a second of 2 byte
    // samples comes to the same number.
    constexpr uint32_t rate = 8000;
    std::string bytes;
    const auto put = [&](uint32_t value, int size) {
        // WAV numbers are stored lowest byte first. A negative sample arrives as a large unsigned
        // value, whose low two bytes are its 16 bit form.
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    };
    bytes += "RIFF";
    // The size counts what follows this field: 4 bytes of \"WAVE\", 24 of the format chunk, 8 of
    // the data header and then the samples.
    put(36 + rate, 4);
    bytes += "WAVEfmt ";
    // In order: size of the format chunk, PCM, one channel, samples a second, bytes a second,
    // bytes in a sample frame, bits in a sample.
    for (const auto& [value, size] : {std::pair{16u, 4}, {1, 2}, {1, 2}, {rate, 4}, {2 * rate, 4}, {2, 2}, {16, 2}}) {
        put(value, size);
    }
    bytes += "data";
    put(rate, 4);
    for (uint32_t i = 0; i < rate / 2; ++i) put(RoundToInt(12000 * std::sin(i * 2 * pi / 20)), 2);
    return bytes;
}

class AudioTest : public RuntimeTest {
public:
    AudioTest() {
        AddFile("tone.wav", ToneAsWav());
        AddFile("mixer.json", R"({"type": "AudioMixer", "groups": {
            "Master": {"parameter": "MasterVolume"}, "Effects": {"parent": "Master", "parameter": "EffectsVolume"}}})");
        source = Build(R"({"AudioSource": {"clip": "tone", "playOnWake": false, "outputGroup": "mixer#Effects"}})")
                     ->GetComponent<AudioSource>();
    }

    /// The peaks on the left and right, once changes have taken effect.
    Vector2 Listen() {
        RunFrames();
        // Rendered and thrown away, so that the old volume and the change to the new one are not
        // in the samples measured next.
        Slot<AudioOutput>().Render(4096);
        const std::vector<float> samples = Slot<AudioOutput>().Render(1024);
        Vector2 peaks;
        // Left and right samples alternate, so even indices go to x and odd ones to y.
        for (int i = 0; i < std::ssize(samples); ++i) peaks[i % 2] = std::max(peaks[i % 2], std::abs(samples[i]));
        return peaks;
    }

    Ref<AudioSource> source;
};

TEST_F(AudioTest, EndsOnTimeWithoutADeviceWhateverTheTimeScale) {
    SetTimeScale(0);
    source->SetPitch(2);
    // Pitch 2 halves the tone to 0.25 seconds but leaves the delay as it is, so the end comes at
    // 1.25, between the two checks.
    source->PlayDelayed(1);
    EXPECT_TRUE(source->IsPlaying());
    Run(1.2s);
    EXPECT_TRUE(source->IsPlaying());
    Run(0.1s);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->Play();
    Run(3s);
    EXPECT_TRUE(source->IsPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, VolumesMultiplyAndEachCanMute) {
    ASSERT_TRUE(Slot<AudioOutput>().OpenLoopback());
    const auto mixer = Slot<Content>().Load<AudioMixer>("mixer");
    source->SetLoop(true);
    // Held to 1: the last case below sets 1 and expects the same loudness.
    source->SetVolume(7);
    source->Play();
    const float full = Listen().x;
    EXPECT_GT(full, 0.1f);

    // Group volumes are in decibels and add up along the parents: -6 and -14 make -20, a factor of
    // 0.1. At -80 a group is mute. The last row puts each volume back to full, which the check
    // after the pause relies on.
    const struct {
        float source, listener, master, effects, expected;
    } cases[] = {{0.5f, 1, 0, 0, 0.5f}, {0.5f, 0.5f, 0, 0, 0.25f}, {1, 0, 0, 0, 0},
                 {1, 1, -6, -14, 0.1f}, {1, 1, -80, 0, 0},         {1, 1, 0, 0, 1}};
    for (const auto& volumes : cases) {
        source->SetVolume(volumes.source);
        AudioListener::SetVolume(volumes.listener);
        mixer->SetFloat("MasterVolume", volumes.master);
        mixer->SetFloat("EffectsVolume", volumes.effects);
        EXPECT_NEAR(Listen().x / full, volumes.expected, 0.01f);
    }

    runtime->SetPaused(true);
    EXPECT_LT(Listen().x, 0.001f);
    runtime->SetPaused(false);
    EXPECT_NEAR(Listen().x, full, 0.01f);
    source->Stop();
    EXPECT_LT(Listen().x, 0.001f);
}

TEST_F(AudioTest, ASpatialSoundComesFromItsSideAndFades) {
    ASSERT_TRUE(Slot<AudioOutput>().OpenLoopback());
    Spawn<AudioListener>();
    source->SetSpatialBlend(1);
    source->GetTransform().SetPosition({10, 0, 0});
    source->Play();
    const Vector2 near = Listen();
    EXPECT_GT(near.y, 2 * near.x);
    source->GetTransform().SetPosition({40, 0, 0});
    // Four times the distance gives a quarter of the loudness. The tone does not loop, so both
    // measurements have to fit into its half second.
    EXPECT_NEAR(Listen().y / near.y, 0.25f, 0.01f);
}

TEST_F(AudioTest, ASoundFromAFileIsDecodedForTheDeviceAndLetGoOnceItHasIt) {
    const Shared<AudioClip> tone = Slot<Content>().Load<AudioClip>("tone");
    EXPECT_EQ(tone->Length(), 0.5f);
    EXPECT_FALSE(tone->HasSamplesInMemory());

    ASSERT_TRUE(Slot<AudioOutput>().OpenLoopback());
    source->Play();
    EXPECT_GT(Listen().x, 0.1f);
    EXPECT_FALSE(tone->HasSamplesInMemory()) << "the device holds its own copy";
    EXPECT_EQ(tone->Samples().size(), 4000u);
    // Sample 5 is a quarter of the 20 sample period, the crest of the wave at 12000.
    EXPECT_EQ(tone->Samples()[5], RoundToInt(12000 * std::sin(5 * 2 * pi / 20)));
}

TEST_F(AudioTest, AMixerAnswersOnlyForWhatItExposes) {
    const auto mixer = Slot<Content>().Load<AudioMixer>("mixer");
    EXPECT_TRUE(mixer->SetFloat("EffectsVolume", -3));
    EXPECT_EQ(mixer->GetFloat("EffectsVolume"), -3);
    // Effects is the name of a group, not of a parameter, so it cannot be set.
    EXPECT_FALSE(mixer->SetFloat("Effects", 0));
    EXPECT_FALSE(mixer->GetFloat(""));
    EXPECT_EQ(mixer->FindGroup("Effects"), source->OutputGroup());
    EXPECT_FALSE(mixer->FindGroup("Music"));
}

TEST_F(AudioTest, AnOggThatIsCutShortOrDamagedAnywhereIsRefusedBeforeItIsDecoded) {
    std::ifstream file(std::string(BuildFacts::SourceFolder()) + "/content/sounds/click.ogg", std::ios::binary);
    const std::string whole = (std::stringstream() << file.rdbuf()).str();
    // Keeps the cuts and flips below inside the file, and stops here if it could not be read.
    ASSERT_GT(whole.size(), 4000u);
    const auto flipped = [&](size_t at) {
        std::string bytes = whole;
        // An Ogg page carries a checksum, so a single changed bit is enough to show.
        bytes[at] ^= 0x10;
        return bytes;
    };
    const std::string cutShort = "it is cut short";
    const std::string damaged = "a page of it is damaged";
    const std::pair<std::string, std::string> cases[] = {
        {whole.substr(0, 20), cutShort},
        {whole.substr(0, 58), cutShort},
        {whole.substr(0, 500), cutShort},
        {whole.substr(0, 3000), cutShort},
        {whole.substr(0, whole.size() - 1), cutShort},
        {flipped(100), damaged},
        {flipped(whole.size() - 100), damaged},
        {whole + "OggS", "it goes on after its last page"},
    };
    for (size_t index = 0; index < std::size(cases); ++index) {
        const auto& [bytes, reason] = cases[index];
        // Each case has a name of its own, so that no load can be answered with the result of an
        // earlier one.
        const std::string name = "click" + std::to_string(index);
        AddFile(name + ".ogg", bytes);
        EXPECT_THAT([&] { Slot<Content>().Load<AudioClip>(name); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(name + ".ogg is no sound: " + reason)))
            << reason << " at " << bytes.size();
    }
    // The undamaged bytes must load, or the refusals above would prove nothing.
    AddFile("click.ogg", whole);
    EXPECT_GT(Slot<Content>().Load<AudioClip>("click")->Length(), 0);
}

TEST_F(AudioTest, DamagedFilesAreContentFaults) {
    AddFile("noise.ogg", "OggS, but no more");
    // Each group is the parent of the other, so a walk up to the root would not end; loading has
    // to notice it.
    AddFile("circle.json", R"({"type": "AudioMixer", "groups": {"A": {"parent": "B"}, "B": {"parent": "A"}}})");
    EXPECT_THROW(Slot<Content>().Load<AudioClip>("noise"), ContentError);
    EXPECT_THROW(Slot<Content>().Load<AudioMixer>("circle"), ContentError);
}

}
}
