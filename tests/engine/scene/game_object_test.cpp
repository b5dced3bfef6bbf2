/*
 * Checks how game objects live and die, using probes that write each hook they hear into a shared
 * diary. A test spawns or builds objects, lets the fixture run frames, and compares the diary with
 * the expected words. Heard() empties the diary as it reads, so a comparison covers only what has
 * happened since the previous call, and a bare Heard() discards the words of the setup. Actions
 * attached to a probe's hook or to the draw phase change the scene in the middle of a frame, which
 * is where the order of destruction and starting matters.
 */
#include "engine/scene/probe.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using GameObjectTest = Testing::RuntimeTest;

TEST_F(GameObjectTest, HooksRunInOrderAndStartComesLater) {
    const Ref<Probe> probe = Spawn<Probe>("a");
    EXPECT_EQ(Heard(), "a.wake a.enable");
    RunFrames();
    EXPECT_EQ(Heard(), "a.start a.frame a.late");

    probe->SetEnabled(false);
    RunFrames();
    // Enabling again must not start the probe a second time: the words expected below hold a
    // second enable but no second start.
    probe->SetEnabled(true);
    Destroy(probe->GetGameObject());
    // A repeated request adds nothing. The object lives on through the next frame and late hooks,
    // and is then disabled and destroyed once.
    Destroy(probe->GetGameObject());
    EXPECT_TRUE(probe);
    RunFrames();
    EXPECT_EQ(Heard(), "a.disable a.enable a.frame a.late a.disable a.destroy");
    EXPECT_THROW(*probe, NullReferenceError);
}

TEST_F(GameObjectTest, ACopyHasAllItsFieldsBeforeAnyWakeAndInactivePartsWaitToWake) {
    // Each friend is a path from the object that holds it: "b" names the child and ".." the
    // parent. The two point at each other, so neither could be resolved before both objects exist.
    const Ref<GameObject> copy = Build(R"({"name": "a", "Probe": {"friend": "b"}, "children": [
        {"name": "b", "active": false, "Probe": {"friend": ".."}}]})");
    EXPECT_EQ(Heard(), "a.wake(b) a.enable");
    EXPECT_EQ(copy->GetComponent<Probe>()->other->other, copy->GetComponent<Probe>());
    // Parts of inactive objects are left out unless the caller asks for them with true.
    EXPECT_EQ(copy->GetComponentsInChildren<Probe>().size(), 1u);
    EXPECT_EQ(copy->GetComponentsInChildren<Probe>(true).size(), 2u);

    copy->FindChild("b")->SetActive(true);
    EXPECT_TRUE(SendMessageTo("b", "Say", "hello"));
    EXPECT_EQ(Heard(), "b.wake(a) b.enable b.hello");
}

TEST_F(GameObjectTest, AFindByNameOrTagGivesTheFirstActiveOneParentsBeforeChildren) {
    const Ref<GameObject> first = Build(R"({"name": "crowd", "children": [
        {"name": "x", "tag": "t", "active": false}, {"name": "a", "children": [{"name": "x", "tag": "t"}]},
        {"name": "x", "tag": "t"}]})");
    const Ref<GameObject> last = Build(R"({"name": "x", "tag": "t"})");
    // This x lies deeper than its namesake at the end of the list but comes first, because the
    // search finishes the branch of "a" before it goes on to the next child.
    const Ref<GameObject> nested = first->FindChild("a")->FindChild("x");
    EXPECT_EQ(FindObject("x"), nested);
    EXPECT_EQ(FindObjectWithTag("t"), nested);
    // Four objects carry the tag; the inactive one is not counted.
    EXPECT_EQ(FindObjectsWithTag("t").size(), 3u);

    first->SetActive(false);
    EXPECT_EQ(FindObject("x"), last);
    EXPECT_EQ(FindObjectWithTag("t"), last);
    last->SetActive(false);
    EXPECT_FALSE(FindObject("x"));
    EXPECT_FALSE(FindObjectWithTag("t"));
}

TEST_F(GameObjectTest, AnErrorEndsOnlyTheHookThatThrewIt) {
    // The probe notes a hook before it runs the action, so "a.frame" is heard although the action
    // throws. The same probe still gets its late hook, and b is not held up.
    Spawn<Probe>("a")->actions.Add("frame", [] { throw ArgumentError("broken"); });
    Spawn<Probe>("b");
    Heard();
    RunFrames();
    EXPECT_EQ(Heard(), "a.start b.start a.frame b.frame a.late b.late");
    EXPECT_THAT(TakeCaughtErrors(), ElementsAre("broken"));
}

TEST_F(GameObjectTest, HooksMayDestroyWhatIsRunning) {
    const Ref<Probe> parent = Spawn<Probe>("a");
    const Ref<Probe> child = Spawn<Probe>("b", parent->GetGameObject());
    // The child destroys itself while its own frame hook runs, and its destroy hook then destroys
    // the parent that is still holding it. The child's hooks must not run again when the parent
    // goes.
    child->actions.Add("frame", [&] { DestroyNow(child->GetGameObject()); });
    child->actions.Add("destroy", [&] { DestroyNow(parent->GetGameObject()); });
    Heard();
    // The second frame shows that nothing is left to call: not even a late hook follows the
    // destruction.
    RunFrames(2);
    EXPECT_EQ(Heard(), "a.start b.start a.frame b.frame b.disable b.destroy a.disable a.destroy");
    EXPECT_TRUE(Slot<Scenes>().AllRoots().empty());
}

// A copy replaced in an update must not be drawn once more beside its successor; what the drawing itself destroys goes
// at the end of the frame.
TEST_F(GameObjectTest, WhatTheUpdatesDestroyIsGoneBeforeTheFrameIsDrawn) {
    const Ref<Probe> old = Spawn<Probe>("old");
    const Ref<Probe> drawer = Spawn<Probe>("drawer");
    RunFrames();
    old->actions.Add("frame", [&] { Destroy(old->GetGameObject()); });
    std::vector<bool> oldDrawn;
    Runtime::Current().Phase(FramePhase::Draw).Add(drawer.Get(), [&] {
        oldDrawn.push_back(static_cast<bool>(old));
        Destroy(drawer->GetGameObject());
    });
    Heard();
    RunFrames();
    // The single element says two things: the callback ran once, and the old object was already
    // gone by then.
    EXPECT_THAT(oldDrawn, ElementsAre(false));
    EXPECT_FALSE(drawer);
    EXPECT_EQ(Heard(),
              "old.frame drawer.frame old.late drawer.late old.disable old.destroy drawer.disable drawer.destroy");
}

// A banner switched on in a late update must not be drawn once before it has started: its label would show the key
// that its populator translates at the start.
TEST_F(GameObjectTest, WhatTheLateUpdatesSwitchOnHasStartedBeforeTheFrameIsDrawn) {
    const Ref<Probe> shower = Spawn<Probe>("shower");
    const Ref<Probe> shown = Spawn<Probe>("shown");
    // Switched off before its first frame, this probe has woken but not started, so its start is
    // still due when it is switched on.
    shown->GetGameObject().SetActive(false);
    RunFrames();
    shower->actions.Add("late", [&] { shown->GetGameObject().SetActive(true); });
    std::string heardBeforeDrawing;
    Runtime::Current().Phase(FramePhase::Draw).Add(shower.Get(), [&] {
        // Only the first drawing takes the diary, so the string holds exactly what came before it.
        if (heardBeforeDrawing.empty()) heardBeforeDrawing = Heard();
    });
    Heard();
    RunFrames();
    EXPECT_EQ(heardBeforeDrawing, "shower.frame shower.late shown.enable shown.start");
}

TEST_F(GameObjectTest, DelayedDestructionRunsOnScaledTime) {
    const Ref<GameObject> object = GameObject::Create();
    // One scaled second at half speed takes two real ones: after 1.9 s only 0.95 has passed, after
    // 2.1 s it is 1.05.
    Destroy(object, 1);
    SetTimeScale(0.5f);
    Run(1.9s);
    EXPECT_TRUE(object);
    Run(0.2s);
    EXPECT_FALSE(object);
}

TEST_F(GameObjectTest, ReparentingKeepsTheWorldPoseChangesSceneAndRunsNoHook) {
    const Ref<GameObject> parent = Build(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    parent->MoveToScene(*Slot<Scenes>().Create("other"));
    const Ref<GameObject> child = Build(R"({"position": [12, 0, 0], "Probe": {}})");
    child->KeepAcrossScenes();
    Heard();

    child->SetParent(parent);
    Transform& transform = child->GetTransform();
    // The child lies 2 along the world's x from the parent. Undoing the parent's quarter turn
    // makes that 2 along z, and undoing its scale of 2 leaves 1. In the same way the angle becomes
    // 0 - 90, read as 270.
    EXPECT_LT(glm::distance(transform.LocalPosition(), Vector3(0, 0, 1)), 1e-5f);
    EXPECT_NEAR(transform.LocalEulerAngles().y, 270, 1e-3f);
    EXPECT_EQ(transform.LossyScale(), Vector3(1));
    EXPECT_EQ(child->GetScene()->Name(), "other");
    EXPECT_EQ(Heard(), "");

    // The child follows with its offset in the world unchanged: (0, 5, 0) + (2, 0, 0).
    parent->GetTransform().SetLocalPosition({0, 5, 0});
    EXPECT_LT(glm::distance(transform.Position(), Vector3(2, 5, 0)), 1e-5f);
    EXPECT_THROW(parent->SetParent(child), ArgumentError);
}

TEST_F(GameObjectTest, PauseFocusAndQuitArriveInOrder) {
    Spawn<Probe>("a");
    // A disabled probe still hears pause, focus and quit, but gets no second disable when it is
    // destroyed at the end.
    Spawn<Probe>("b")->SetEnabled(false);
    Heard();
    runtime->SetPaused(true);
    // Repeating the state is no new event, so one pause is expected from each probe.
    runtime->SetPaused(true);
    Run(10s);
    runtime->SetPaused(false);
    EXPECT_EQ(Heard(), "a.pause b.pause a.blur b.blur a.focus b.focus a.resume b.resume");

    RunFrames();
    // The ten paused seconds count only for the real clock; the unscaled one has moved by the
    // single frame just run.
    EXPECT_NEAR(Time::UnscaledNow(), frameTime.count(), 1e-6);
    EXPECT_GT(Time::RealSinceStart(), 10);
    Heard();
    runtime->Quit();
    EXPECT_EQ(Heard(), "a.quit b.quit a.blur b.blur a.disable a.destroy b.destroy");
}

}
}
