/*
 * Checks when waiting routines resume, how they nest and fail, and what ends them. Small
 * coroutines write words into the diary that the probes use too, so one string shows their order
 * among the hooks. The routines belong to a plain component that hears nothing itself.
 */
#include "engine/scene/probe.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;

// The word is taken by value because the coroutine outlives the call that made it.
Routine NoteAfter(Wait wait, std::string word) {
    co_await wait;
    Slot<Diary>().Note(word);
}

Routine Nest(std::string word, bool fails) {
    Slot<Diary>().Note("outer");
    // An empty routine is finished at once and must not cost a frame: the inner word is expected
    // after a single one.
    co_await Routine();
    co_await NoteAfter(NextFrame(), word);
    if (fails) throw ArgumentError("broken");
}

Routine CatchNested() {
    try {
        co_await Nest("inner", true);
    } catch (const ArgumentError&) {
        Slot<Diary>().Note("caught");
    }
}

Routine StopOneself(std::shared_ptr<RoutineHandle> self) {
    // StartRoutine runs the body up to its first wait before it returns the handle, so the wait
    // gives the caller time to store it in self.
    co_await NextFrame();
    self->Stop();
    co_await NoteAfter(NextFrame(), "never");
}

class RoutineTest : public Testing::RuntimeTest {
protected:
    Ref<Component> owner = Spawn<Component>();
};

TEST_F(RoutineTest, WaitsEndInTheirOwnPartOfTheFrameAndOnTheirOwnClock) {
    const Ref<Probe> probe = Spawn<Probe>("a");
    Heard();
    owner->StartRoutine(NoteAfter(EndOfFrame(), "end"));
    owner->StartRoutine(NoteAfter(NextFrame(), "next"));
    owner->StartRoutine(NoteAfter(Seconds(1), "scaled"));
    owner->StartRoutine(NoteAfter(RealSeconds(1), "real"));
    SetTimeScale(0);
    RunFrames();
    EXPECT_EQ(Heard(), "a.start a.frame next a.late end");

    probe->SetEnabled(false);
    Run(2s);
    EXPECT_EQ(Heard(), "a.disable real");
    // Nothing has passed on the scaled clock so far, so the whole second is still ahead: 59 frames
    // are too few and the sixtieth ends it.
    SetTimeScale(1);
    RunFrames(59);
    EXPECT_EQ(Heard(), "");
    RunFrames();
    EXPECT_EQ(Heard(), "scaled");
}

TEST_F(RoutineTest, ANestedRoutineStartsAtOnceAndPassesItsErrorUp) {
    const RoutineHandle handle = owner->StartRoutine(CatchNested());
    owner->StartRoutine(Nest("second", true));
    owner->StartRoutine(NoteAfter(handle, "after"));
    EXPECT_EQ(Heard(), "outer outer");
    RunFrames();
    EXPECT_EQ(Heard(), "inner caught second after");
    // Both nested routines throw, but the first error is caught by its awaiting routine, so only
    // the second is reported.
    EXPECT_THAT(TakeCaughtErrors(), ElementsAre("broken"));
}

TEST_F(RoutineTest, RoutinesDieWithTheirObjectsActivityButDelayedCallsGoOn) {
    const auto self = std::make_shared<RoutineHandle>();
    *self = owner->StartRoutine(StopOneself(self));
    owner->StartRoutine(NoteAfter(Seconds(0.5), "disabled"));
    owner->StartRoutine(NoteAfter(Seconds(1.5), "deactivated"));
    owner->CallLater(1.5f, [] { Slot<Diary>().Note("called"); });
    owner->CallLater(0.5f, [] { Slot<Diary>().Note("cancelled"); }).Stop();
    // Disabling the component leaves its routines running; deactivating its object a second later
    // ends the one that still had half a second to wait.
    owner->SetEnabled(false);
    Run(1s);
    owner->GetGameObject().SetActive(false);
    EXPECT_FALSE(owner->StartRoutine(Nest("inactive", false)).IsRunning());
    Run(1s);
    EXPECT_EQ(Heard(), "disabled called");
}

TEST_F(RoutineTest, ALoadResumesItsWaiterBetweenWakeAndStartAndUnloadsOnce) {
    AddFile("levels/Yard.scene.json", R"({"objects": [{"name": "a", "Probe": {}}]})");
    Scenes& scenes = Slot<Scenes>();
    const Shared<SceneLoad> load = scenes.Load("yard");
    const Shared<SceneLoad> missing = scenes.Load("nowhere");
    owner->StartRoutine(NoteAfter(load, "resumed"));
    EXPECT_FALSE(load->IsDone());
    RunFrames();
    // The scene arrives after this frame's update, so a starts and gets its late hook now, but its
    // first frame hook comes in the next frame.
    EXPECT_EQ(Heard(), "a.wake a.enable resumed a.start a.late");
    EXPECT_TRUE(missing->IsDone() && !missing->scene);
    EXPECT_EQ(GameObject::Create()->GetScene(), scenes.Find("Yard"));

    scenes.Unload(load->scene);
    scenes.Unload(load->scene);
    // The scene can't be found from the moment it is unloaded, though its objects still get one
    // frame hook before they are destroyed.
    EXPECT_FALSE(scenes.Find("Yard"));
    RunFrames();
    EXPECT_EQ(Heard(), "a.frame a.disable a.destroy");
    EXPECT_FALSE(load->scene);
}

}
}
