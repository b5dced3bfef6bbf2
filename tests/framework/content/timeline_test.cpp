/*
 * Plays and scrubs timelines built from JSON templates and checks what their clips do to bars,
 * fades, captions, animators and notifications. Some tests set the play head and evaluate once,
 * which gives exact values at chosen times. Others call Play() and let frames run, which also
 * brings out the effects of a real run, such as the end notification and the tidying up. The
 * fixture's listener gathers the ids of ended timelines, and a timeline's "initialiser" reference
 * must be set for any to arrive.
 */
#include "engine/timeline/timeline.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/content/timeline/cutscene_bars_playable.h"
#include "framework/content/timeline/fade_typewrite_playable.h"
#include "framework/core/notifications/timeline_notifications.h"
#include "support/framework/framework_test.h"

namespace Testing {
namespace {

using namespace Zelvoran;
using Engine::PlayableDirector;
using Engine::RectTransform;
using testing::ElementsAre;
using testing::IsEmpty;
using Timeline::CutsceneBarsPlayable;

struct Ear : Tracked, INotificationListener {};

class TimelineTest : public FrameworkTest {
public:
    TimelineTest() {
        Mount("tests/framework/content/cutscene");
        BootScene<>();
        cutscene = Build(R"({"template": "cutscene"})");
        director = cutscene->GetComponent<PlayableDirector>();
        Bus().Listen<NotificationTimelineEnd>(
            NotificationManagement::Listener(&ear),
            [this](const NotificationTimelineEnd& end) { heard.push_back(end.timelineId); });
        RunFrames(2);
    }
    Ref<GameObject> Find(const std::string& path) const { return cutscene->FindChild(path); }
    float BarY(const std::string& bar) const {
        return Find("Bars/" + bar)->GetComponent<RectTransform>()->AnchoredPosition().y;
    }
    Colour Shade() const { return Find("Fade/Shade")->GetComponent<Engine::Image>()->GetColour(); }
    // Moves the play head without playing, so a check sees the state at exactly this time and not
    // at the nearest frame.
    void At(double seconds) {
        director->SetTime(seconds);
        director->Evaluate();
    }

    Ref<GameObject> cutscene;
    Ref<PlayableDirector> director;
    Ear ear;
    std::vector<std::string> heard;
};

TEST(CutsceneBarsTest, EasesAsWritten) {
    using Ease = CutsceneBarsPlayable::EaseType;
    // The expected values are quadratic. For t = 0.25, easing in gives t * t = 0.0625, easing out
    // gives 1 - 0.75 * 0.75 = 0.4375, and easing in and out gives 2 * t * t = 0.125.
    for (const auto& [ease, quarter, threeQuarters] : {std::tuple{Ease::Linear, 0.25f, 0.75f},
                                                       {Ease::EaseIn, 0.0625f, 0.5625f},
                                                       {Ease::EaseOut, 0.4375f, 0.9375f},
                                                       {Ease::EaseInOut, 0.125f, 0.875f}}) {
        EXPECT_FLOAT_EQ(CutsceneBarsPlayable::Ease(ease, 0.25f), quarter) << EnumName(ease);
        EXPECT_FLOAT_EQ(CutsceneBarsPlayable::Ease(ease, 0.75f), threeQuarters) << EnumName(ease);
        EXPECT_FLOAT_EQ(CutsceneBarsPlayable::Ease(ease, 1), 1) << EnumName(ease);
    }
}

TEST_F(TimelineTest, TheBarsSlideInAndOutByTheirOwnHeights) {
    // An offset of 1 means fully outside the screen edge and 0 fully shown: one second to slide
    // in, a hold up to 4 and one second to slide out.
    for (const auto& [time, offset] :
         {std::pair{0.0, 1.0f}, {0.5, 0.5f}, {1.0, 0.0f}, {4.0, 0.0f}, {4.5, 0.5f}, {5.0, 1.0f}}) {
        At(time);
        // The bars move in opposite directions, each by its own height of 100 or 60. At 0.5 the
        // top one is at 50 and the bottom one at -30.
        EXPECT_FLOAT_EQ(BarY("Top"), offset * 100) << time;
        EXPECT_FLOAT_EQ(BarY("Bottom"), -offset * 60) << time;
    }
    // Scrubbing to the last instant leaves the bars active, whereas a cutscene that is played
    // through switches them off.
    EXPECT_TRUE(Find("Bars")->ActiveSelf());
}

TEST_F(TimelineTest, TheFadeFollowsItsCurveAndResetsAfterwards) {
    At(0);
    EXPECT_FLOAT_EQ(Shade().a, 0);
    EXPECT_TRUE(Find("Fade")->ActiveSelf());
    At(1);
    EXPECT_FLOAT_EQ(Shade().a, 1);
    EXPECT_FLOAT_EQ(Shade().r, 0);
    At(3);
    // Once its clip is over, the fade is reset to transparent white and its object switched off,
    // so the black from the middle of the clip doesn't linger.
    EXPECT_EQ(Shade(), Colour(1, 1, 1, 0));
    EXPECT_FALSE(Find("Fade")->ActiveSelf());
}

TEST_F(TimelineTest, APlayedCutsceneActsOnceAndTidiesUp) {
    // The end notification depends on this reference. A later test leaves it unbound and hears
    // nothing.
    director->SetReferenceValue("initialiser", Ref<GameObject>(&initialiser->GetGameObject()));
    // Taken before playing, because the cutscene destroys the crate and this reference then tests
    // as false.
    const Ref<GameObject> crate = Find("Crate");
    director->Play();
    Run(1.5s);
    EXPECT_FALSE(crate);
    EXPECT_FALSE(Find("Mover")->GetComponent<Engine::Animator>()->Enabled());
    EXPECT_THAT(heard, IsEmpty());
    Run(4.5s);
    // Exactly one entry shows that the end is announced once, although frames went on running
    // after it.
    EXPECT_THAT(heard, ElementsAre(cutscene->Name()));
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_FALSE(Find("Bars")->ActiveSelf());
    EXPECT_FALSE(Find("Fade")->ActiveSelf());
}

TEST_F(TimelineTest, AListenerMayStopTheCutsceneFromItsEnd) {
    director->SetReferenceValue("initialiser", Ref<GameObject>(&initialiser->GetGameObject()));
    Ear stopper;
    // Stop() is called from inside the director's own pass over its clips, so that pass has to
    // cope with the play head being rewound under it.
    Bus().Listen<NotificationTimelineEnd>(NotificationManagement::Listener(&stopper),
                                          [this](const NotificationTimelineEnd&) { director->Stop(); });
    director->Play();
    Run(3.5s);
    EXPECT_THAT(heard, ElementsAre(cutscene->Name()));
    EXPECT_FALSE(director->IsPlaying());
    // The clips after the one that stopped it are left alone, not started again from the rewound play head.
    EXPECT_FALSE(Find("Bars")->ActiveSelf());
    EXPECT_FALSE(Find("Fade")->ActiveSelf());
}

TEST_F(TimelineTest, AnUnboundInitialiserRaisesNothing) {
    director->Play();
    Run(6s);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(TimelineTest, ACaptionTypesInHoldsForReadingAndFadesOut) {
    // The untranslated pass comes first, so the text set on the clip's asset in the second pass
    // can't reach it.
    for (const bool translated : {false, true}) {
        const Ref<GameObject> caption = Build(R"({"template": "caption"})");
        const auto captionDirector = caption->GetComponent<PlayableDirector>();
        const auto label = caption->FindChild("Caption")->GetComponent<Engine::Label>();
        if (translated) {
            captionDirector->Timeline()->clips[0].asset.Cast<Timeline::FadeTypewritePlayableAsset>()->SetLocalisedText(
                "Hello");
        }
        RunFrames(1);
        captionDirector->Play();
        Run(0.25s);
        if (!translated) {
            Run(1s);
            // Without a translation nothing is shown at all: after 1.25 seconds, when a translated
            // caption would be fully visible, this one is still empty and transparent.
            EXPECT_EQ(label->Text(), "");
            EXPECT_EQ(label->GetColour().a, 0);
            continue;
        }
        // At 0.25 seconds the fade in is halfway to its peak of 0.8. The tolerance is wide because
        // a frame may fall slightly to either side on the slope.
        EXPECT_NEAR(label->GetColour().a, 0.4, 0.03);
        Run(0.35s);
        EXPECT_EQ(label->Text(), "Hello");
        // At 0.6 seconds the text is complete and the opacity has reached its peak, where the
        // tolerance can be tight.
        EXPECT_NEAR(label->GetColour().a, 0.8, 1e-5);
        Run(0.85s);
        // At 1.45 seconds the caption is still held for reading. It is half faded at 2.0 and gone
        // by 2.6.
        EXPECT_NEAR(label->GetColour().a, 0.8, 1e-5);
        Run(0.55s);
        EXPECT_NEAR(label->GetColour().a, 0.4, 0.03);
        Run(0.6s);
        EXPECT_EQ(label->GetColour().a, 0);
    }
}

// With a length of zero, progress taken as elapsed time over length would be 0 / 0 at the start,
// so such a transition has to count as finished.
TEST_F(TimelineTest, TransitionsOfNoLengthAreOverAtOnce) {
    const Ref<GameObject> instant = Build(R"({"template": "instant"})");
    const auto instantDirector = instant->GetComponent<PlayableDirector>();
    instantDirector->Timeline()->clips[1].asset.Cast<Timeline::FadeTypewritePlayableAsset>()->SetLocalisedText("Hi");
    const auto label = instant->FindChild("Caption")->GetComponent<Engine::Label>();
    RunFrames(1);
    instantDirector->SetTime(0);
    instantDirector->Evaluate();
    EXPECT_FLOAT_EQ(label->GetColour().a, 0.8f) << "shown from the very start";
    instantDirector->Play();
    RunFrames(1);
    EXPECT_FLOAT_EQ(label->GetColour().a, 0.8f);
    Run(1.5s);
    EXPECT_EQ(label->Text(), "Hi");
    EXPECT_FLOAT_EQ(label->GetColour().a, 0);

    const auto top = instant->FindChild("Bars/Top")->GetComponent<RectTransform>();
    const auto shade = instant->FindChild("Fade/Shade")->GetComponent<Engine::Image>();
    // The top bar is already in place at 0 and jumps fully out at 5, with no slide at either end.
    for (const auto& [time, offset] : {std::pair{0.0, 0.0f}, {2.5, 0.0f}, {5.0, 1.0f}}) {
        instantDirector->SetTime(time);
        instantDirector->Evaluate();
        EXPECT_FLOAT_EQ(top->AnchoredPosition().y, offset * 100) << time;
        if (time == 0) {
            EXPECT_EQ(shade->GetColour(), Colour(0, 0, 0, 1)) << "a fade of no length is black at once";
        }
    }
}

TEST_F(TimelineTest, AnimatorsJumpToTheEndOfAStateAndClipsPlayByName) {
    const Ref<GameObject> pose = Build(R"({"template": "pose"})");
    const Ref<GameObject> door = pose->FindChild("Door");
    const auto flag = pose->FindChild("Flag")->GetComponent<Engine::ClipPlayer>();
    RunFrames(1);
    pose->GetComponent<PlayableDirector>()->Play();
    // These checks follow Play() with no frame in between, so the starting clips must act within
    // the call itself.
    EXPECT_TRUE(door->ActiveSelf());
    EXPECT_EQ(door->GetComponent<Engine::Animator>()->StateName(), "Open");
    EXPECT_EQ(door->GetComponent<Engine::Animator>()->StateName(1), "Open");
    // The door already stands at its final height, since the state is entered at its end and not
    // played through. The animator is disabled afterwards.
    EXPECT_NEAR(door->GetTransform().LocalPosition().y, 3, 1e-4);
    EXPECT_FALSE(door->GetComponent<Engine::Animator>()->Enabled());
    // The flag's clip starts later on the timeline, so it is still at rest here and plays only
    // after the run below.
    EXPECT_FALSE(flag->IsPlaying());
    Run(0.6s);
    EXPECT_TRUE(flag->IsPlaying("raise"));
}

}
}
