/*
 * Runs tweens and music fades on the simulated clock and compares what they show after a given
 * time. Tweens are built from JSON with a linear curve where a value halfway is checked, and they
 * start by themselves once frames run. Positions, colours and volumes are read from the objects
 * they drive, while states and finish counts come from the tweener. Tolerances allow for the few
 * frames by which a start or a turn can lie off the exact time.
 */
#include "game/ui/tweens/tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "game/ui/audio/music_controller.h"
#include "game/ui/audio/sound_manager.h"
#include "support/engine/runtime_test.h"

namespace Game {
namespace {

using TweenTest = Testing::RuntimeTest;
using MusicTest = Testing::RuntimeTest;

TEST_F(TweenTest, WaitsOutItsDelayOnScaledTimeAndStaysAtTheEnd) {
    const auto object = Build(R"({"Image": {}, "TweenColor": {"delay": 0.5, "curve": "linear"}})");
    const auto image = object->GetComponent<Engine::Image>();
    // Two seconds of stopped time would be enough to finish the tween if its delay or its run
    // counted unscaled time.
    SetTimeScale(0);
    Run(2s);
    SetTimeScale(1);
    Run(0.5s);
    EXPECT_EQ(image->GetColour(), Colour::White());
    Run(0.5s);
    // Half of a one-second run from white to black gives 0.5. The tolerance of 0.04 is a little
    // over two frames of 1/60.
    EXPECT_NEAR(image->GetColour().r, 0.5f, 0.04f);
    Run(2s);
    EXPECT_EQ(image->GetColour(), Colour::Black());
}

TEST_F(TweenTest, EachModeRunsItsCourse) {
    struct Case {
        std::string mode;
        float x;
        int finishes;
    };
    // After 3.3 runs of one second, Loop is early in its fourth pass. PingPongLoop has been there
    // and back once, which counts as one finish, and is on its second way back. A plain Loop
    // reports no finish for its passes.
    for (const Case& expected :
         {Case{"Once", 10, 1}, {"Loop", 2.5f, 0}, {"PingPongOnce", 0, 1}, {"PingPongLoop", 7.5f, 1}}) {
        const auto object = Build(R"({"TweenPosition": {"curve": "linear", "endPosition": [10, 0, 0], "playMode": ")" +
                                  expected.mode + R"("}})");
        int finishes = 0;
        object->GetComponent<Tweener>()->OnFinished.Add(object.Get(), [&] { ++finishes; });
        Run(3.3s);
        EXPECT_NEAR(object->GetTransform().Position().x, expected.x, 0.5f) << expected.mode;
        EXPECT_EQ(finishes, expected.finishes) << expected.mode;
        // The handler refers to a counter that lives for one pass of the loop, so a tween that is
        // still looping must go before the pass ends.
        Engine::DestroyNow(object);
    }
}

TEST_F(TweenTest, AReverseRunEndsOnceAtTheStart) {
    for (const std::string mode : {"Once", "Loop"}) {
        const auto object = Build(R"({"TweenRotate": {"endEulers": [0, 90, 0], "playMode": ")" + mode + R"("}})");
        const auto tween = object->GetComponent<Tweener>();
        Run(0.5s);
        int finishes = 0;
        tween->OnFinished.Add(object.Get(), [&] { ++finishes; });
        // The run turns round halfway, before any forward finish, so the single finish counted
        // belongs to the way back. Loop stops there too instead of starting over.
        tween->PlayReverse();
        Run(2s);
        EXPECT_EQ(tween->GetState(), Tweener::State::Off) << mode;
        EXPECT_EQ(tween->Factor(), 0) << mode;
        EXPECT_EQ(finishes, 1) << mode;
        Engine::DestroyNow(object);
    }
}

// Without a duration a run ends in its first moving frame, showing its end. A reverse run straight after a run has no
// delay left to wait, since the time is not reset.
TEST_F(TweenTest, AZeroDurationEndsAtOnceAndAReverseRightAfterARunSkipsItsDelay) {
    const auto instant = Build(R"({"TweenPosition": {"curve": "linear", "duration": 0, "endPosition": [10, 0, 0]}})");
    const auto tween = instant->GetComponent<Tweener>();
    RunFrames(2);
    EXPECT_EQ(instant->GetTransform().Position().x, 10);
    EXPECT_EQ(tween->GetState(), Tweener::State::Off);
    tween->PlayReverse();
    RunFrames(2);
    EXPECT_EQ(instant->GetTransform().Position().x, 0);
    EXPECT_EQ(tween->GetState(), Tweener::State::Off);

    const auto late = Build(R"({"TweenPosition": {"curve": "linear", "delay": 0.5, "endPosition": [10, 0, 0]}})")
                          ->GetComponent<Tweener>();
    // The delay of 0.5 and the run of one second end at 1.5, which leaves a margin of 0.1.
    Run(1.6s);
    ASSERT_EQ(late->GetState(), Tweener::State::Off);
    late->PlayReverse();
    RunFrames();
    EXPECT_EQ(late->GetState(), Tweener::State::Reverse);
    Run(0.5s);
    // Half a second of the way back leads from 10 to 5. Had the delay been waited out again, the
    // object would still be near 10.
    EXPECT_NEAR(late->GetTransform().Position().x, 5, 0.5f);
}

// A tween started on an object out of the scene colours a copy of its material as well: the material it was given
// is also the colour of every other object that has it.
TEST_F(TweenTest, AColourTweenNeverColoursAMaterialItShares) {
    const auto shared = Engine::CreateAsset<Engine::Material>(Engine::Shader::Lit, Colour::White());
    const auto other = Build(R"({"MeshRenderer": {}})")->GetComponent<Engine::MeshRenderer>();
    // Inactive from the start, so that Play reaches the tween before the object has been active in
    // the scene.
    const auto tinted = Build(R"({"active": false, "MeshRenderer": {}, "TweenColor": {"startColor": "#ff0000"}})");
    other->SetSharedMaterial(shared);
    tinted->GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(shared);

    tinted->GetComponent<TweenColor>()->Play();
    EXPECT_EQ(shared->MainColour(), Colour::White());
    // The renderer now shows the red start colour on a material of its own, while the shared one
    // has just been seen to be white.
    EXPECT_EQ(tinted->GetComponent<Engine::MeshRenderer>()->GetMaterial()->MainColour(), Colour(1, 0, 0, 1));
    tinted->SetActive(true);
    Run(0.5s);
    // The running tween must neither swap the other object's material nor change its colour.
    EXPECT_EQ(other->SharedMaterial(), shared);
    EXPECT_EQ(shared->MainColour(), Colour::White());
}

TEST_F(MusicTest, TheNewerOfTwoFadesHasTheLastWord) {
    const auto root = Build(R"({"MusicController": {"backgroundSource": "Station", "deploymentSource": "Crime"},
        "children": [{"name": "Station", "AudioSource": {}}, {"name": "Crime", "AudioSource": {}}]})");
    const auto music = root->GetComponent<MusicController>();
    // In the order of the children: 0 is the background source and 1 the deployment source.
    const auto sources = root->GetComponentsInChildren<Engine::AudioSource>();
    RunFrames();
    EXPECT_EQ(sources[1]->Volume(), 0);

    music->FadeBetweenSources(true);
    Run(0.5s);
    EXPECT_NEAR(sources[1]->Volume(), 0.5f, 0.04f);
    // Turns back while the first fade is half done. If that one kept running, it would go on
    // raising the second source, and the exact 1 and 0 below would not be reached.
    music->FadeBetweenSources(false);
    Run(1.1s);
    EXPECT_EQ(sources[0]->Volume(), 1);
    EXPECT_EQ(sources[1]->Volume(), 0);
}

TEST_F(MusicTest, ASecondSoundManagerRemovesItself) {
    const Ref<SoundManager> first = Spawn<SoundManager>();
    const Ref<SoundManager> second = Spawn<SoundManager>();
    RunFrames();
    // The reference turns false once its object is destroyed, which needs the frame above.
    EXPECT_FALSE(second);
    EXPECT_EQ(SoundManager::Instance(), first);
    EXPECT_TRUE(first->AudioSources().empty() && first->FreeAudioSources().empty() &&
                first->BusyAudioSources().empty());
    EXPECT_FLOAT_EQ(first->LowPitchRange(), 0.95f);
    EXPECT_FLOAT_EQ(first->HighPitchRange(), 1.05f);
    EXPECT_TRUE(first->MixerDictionary().empty());
}

}
}
