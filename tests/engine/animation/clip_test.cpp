/*
 * Checks how keyed tracks are evaluated, how a ClipPlayer writes them to objects and components
 * and sends their events, and how tweens run. The track cases need no scene; the others build the
 * figure from JSON and read the result from the arm and the puppet.
 */
#include "engine/animation/animation_test.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"

namespace Testing {
namespace {

using ClipTest = AnimationTest;

TEST(TrackTest, Interpolates) {
    // Plain keys are eased: a quarter of the way from 0 to 8 gives 8 * (3 * 0.25² - 2 * 0.25³) =
    // 1.25. Keys on an even slope stay on a straight line, equal neighbours are not overshot, and
    // a time outside the keys takes the nearest one. Booleans hold their value until the next key,
    // so 0.9 still reads true.
    const struct {
        const char* keys;
        float time;
        float expected;
    } cases[] = {
        {"[[0, 0], [1, 8]]", 0.25f, 1.25f},
        {"[[1, 2], [2, 8]]", 0, 2},
        {"[[1, 2], [2, 8]]", 3, 8},
        {"[[0, 0], [1, 8], [2, 8], [3, 0]]", 1.5f, 8},
        {"[[0, 0], [1, 1], [2, 2], [3, 3]]", 1.25f, 1.25f},
        {R"(["linear", [0, 0], [1, 8]])", 0.25f, 2},
        {R"(["linear", [0, 0], "step", [1, 8], [2, 0]])", 1.9f, 8},
        {"[[0, true], [1, false]]", 0.9f, 1},
        {"[5, 6, 7]", 9, 5},
    };
    for (const auto& [keys, time, expected] : cases) {
        EXPECT_FLOAT_EQ(Track::FromJson(Json::Parse(keys)).Evaluate(time).x, expected) << keys;
    }
}

TEST_F(ClipTest, SamplesEveryKindOfPropertyWhileStopped) {
    const auto player = BuildFigure<ClipPlayer>(R"({"autoPlay": false, "clip": {"name": "wave", "tracks": {
        "Arm:offset.y": [[0, 0], [2, 4]], "Body/Arm:rotation": [[0, [0, 0, 0]], [2, [0, 180, 0]]],
        "scale": [[0, 1], [2, 3]], "Body:active": [[0, true], [0.5, false]], "Tail:scale": 2,
        "Puppet.tint.a": [[0, 1], [2, 0]], "Puppet.count": [[0, 0], [2, 10]],
        "Puppet.caption": [[0, "one"], [0.5, "two"]]}}})");
    // The offset track adds to this position: halfway it gives y = 1 + 2 and leaves x at 7.
    arm->SetLocalPosition({7, 1, 0});
    ClipState& state = player->State("wave");
    state.enabled = true;
    state.weight = 1;
    // Halfway is 1 second into the clip, past the keys at 0.5, so Body is inactive and the caption
    // is \"two\". Tail names no object in the figure, which is allowed, unlike an unknown
    // property.
    state.normalisedTime = 0.5;
    player->Sample();

    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(IsNear(arm->LocalPosition(), {7, 3, 0}));
    EXPECT_TRUE(IsNear(arm->Forward(), {1, 0, 0}));
    EXPECT_TRUE(IsNear(figure->GetTransform().LocalScale(), {2, 2, 2}));
    EXPECT_FALSE(arm->GetGameObject().ActiveInScene());
    EXPECT_EQ(puppet->tint, Colour(1, 1, 1, 0.5f));
    EXPECT_EQ(puppet->count, 5);
    EXPECT_EQ(puppet->caption, "two");

    const int notices = puppet->timesAnimated;
    player->Sample();
    EXPECT_GT(notices, 0);
    EXPECT_EQ(puppet->timesAnimated, notices) << "an unchanged value must not make the UI rebuild";
}

TEST_F(ClipTest, AOneShotEndsOnItsLastPoseAndPlaysAgain) {
    const auto player = BuildFigure<ClipPlayer>(R"({"clip": {"tracks": {"Arm:position.x": [[0, 0], [0.5, 3]]},
        "events": [[0.5, "Note", "z"], [0, "Note", "a"]]}})");
    SetTimeScale(0);
    Run(1s);
    EXPECT_TRUE(player->IsPlaying());
    // The event at time 0 is sent although time stands still, and before z, which is listed first.
    EXPECT_EQ(puppet->notes, "a");

    SetTimeScale(1);
    Run(1s);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(arm->LocalPosition().x, 3);
    EXPECT_TRUE(player->Play());
    Run(1s);
    EXPECT_EQ(puppet->notes, "azaz");
    EXPECT_FALSE(player->Play("missing"));
}

TEST_F(ClipTest, ALongFrameSendsTheEventsOfEveryLoop) {
    BuildFigure<ClipPlayer>(
        R"({"clip": {"length": 0.1, "loop": true, "events": [[0, "Note", "a"], [0.06, "Note", "b"]]}})");
    // Added after the player was built, so events must reach components that were not there at the
    // start.
    const Ref<Puppet> latecomer = figure->AddComponent<Puppet>();
    // Loops start at 0, 0.1 and 0.2, and b follows at 0.06 and 0.16; the third b, at 0.26, is not
    // reached.
    frameTime = 0.25s;
    RunFrames();
    EXPECT_EQ(puppet->notes, "ababa");
    EXPECT_EQ(latecomer->notes, "ababa");
}

TEST_F(ClipTest, MistakesAreContentFaults) {
    for (const std::string clip : {R"({"tracks": {"Arm:rotatoin": 1}})", R"({"tracks": {"Puppet.nothing": 1}})",
                                   R"({"tracks": {"position.w": 1}})", R"({"tracks": {"scale": [[1, 0], [0, 1]]}})",
                                   R"({"tracks": {"scale": "big"}})", R"({"length": 1, "events": [[2, "Hide"]]})"}) {
        EXPECT_THROW(BuildFigure<ClipPlayer>("{\"clip\": " + clip + "}"), ContentError) << clip;
    }
}

TEST_F(ClipTest, TweensChainAndEndWithTheirTarget) {
    const Ref<GameObject> cell = GameObject::Create();
    Transform& transform = cell->GetTransform();
    std::vector<float> stops;
    TweenLocalX(transform, 10, 0.15f, [&] {
        stops.push_back(transform.LocalPosition().x);
        // Started from within the callback of the first tween. It takes no time, and snap rounds
        // -3.4 to -3.
        TweenLocalX(transform, -3.4f, 0, [&] { stops.push_back(transform.LocalPosition().x); }, {.snap = true});
    });
    Run(0.1s);
    EXPECT_TRUE(stops.empty());
    Run(0.2s);
    // Its target is destroyed before it ends, so its callback must not run and no 0 joins the
    // stops.
    TweenLocalX(transform, 0, 0.15f, [&] { stops.push_back(0); });
    Destroy(cell);
    Run(1s);
    EXPECT_THAT(stops, ::testing::ElementsAre(10, -3));
}

}
}
