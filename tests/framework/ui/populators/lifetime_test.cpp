/*
 * Puts populators through interrupted lives: hidden midway, refused at set-up, or destroyed while
 * the node they listen to lives on. A typical test opens a panel from JSON nodes and views,
 * changes a node's value, lets frames run, and then reads the view or the words that Hear has
 * collected. Two small probe populators record their own calls, so that the order of shutting down
 * and the number of refreshes can be checked exactly.
 */
#include "engine/text/label.h"
#include "framework/ui/populators/onboarding_object_locator.h"
#include "framework/ui/populators/ui_animate_populator.h"
#include "framework/ui/populators/ui_prefab_instance.h"
#include "populator_test.h"

namespace Zelvoran::Ui {
namespace {

TEST_F(PopulatorTest, ATypewriterRevealsEachTextOnce) {
    ui->translations = {{"loc_one", "Halt"}, {"loc_two", "Move along"}};
    OpenNodes(
        R"({"type": "UiDataStorageNodeText", "name": "line", "text": "loc_one"})",
        R"({"name": "Line", "Label": {}, "UiTypewriteTextPopulator": {"textData": "ui/panel#line", "letterPause": 0.1}})");
    const Engine::Label& label = The<Engine::Label>("Line");
    // "Halt" needs about 0.4 s at 0.1 s a letter, so one second is ample for a full reveal.
    Run(1s);
    EXPECT_EQ(label.Text(), "Halt");
    Node<UiDataStorageNodeText>("line")->text.SetValue({"loc_two"});
    // About four letters fit into 0.45 s. The check accepts a letter more or less, but not the
    // whole of "Move along", which needs about a second.
    Run(0.45s);
    EXPECT_TRUE(label.Text().starts_with("Mov") && !label.Text().starts_with("Move along")) << label.Text();
    // Hiding the line cuts its reveal short; shown again, it goes on from there.
    View("Line")->SetActive(false);
    // Hidden for longer than the remaining six or so letters need (0.6 s), so a reveal that ran on
    // unseen would be finished by now and fail the next check.
    Run(1s);
    View("Line")->SetActive(true);
    // One frame only: enough to resume, too short to finish the text. An empty label would also
    // fail here, which rules out a restart from the first letter.
    RunFrames(1);
    EXPECT_TRUE(label.Text().starts_with("Mov") && !label.Text().starts_with("Move along")) << label.Text();
    Run(1s);
    EXPECT_EQ(label.Text(), "Move along");
}

TEST_F(PopulatorTest, ACopysRemovalIsReportedToTheNodeThatMadeIt) {
    for (const std::string name : {"a", "b"})
        AddFile(name + ".template.json", R"({"rect": {}, "UiPrefabInstance": {}})");
    OpenNodes(R"({"type": "UiDataStorageNodeSelectorIndex", "name": "which"},
                 {"type": "UiDataStorageNodePrefab", "name": "a", "prefab": "a"},
                 {"type": "UiDataStorageNodePrefab", "name": "b", "prefab": "b"})",
              R"({"name": "Slot", "UiSelectorPopulatorPrefab": {"selectorData": "ui/panel#which",
                                                                "stateList": {"0": "ui/panel#a", "1": "ui/panel#b"}}})");
    // Listening starts after the panel has opened, so the first copy of "a" is not in the list;
    // its removal below shows that it was there.
    for (const std::string name : {"a", "b"}) {
        Hear(Node<UiDataStorageNodePrefab>(name)->InstanceWasAdded, "+" + name);
        Hear(Node<UiDataStorageNodePrefab>(name)->InstanceWasRemoved, "-" + name);
    }
    // The old copy's removal is reported before the new copy's arrival, each by the node that owns
    // the template.
    Node<UiDataStorageNodeSelectorIndex>("which")->index.SetValue(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("-a", "+b"));
    // The state list has no entry for 2, so the copy of "b" goes and nothing takes its place.
    Node<UiDataStorageNodeSelectorIndex>("which")->index.SetValue(2);
    EXPECT_THAT(TakeHeard(), ElementsAre("-b"));
    EXPECT_THAT(View("Slot")->GetComponentsInChildren<UiPrefabInstance>(), IsEmpty());
}

TEST_F(PopulatorTest, AnAnimationSelectorCompletesWhenItsClipEnds) {
    AddFile("open.json", R"({"type": "AnimationClip", "tracks": {"scale": [[0, 0], [0.5, 2]]}})");
    OpenNodes(R"({"type": "UiDataStorageNodeSelectorIndex", "name": "mode"})",
              R"({"name": "Menu", "ClipPlayer": {"autoPlay": false},
                  "UiSelectorPopulatorAnimation": {"selectorData": "ui/panel#mode", "stateList": {"1": "open"}}})");
    const auto mode = Node<UiDataStorageNodeSelectorIndex>("mode");
    Hear(mode->stateStartedAction, "started");
    Hear(mode->stateCompleteAction, "complete");
    // The clip lasts 0.5 s and the two frames of TakeHeard end before that, so only the start may
    // be heard here.
    mode->index.SetValue(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("started"));
    Run(1s);
    EXPECT_THAT(TakeHeard(), ElementsAre("complete"));
    // The scale stays at the clip's last key, 2, after completion.
    EXPECT_EQ(View("Menu")->GetTransform().LocalScale().x, 2);
}

TEST_F(PopulatorTest, ARefusedOrDestroyedPopulatorNoLongerHearsItsNode) {
    OpenNodes(
        R"({"type": "UiDataStorageNodeAnimate", "name": "fade"}, {"type": "UiDataStorageNodeAnimator", "name": "wave"})",
        R"({"name": "Fade", "Image": "#ffffff", "UiAnimatePopulatorAlpha": {"animationData": "ui/panel#fade", "curve": [],
                     "allowDisableGameObjectOnState": true, "disableGameObjectState": "End"}},
                 {"name": "Wave", "Animator": {}, "UiAnimatorPopulator": "ui/panel#wave"})");
    // The empty curve makes the populator refuse its set-up.
    EXPECT_FALSE(The<UiPopulator>("Fade").WasSetup());
    // A listening populator would switch the object off at this state, as "disableGameObjectState"
    // is "End"; staying active shows that the refused one isn't connected.
    Node<UiDataStorageNodeAnimate>("fade")->SetAnimateState(UiDataStorageNodeAnimate::State::End);
    EXPECT_TRUE(View("Fade")->ActiveSelf());

    Engine::Destroy(View("Wave"));
    // Destruction needs frames to take effect. The node outlives the view, so a subscription left
    // behind would be called by the next line.
    RunFrames(2);
    EXPECT_NO_THROW(Node<UiDataStorageNodeAnimator>("wave")->animatorSpeedValue.SetValue(2));
}

TEST_F(PopulatorTest, AnAuthoredOnboardingMarkerPrefersItsNodesId) {
    OpenNodes(R"({"type": "UiDataStorageNodeOnboarding", "name": "step"})",
              R"({"name": "Step", "UiOnboardingPopulator": {"onboardingData": "ui/panel#step", "_id": "authored"}})");
    const auto& locator = The<Onboarding::IOnboardingObjectLocator>("Step");
    EXPECT_EQ(locator.Id(), "authored");
    // The authored id only stands in while the node has none. The locator obtained before the
    // change must give the new id too.
    Node<UiDataStorageNodeOnboarding>("step")->onboardingElementId.SetValue("hire");
    EXPECT_EQ(locator.Id(), "hire");
}

}
}

namespace Zelvoran::Ui {
namespace {

/// An observer that notes when it lets go of its values.
class ObserverProbe : public UiPopulatorOf<UiDataStorageNodeAnimator> {
public:
    // Names of the hooks in the order in which they ran.
    std::vector<std::string> calls;

protected:
    bool Setup() override { return true; }
    void Refresh() override {}
    // Selects the observer way of working, whose UnregisterObservers hook is the one under test.
    bool UseObservers() const override { return true; }
    void UnregisterObservers() override { calls.push_back("unregister"); }
    void Shutdown() override { calls.push_back("shutdown"); }
};
REGISTER_TYPE(ObserverProbe);

TEST_F(PopulatorTest, AnObserverLetsGoOfItsValuesBeforeItShutsDown) {
    const Ref<ObserverProbe> probe = AddProbe<ObserverProbe>();
    // Set-up happens in the first frame, not when the component is added.
    RunFrames(1);
    ASSERT_TRUE(probe->WasSetup());
    // Called directly rather than through Engine::Destroy, so that the probe still exists and its
    // record can be read.
    probe->OnDestroy();
    EXPECT_THAT(probe->calls, ElementsAre("unregister", "shutdown"));
}

}
}

namespace Zelvoran::Ui {
namespace {

/// A polling populator whose set-up switches its own object off.
class SelfHidingProbe : public UiPopulatorOf<UiDataStorageNodeAnimator> {
public:
    void Refresh() override { ++refreshes; }

    int refreshes = 0;

protected:
    bool Setup() override {
        // Hides the object before the base set-up runs, so the rest of the start happens on an
        // inactive object.
        GetGameObject().SetActive(false);
        return UiPopulatorOf::Setup();
    }
};
REGISTER_TYPE(SelfHidingProbe);

TEST_F(PopulatorTest, APopulatorThatHidesItselfAsItIsSetUpRestsUntilShownAgain) {
    const Ref<SelfHidingProbe> probe = AddProbe<SelfHidingProbe>();
    // Three frames pass while the probe is hidden, so a populator that went on polling would count
    // more than the one refresh.
    RunFrames(3);
    ASSERT_TRUE(probe->WasSetup());
    EXPECT_EQ(probe->refreshes, 1) << "only the refresh of its start";
    View("Probe")->SetActive(true);
    RunFrames(2);
    // From 1 to 4 makes three more refreshes in two frames: one beyond the number of frames run
    // since the object was shown.
    EXPECT_EQ(probe->refreshes, 4);
    EXPECT_THAT(TakeCaughtErrors(), IsEmpty());
}

}
}
