/*
 * Drives the audio manager frame by frame and checks muting, playback, pooled clips, music fades
 * and mixer control. A request to play gives a handle, which stays in the manager's list until the
 * sound ends or is cancelled; the clip comes at once from a cache or is loaded over some frames.
 * Volumes are read back from the mixers, where a muted category shows -80 and an audible one 0.
 * Most tests call Start first, because it boots the manager and has the mixers loaded.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "framework/content/assets/asset_cache.h"
#include "framework/content/assets/asset_manager.h"
#include "framework/content/audio/audio_manager.h"
#include "framework/core/hierarchy/component_locator.h"
#include "framework/core/hierarchy/hierarchy_helper.h"
#include "framework/core/scenes/scene_manager.h"
#include "support/framework/framework_test.h"

namespace Testing {
namespace {

using namespace Zelvoran;
using AudioManagement::MixerParameterControl;
using AudioManagement::ParameterTransition;
using Category = AudioManager::AudioCategory;
using testing::ElementsAre;
using testing::IsEmpty;

/// An audio manager that also loads the music's own mixer.
class StationAudio : public AudioManager {
public:
    // The tests look mixers up by these names; GetMixer throws for a name that is not loaded.
    std::vector<std::string> AudioMixerAssetNames() const override { return {"MasterMixer", "MusicMixer"}; }
};

// Has no behaviour of its own: it is the listener that events and notifications ask for when a
// callback is added.
struct Ear : Tracked, INotificationListener {};

class AudioManagerTest : public FrameworkTest {
public:
    // Only mounts the sounds. Booting waits for Start, so that a test can store preferences first
    // or boot in another way.
    AudioManagerTest() { Mount("tests/framework/content/sounds"); }

    void Start() {
        BootScene<SceneManager, AssetManager, StationAudio>();
        audio = GetManager<StationAudio>();
        // Subscribed after the boot, so heard holds only the mute changes that a test makes
        // itself, as text such as "Sfx muted".
        Bus().Listen<NotificationUpdateAudioMuteStatus>(
            NotificationManagement::Listener(&ear), [this](const NotificationUpdateAudioMuteStatus& status) {
                heard.push_back(std::string(EnumName(status.audioCategory)) + (status.mute ? " muted" : " heard"));
            });
    }
    float Value(const std::string& mixer, const std::string& parameter) const {
        // The result is dereferenced, so a test has to name a parameter that the mixer has.
        return *audio->GetMixer(mixer)->GetFloat(parameter);
    }
    /// Starts, with the clip "chime" loaded in a cache of its own.
    Shared<AssetManagement::AssetCache> StartWithChimeCached() {
        Start();
        const auto cache = AssetManagement::AssetCache::Create(*initialiser);
        AssetManagement::AssetNameGathering names;
        names.Add("chime");
        cache->LoadAssets(names, {});
        // Gives the load time to finish before the cache is handed back; playing from a cache
        // throws for a clip it does not hold.
        RunFrames(3);
        return cache;
    }
    void StartMusic() {
        std::vector<MusicAudioClipProperties> tracks;
        for (const std::string name : {"theme", "jingle"}) {
            MusicAudioClipProperties track(name);
            track.audioMixer = audio->GetMixer("MusicMixer");
            // Each track has a group and a volume parameter of its own, so that one can fade while
            // the other keeps its level.
            track.audioMixerGroup = audio->GetMixerGroup("MusicMixer", name == "theme" ? "Theme" : "Jingle");
            track.exposedVolumeParameter = name == "theme" ? "ThemeVolume" : "JingleVolume";
            tracks.push_back(track);
        }
        audio->InitialiseMusic(tracks);
    }

    Ref<StationAudio> audio;
    Ear ear;
    std::vector<std::string> heard;
};

REGISTER_TYPE(StationAudio);

TEST(ParameterTransitionTest, MovesAtItsSpeedAndCompletesOnReachingItsTarget) {
    // completedAt is the number of the update, counted from 1, that has to finish the transition;
    // 0 means that none does.
    struct Case {
        float start, target, speed;
        std::vector<float> values;
        int completedAt;
    };
    // Each update covers 0.5, so speed 40 moves by 20: -80 goes to -60, -40, -20 and 0, done at
    // the fourth. Speed 100 moves by 50: 0 goes to -50, and the next step stops at -80 instead of
    // passing it to -100. At speed 0 the value stays at -10 and does not finish, unless it already
    // equals the target, which finishes on the first update.
    for (const Case& test : {Case{-80, 0, 40, {-60, -40, -20, 0}, 4}, Case{0, -80, 100, {-50, -80}, 2},
                             Case{-10, 0, 0, {-10, -10, -10}, 0}, Case{-10, -10, 0, {-10}, 1}}) {
        int steps = 0;
        int completedAt = 0;
        ParameterTransition transition(test.start, test.target, test.speed, [&] { completedAt = steps; });
        std::vector<float> values;
        for (const float expected [[maybe_unused]] : test.values) {
            // Counted before the update, because the completion callback reads steps while Update
            // runs.
            ++steps;
            const UpdateState state = transition.Update(0.5f);
            values.push_back(transition.CurrentValue());
            // Finished has to be returned by the very update that reaches the target, not by the
            // one after it.
            EXPECT_EQ(state == UpdateState::Finished, steps == test.completedAt);
        }
        EXPECT_EQ(values, test.values) << test.start << " to " << test.target;
        EXPECT_EQ(completedAt, test.completedAt) << test.start << " to " << test.target;
    }
}

TEST_F(AudioManagerTest, AStoredMuteSilencesItsCategoryOnceTheMixersHaveLoaded) {
    // Stored before Start, so that the manager finds it when it starts. The test makes no mute
    // call, so the -80 below comes from this value alone.
    platform.preferences.Set("muteMusicKey", 1);
    Start();
    EXPECT_TRUE(audio->MusicMuted());
    EXPECT_FALSE(audio->SfxMuted());
    EXPECT_EQ(Value("MasterMixer", "MasterMusicVolume"), -80);
    EXPECT_EQ(Value("MasterMixer", "MasterSfxVolume"), 0);
}

TEST_F(AudioManagerTest, EachReasonSetsTheMixerByItsOwnCallAndTheCategoryStaysMutedWhileAnyReasonHoldsIt) {
    Start();
    EXPECT_TRUE(AudioManager::SetCategoryMuted(Category::Sfx, "PlayerPreferences", true));
    // The result tells whether this reason's own state changed. Repeating a call changes nothing,
    // so it returns false and sends no notification.
    EXPECT_FALSE(AudioManager::SetCategoryMuted(Category::Sfx, "PlayerPreferences", true));
    EXPECT_EQ(Value("MasterMixer", "MasterSfxVolume"), -80);
    EXPECT_TRUE(AudioManager::SetCategoryMuted(Category::Sfx, "advert", true));
    EXPECT_TRUE(AudioManager::SetCategoryMuted(Category::Sfx, "PlayerPreferences", false));
    EXPECT_TRUE(AudioManager::IsCategoryMuted(Category::Sfx));
    EXPECT_FALSE(AudioManager::IsCategoryMuted(Category::Sfx, "PlayerPreferences"));
    // The mixer follows the latest call: lifting one reason writes 0, although "advert" still
    // keeps the category marked as muted.
    EXPECT_EQ(Value("MasterMixer", "MasterSfxVolume"), 0);
    EXPECT_TRUE(AudioManager::SetCategoryMuted(Category::Sfx, "advert", false));
    EXPECT_FALSE(AudioManager::IsCategoryMuted(Category::Sfx));
    EXPECT_EQ(Value("MasterMixer", "MasterSfxVolume"), 0);
    // One entry for each call that returned true, in order; the repeated call has left none.
    EXPECT_THAT(heard, ElementsAre("Sfx muted", "Sfx muted", "Sfx heard", "Sfx heard"));
    EXPECT_THROW(AudioManager::IsCategoryMuted(static_cast<Category>(7)), ArgumentError);
}

TEST_F(AudioManagerTest, ThePlayersChoiceIsStored) {
    Start();
    // The choice goes to three places: the manager's own state, the stored preferences as 1 or 0,
    // and the master volume.
    audio->SetAllMuted(true);
    EXPECT_EQ(platform.preferences.GetInt("muteAllKey"), 1);
    EXPECT_TRUE(audio->AllMuted());
    EXPECT_EQ(Value("MasterMixer", "MasterVolume"), -80);
    audio->SetAllMuted(false);
    EXPECT_EQ(platform.preferences.GetInt("muteAllKey"), 0);
    EXPECT_EQ(Value("MasterMixer", "MasterVolume"), 0);
}

TEST_F(AudioManagerTest, ARequestedSoundPlaysToItsEndOnTheEffectsGroup) {
    Start();
    Bus().Trigger(NotificationPlayAudioClip(AudioClipProperties("chime", 0)));
    // A notification gives nothing back, so the handle is taken from the manager's list; the size
    // is asserted first because the next line indexes it.
    ASSERT_EQ(audio->Handles().size(), 1u);
    const Shared<IAudioHandle> handle = audio->Handles()[0];
    std::vector<std::string> events;
    handle->OnComplete().Add(&ear, Action<const Shared<IAudioHandle>&>([&](auto&) { events.push_back("complete"); }));
    // The clip is loaded and started within these frames. The completion callback is added before
    // them, so it cannot miss the end.
    RunFrames(2);
    ASSERT_TRUE(handle->IsPlaying());
    const auto& source = handle.Cast<AudioSourceHandle>()->Source();
    // The request named no group, so the manager chose this one.
    EXPECT_EQ(source->OutputGroup()->Name(), "MasterSfx");
    EXPECT_EQ(source->GetGameObject().Name(), "chime");
    // Outlasts the clip, which is not looped and so ends by itself.
    Run(0.5s);
    EXPECT_FALSE(handle->IsPlaying());
    EXPECT_THAT(events, ElementsAre("complete"));
    EXPECT_THAT(audio->Handles(), IsEmpty());
}

TEST_F(AudioManagerTest, ASoundFromAnAssetCacheStartsAtOnce) {
    const auto cache = StartWithChimeCached();
    ASSERT_TRUE(cache->Contains("chime"));

    AudioClipProperties chime("chime", 0);
    // No frame runs between this call and the check below, so the sound has to start inside the
    // call.
    const Shared<IAudioHandle> handle = audio->PlayAudioClip(*cache, chime);
    EXPECT_TRUE(handle->IsPlaying());
    // The chosen group is written into the caller's own properties: the call changes the object
    // passed to it.
    EXPECT_EQ(chime.audioMixerGroup->Name(), "MasterSfx");
    EXPECT_THAT(audio->Handles(), ElementsAre(handle));
    Run(0.5s);
    EXPECT_FALSE(handle->IsPlaying());
    EXPECT_THAT(audio->Handles(), IsEmpty());

    AudioClipProperties bell("bell", 0);
    // A clip that the cache lacks is refused and not loaded from the assets instead.
    EXPECT_THROW(audio->PlayAudioClip(*cache, bell), KeyNotFoundError);
}

/// Stands for a scene object and hands out one source that it made beforehand.
class SpeakerLocator : public Tracked, public Hierarchy::IComponentLocator {
public:
    explicit SpeakerLocator(Ref<GameObject> speaker) : speaker(std::move(speaker)) {}

    // Playback here depends on AcquireComponent alone; the other members give neutral answers or
    // do nothing.
    Vector3 Position() const override { return {}; }
    Quaternion Rotation() const override { return {}; }
    Vector3 Scale() const override { return {1, 1, 1}; }
    Maths::Normal Forward() const override { return Maths::Normal::forward; }
    void SetPosition(Vector3) override {}
    void SetRotation(Quaternion) override {}
    void SetScale(Vector3) override {}
    Ref<GameObject> InstantiateChild(const GameObject&) override { return nullptr; }
    Ref<GameObject> InstantiateChild(const GameObject&, Vector3, Quaternion) override { return nullptr; }
    Ref<Engine::Component> AcquireComponent(const std::type_info& type) override {
        // Counts requests for other component types too, so a count of 1 also shows that nothing
        // else was asked for.
        ++acquired;
        return type == typeid(Engine::AudioSource) ? Ref<Engine::Component>(source) : nullptr;
    }
    void LinkChild(Engine::Transform&) override {}

    // Has to be declared before source: members are initialised in the order of declaration, and
    // source's initialiser already uses this one.
    Ref<GameObject> speaker;
    Ref<Engine::AudioSource> source = speaker->AddComponent<Engine::AudioSource>();
    int acquired = 0;
};

TEST_F(AudioManagerTest, ALocatorHandsOutTheSourceThatPlays) {
    const auto cache = StartWithChimeCached();

    SpeakerLocator fromCache(Hierarchy::HierarchyHelper::CreateGameObject("speaker"));
    AudioClipProperties chime("chime", 0);
    const Shared<IAudioHandle> cached = audio->PlayAudioClip(*cache, chime, Ref(&fromCache));
    EXPECT_EQ(fromCache.acquired, 1);
    EXPECT_EQ(Ref(&*cached).As<AudioSourceHandle>()->Source(), fromCache.source);
    EXPECT_TRUE(cached->IsPlaying());
    EXPECT_EQ(chime.audioMixerGroup->Name(), "MasterSfx");

    SpeakerLocator fromAssets(Hierarchy::HierarchyHelper::CreateGameObject("speaker"));
    // Plays "chime" despite the variable's name. No cache is passed this time, so the clip has to
    // be loaded.
    AudioClipProperties bell("chime", 0);
    const Shared<IAudioHandle> loaded = audio->PlayAudioClip(bell, Ref(&fromAssets));
    // The source is asked for only once the clip has loaded; with the cache it was taken inside
    // the call.
    EXPECT_EQ(fromAssets.acquired, 0);
    RunFrames(3);
    EXPECT_EQ(fromAssets.acquired, 1);
    EXPECT_EQ(Ref(&*loaded).As<AudioSourceHandle>()->Source(), fromAssets.source);
    EXPECT_TRUE(loaded->IsPlaying());
    // The manager plays through the source it was handed and adds none of its own.
    EXPECT_EQ(fromAssets.speaker->GetComponents<Engine::AudioSource>().size(), 1u);
    EXPECT_THAT(audio->Handles(), ElementsAre(cached, loaded));
}

TEST_F(AudioManagerTest, AHandleCancelledWhileLoadingNeverPlays) {
    Start();
    // Looped, so that a sound that did start would still be playing after the frames below and
    // could not have ended by itself.
    AudioClipProperties looped("chime", 0, true);
    const Shared<IAudioHandle> handle = audio->PlayAudioClip(looped);
    int cancels = 0;
    handle->OnCancel().Add(&ear, Action<const Shared<IAudioHandle>&>([&](auto&) { ++cancels; }));
    EXPECT_TRUE(handle->Cancel());
    RunFrames(3);
    EXPECT_FALSE(handle->IsPlaying());
    // One cancel and no more: the frames in which the clip would have loaded must not report the
    // handle again.
    EXPECT_EQ(cancels, 1);
    EXPECT_THAT(audio->Handles(), IsEmpty());
}

TEST_F(AudioManagerTest, CancellingOrDestroyingTheCarrierEndsASound) {
    Start();
    // Runs once without and once with releaseClipOnCancel, which decides whether the source lets
    // go of its clip when cancelled.
    for (const bool release : {false, true}) {
        AudioClipProperties looped("chime", 0, true);
        looped.releaseClipOnCancel = release;
        const auto handle = audio->PlayAudioClip(looped).Cast<AudioSourceHandle>();
        RunFrames(2);
        ASSERT_TRUE(handle->IsPlaying());
        handle->Cancel();
        EXPECT_FALSE(handle->IsPlaying());
        EXPECT_EQ(static_cast<bool>(handle->Source()->Clip()), !release);
    }
    AudioClipProperties looped("chime", 0, true);
    const auto handle = audio->PlayAudioClip(looped).Cast<AudioSourceHandle>();
    RunFrames(2);
    int cancels = 0;
    handle->OnCancel().Add(&ear, Action<const Shared<IAudioHandle>&>([&](auto&) { ++cancels; }));
    // Takes the source away from under a playing handle. The loss is noticed within the next
    // frames and reported as a cancel.
    Engine::Destroy(Ref<Engine::Object>(&handle->Source()->GetGameObject()));
    RunFrames(2);
    EXPECT_EQ(cancels, 1);
    EXPECT_THAT(audio->Handles(), IsEmpty());
}

TEST_F(AudioManagerTest, ThePoolPlaysOnlyIdleSources) {
    Start();
    // The 2 is the size of the pool: two sounds can overlap, and a further one has no source left.
    audio->CacheClip(AudioClipProperties("chime", 0), 2);
    RunFrames(2);
    const Shared<AudioSourceHandle> first = audio->PlayCachedClip("chime");
    const Shared<AudioSourceHandle> second = audio->PlayCachedClip("chime");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // Pooled objects are numbered from 0, so the second one ends in 1.
    EXPECT_EQ(second->Source()->GetGameObject().Name(), "CachedAudio_chime_1");
    // Or the sound-effects mute would not reach them.
    EXPECT_EQ(second->Source()->OutputGroup(), audio->GetMixerGroup("MasterMixer", "MasterSfx"));
    // With both sources busy the result is empty; no playing sound is cut off to make room.
    EXPECT_FALSE(audio->PlayCachedClip("chime"));
    Run(0.5s);
    // Both sources are idle again by now, and the first of them is taken.
    EXPECT_EQ(audio->PlayCachedClip("chime"), first);
    // A clip that was not cached throws, unlike one whose sources are merely busy.
    EXPECT_THROW(audio->PlayCachedClip("bell"), KeyNotFoundError);
    // A pooled sound is playing at this point, so pooled sounds are kept out of the list of
    // handles.
    EXPECT_THAT(audio->Handles(), IsEmpty());
}

TEST_F(AudioManagerTest, MusicFadesInAndOthersFadeOutAndStop) {
    Start();
    // The tracks are set up only by StartMusic below. Until then these calls have nothing to work
    // on; afterwards an unknown name gives a KeyNotFoundError.
    EXPECT_THROW(audio->StopMusic("theme"), NullReferenceError);
    EXPECT_THROW(audio->PlayMusic("theme"), NullReferenceError);
    StartMusic();
    EXPECT_FALSE(audio->IsMusicPlaying("theme"));
    EXPECT_THROW(audio->IsMusicPlaying("radio"), KeyNotFoundError);
    // Starts at -40, set at once, and rises by 60 a second towards 0.
    audio->PlayMusic("theme", -40.0f, 60.0f);
    EXPECT_EQ(Value("MusicMixer", "ThemeVolume"), -40);
    audio->PlayMusic("jingle");
    RunFrames(10);
    // The fade is expected to move by 10 in ten frames, so by 1 a frame; the tolerance lets it be
    // one frame early or late.
    EXPECT_NEAR(Value("MusicMixer", "ThemeVolume"), -30, 1.01);
    EXPECT_TRUE(audio->IsMusicPlaying("theme"));
    Run(1s);
    EXPECT_EQ(Value("MusicMixer", "ThemeVolume"), 0);

    const std::vector<std::string> keep{"jingle"};
    // Fades out at 120 a second all tracks but those in the list. From 0 to -80 takes about 0.67
    // seconds: after 0.5 the theme is near -60 and still plays, after 0.8 it has arrived and
    // stopped.
    audio->StopAllMusic(120, &keep);
    Run(0.5s);
    EXPECT_TRUE(audio->IsMusicPlaying("theme"));
    Run(0.3s);
    EXPECT_EQ(Value("MusicMixer", "ThemeVolume"), -80);
    EXPECT_FALSE(audio->IsMusicPlaying("theme"));
    EXPECT_TRUE(audio->IsMusicPlaying("jingle"));
    EXPECT_EQ(Value("MusicMixer", "JingleVolume"), 0);
}

TEST_F(AudioManagerTest, MixerRequestsAreCheckedBeforeAnythingChanges) {
    Start();
    audio->SetMixerParameterFloat("MusicMixer", "ThemeVolume", -20);
    // A negative speed is refused. The frames that follow would show a fade that had been started
    // in spite of the exception.
    EXPECT_THROW(audio->SetMixerParameterFloat("MusicMixer", "ThemeVolume", 0, -1), InvalidOperationError);
    RunFrames(2);
    EXPECT_EQ(Value("MusicMixer", "ThemeVolume"), -20);
    // Each kind of unknown name has its own exception: a parameter, a group and a mixer.
    EXPECT_THROW(audio->SetMixerParameterFloat("MusicMixer", "Drums", 0), ArgumentError);
    EXPECT_THROW(audio->GetMixerGroup("MusicMixer", "Drums"), ArgumentOutOfRangeError);
    EXPECT_THROW(audio->GetMixer("Radio"), KeyNotFoundError);
}

TEST_F(AudioManagerTest, MixersAndSoundsWithoutAGroupWaitForTheMixersToLoad) {
    // Boots without Start and runs no frame, so the manager exists but its mixers have not loaded.
    Boot<AssetManager, StationAudio>();
    const Ref<StationAudio> early = GetManager<StationAudio>();
    EXPECT_THROW(early->SetAllMixersParameterFloat("MasterVolume", -80, 10), NullReferenceError);
    EXPECT_THROW(early->GetMixer("MasterMixer"), NullReferenceError);
    AudioClipProperties chime("chime", 0);
    // No group is given, and finding the usual one needs the mixer. The call fails before a handle
    // is listed.
    EXPECT_THROW(early->PlayAudioClip(chime), NullReferenceError);
    EXPECT_THAT(early->Handles(), IsEmpty());
}

TEST_F(AudioManagerTest, WhatAFadesCompletionSetsStands) {
    Start();
    // A plain write ends the fade at once, and its completion never runs.
    MixerParameterControl control(audio->GetMixer("MusicMixer"));
    bool completed = false;
    control.SetParameterValue("ThemeVolume", -80);
    control.TransitionParameterFloat("ThemeVolume", 0, 30, [&] { completed = true; });
    control.SetParameterValue("ThemeVolume", -50);
    RunFrames(1);
    // This control belongs to the test and not to the manager, so the test has to update it
    // itself.
    control.Update();
    EXPECT_EQ(control.GetParameterValue("ThemeVolume"), -50);
    EXPECT_FALSE(completed);

    // At this speed one frame is enough to reach the target. The callback then writes -20, which
    // would be lost if the control wrote the target 0 after calling it.
    control.TransitionParameterFloat("ThemeVolume", 0, 1e6, [&] { control.SetParameterValue("ThemeVolume", -20); });
    control.Update();
    EXPECT_EQ(control.GetParameterValue("ThemeVolume"), -20);

    // The callback starts a new fade on the parameter whose fade is just ending, and clearing away
    // the old one must not remove it. The first update ends at 0 and starts the second fade; the
    // second update brings it to -80.
    control.TransitionParameterFloat("ThemeVolume", 0, 1e6,
                                     [&] { control.TransitionParameterFloat("ThemeVolume", -80, 1e6); });
    control.Update();
    control.Update();
    EXPECT_EQ(control.GetParameterValue("ThemeVolume"), -80);
}

}
}
