/*
 * Drives an Animator with controllers written as JSON and judges it by its state, the height of
 * the puppet's arm and the letters the puppet notes. The fixture adds the controller files before
 * it builds the figure that names them. Tests that call Advance choose the exact step, while those
 * that call Run go through the runtime's frames.
 */
#include "engine/animation/animation_test.h"
#include "engine/render/camera.h"

namespace Testing {
namespace {

// Marks the entry into a state, so that the notes show it came before the events of that state's
// clip.
class NoteEntry : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override { animator.GetComponent<Puppet>()->Note("<"); }
};
REGISTER_TYPE(NoteEntry);

class AnimatorTest : public AnimationTest {
public:
    AnimatorTest() {
        // Walk gives no clip length, and Idle and Down have no clip; the sums below count each of
        // them as 1 second long.
        AddFile("person.json", R"({"type": "AnimatorController",
            "parameters": {"Speed": "float", "pace": 1.0, "wave": "trigger", "down": "bool", "mood": 3},
            "any": ["Down if down"],
            "states": {
                "Idle": {"transitions": ["Walk if Speed > 0.1 and mood != 0 fade 0.5", "Wave if wave"]},
                "Walk": {"clip": {"loop": true, "tracks": {"Arm:position.y": 3}}, "speedParameter": "pace",
                         "transitions": ["Idle if Speed <= 0.1"]},
                "Wave": {"clip": {"length": 0.5, "events": [[0.2, "Note", "a"], [0.5, "Note", "b"]]},
                         "behaviours": [{"type": "NoteEntry"}], "transitions": ["Bow"]},
                "Bow": {"clip": {"length": 0.25, "events": [[0, "Note", "c"], [0.25, "Note", "d"]]},
                        "transitions": ["Idle"]},
                "Down": {"transitions": ["Idle if !down after 1"]}}})");
        AddFile("tall.json", R"({"type": "OverrideController", "base": "person",
            "clips": {"Walk": {"length": 2, "loop": true, "tracks": {"Arm:position.y": 9}}}})");
        animator = BuildFigure<Animator>(R"({"controller": "person"})");
    }

    Ref<Animator> animator;
};

TEST_F(AnimatorTest, ParametersAreOrderedAndUnknownOnesIgnored) {
    EXPECT_EQ(animator->Parameters().at(2).name, "wave");
    EXPECT_EQ(animator->GetInteger("mood"), 3);
    // As a double, 0.1f is slightly more than 0.1, so Idle holds at the threshold only if both
    // sides are compared as floats.
    animator->SetFloat(Animator::IdOf("Speed"), 0.1f);
    animator->SetTrigger("");
    animator->SetBool("missing", true);
    RunFrames();
    EXPECT_EQ(animator->GetFloat("Speed"), 0.1f);
    EXPECT_FALSE(animator->GetBool("missing"));
    EXPECT_EQ(animator->StateName(), "Idle");
}

TEST_F(AnimatorTest, FadesInAndReturnsToRest) {
    animator->SetFloat("Speed", 1);
    animator->SetFloat("pace", 2);
    // Half of the 0.5 second fade is done: 1 + (3 - 1) * 0.5 = 2.
    animator->Advance(0.25f);
    EXPECT_TRUE(animator->IsFading());
    EXPECT_FLOAT_EQ(arm->LocalPosition().y, 2);
    // Walk has now run for 1.25 seconds at a pace of 2, which makes 2.5 loops.
    animator->Advance(1);
    EXPECT_FLOAT_EQ(arm->LocalPosition().y, 3);
    EXPECT_FLOAT_EQ(animator->NormalisedTime(), 2.5f);

    animator->SetFloat("Speed", 0);
    // The way back has no fade, so even a step of no length changes the state and drops the arm to
    // its rest.
    animator->Advance(0);
    EXPECT_EQ(animator->NormalisedTime(), 0);
    EXPECT_FLOAT_EQ(arm->LocalPosition().y, 1);
}

TEST_F(AnimatorTest, ATriggerWaitsUntilItIsConsumed) {
    animator->Play("Walk");
    animator->SetFloat("Speed", 1);
    // Walk has no transition that asks for wave, so the trigger stays set until Speed falls and
    // Idle takes it.
    animator->SetTrigger("wave");
    Run(1s);
    EXPECT_TRUE(animator->GetBool("wave"));
    animator->SetFloat("Speed", 0);
    Run(3s);
    EXPECT_FALSE(animator->GetBool("wave"));
    EXPECT_EQ(puppet->notes, "<abcd");
}

TEST_F(AnimatorTest, OneLongStepPassesThroughEveryStateAndEvent) {
    animator->SetTrigger("wave");
    // The second is spent as 0.5 in Wave, 0.25 in Bow and 0.25 in Idle. An event at the very end
    // of a clip, such as b, still comes before the next state's c.
    animator->Advance(1);
    EXPECT_EQ(puppet->notes, "<abcd");
    EXPECT_EQ(animator->StateName(), "Idle");
    EXPECT_FLOAT_EQ(animator->NormalisedTime(), 0.25f);
}

TEST_F(AnimatorTest, AnyStateDoesNotRestartItselfAndTimeFollowsTheScale) {
    animator->SetBool("down", true);
    // If Down could be entered again while down is true, its time would stay near 0 instead of
    // reaching 0.5.
    Run(0.5s);
    animator->SetBool("down", false);
    SetTimeScale(0);
    Run(2s);
    EXPECT_EQ(animator->StateName(), "Down");
    EXPECT_NEAR(animator->NormalisedTime(), 0.5f, 0.02f);
    SetTimeScale(1);
    animator->SetSpeed(2);
    // Speed 2 turns 0.3 seconds into 0.6, and 0.5 + 0.6 passes the 1 that the transition waits
    // for.
    Run(0.3s);
    EXPECT_EQ(animator->StateName(), "Idle");
}

TEST_F(AnimatorTest, DeactivationResetsUnlessStateIsKept) {
    for (const bool keeps : {false, true}) {
        animator->SetKeepsStateWhileDisabled(keeps);
        animator->SetFloat("Speed", 1);
        Run(1s);
        figure->SetActive(false);
        RunFrames();
        figure->SetActive(true);
        RunFrames();
        // Idle lasts over the frames since activation only if the reset has cleared Speed too.
        EXPECT_EQ(animator->StateName(), keeps ? "Walk" : "Idle");
        EXPECT_FLOAT_EQ(arm->LocalPosition().y, keeps ? 3 : 1);
    }
}

TEST_F(AnimatorTest, AnOverrideSwapsClipsAndKeepsTheState) {
    animator->SetFloat("Speed", 1);
    animator->Advance(1.5f);
    const auto tall = Slot<Content>().Load<OverrideController>("tall");
    animator->SetController(tall);
    // Setting the same controller again changes nothing. The normalised time of 1.5 is carried
    // over, and one second of the 2 second clip adds 0.5.
    animator->SetController(tall);
    animator->Advance(1);
    EXPECT_FLOAT_EQ(animator->NormalisedTime(), 2);
    EXPECT_FLOAT_EQ(arm->LocalPosition().y, 9);

    std::vector<float> lengths;
    for (const Shared<AnimationClip>& clip : tall->Clips()) lengths.push_back(clip->Length());
    EXPECT_THAT(lengths, ::testing::ElementsAre(2, 0.5f, 0.25f));
}

TEST_F(AnimatorTest, ALaterLayerOverridesOnlyWhatItAnimates) {
    animator = BuildFigure<Animator>(R"({"controller": {
        "states": {"Stand": {"clip": {"tracks": {"Arm:position": [4, 5, 6]}}}},
        "layers": [{"states": {"Hold": {"clip": {"length": 4, "tracks": {"Arm:position.y": 8}}}}}]}})");
    animator->Advance(1);
    EXPECT_TRUE(IsNear(arm->LocalPosition(), {4, 8, 6}));
    EXPECT_EQ(animator->NormalisedTime(1), 0.25f);
    // There is no layer 2, and asking for it gives 0.
    EXPECT_EQ(animator->NormalisedTime(2), 0);
}

TEST_F(AnimatorTest, AnEventMayResetTheAnimator) {
    animator = BuildFigure<Animator>(R"({"controller": {"states": {
        "Show": {"clip": {"events": [[0.1, "Hide"]]}, "transitions": ["Gone"]}, "Gone": {}}}})");
    // Hide deactivates the figure in the middle of the animator's own step. The reset must end
    // that step, or it would go on to Gone.
    Run(1s);
    EXPECT_FALSE(figure->ActiveSelf());
    EXPECT_EQ(animator->StateName(), "Show");
}

TEST_F(AnimatorTest, OffScreenOnlyThePoseIsSkipped) {
    const Ref<Camera> camera = Spawn<Camera>();
    // Cameras look along +z, so from z = 10 the figure at the origin is behind this one, and from
    // z = -10 in front.
    camera->GetTransform().SetPosition({0, 0, 10});
    animator = BuildFigure<Animator>(R"({"cullRadius": 2, "controller": {"states": {
        "Lift": {"clip": {"tracks": {"Arm:position.y": 3}, "events": [[0.5, "Note", "a"]]}}}}})");
    Run(1s);
    EXPECT_EQ(puppet->notes, "a");
    EXPECT_EQ(arm->LocalPosition().y, 1);
    camera->GetTransform().SetPosition({0, 0, -10});
    RunFrames();
    EXPECT_EQ(arm->LocalPosition().y, 3);
}

TEST_F(AnimatorTest, UnknownNamesAreContentFaults) {
    for (const std::string state : {R"({"transitions": ["Nowhere"]})", R"({"transitions": ["A if nothing"]})",
                                    R"({"speedParameter": "nothing"})"}) {
        EXPECT_THROW(BuildFigure<Animator>(R"({"controller": {"states": {"A": )" + state + "}}}"), ContentError);
    }
}

}
}
