#include "base/reflection.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "populator_test.h"

namespace Zelvoran::Ui {
namespace {

/// Notes what a selector node is told, as "kind state".
class TransitionTest : public PopulatorTest {
public:
    TransitionTest() { frameTime = 1s / 16.0; }

    template <class TNode>
    Shared<TNode> Listen(const std::string& name) {
        const Shared<TNode> node = Node<TNode>(name);
        const auto note = [this](Event<const std::string&>& event, std::string kind) {
            event.Add(ui.Get(), [this, kind](const std::string& state) { heard.push_back(kind + " " + state); });
        };
        note(node->stateStartedAction, "started");
        note(node->stateCompleteAction, "complete");
        note(node->StateChangeHasStarted, "change");
        note(node->StateChangeHasEnded, "ended");
        return node;
    }
};

// A fade runs at one rate for its duration, lands on its target and says so on that refresh.
TEST_F(TransitionTest, AnAlphaSelectorFadesAtOneRateAndReportsTheEndOnArrival) {
    OpenNodes(R"({"type": "UiDataStorageNodeSelectorIndex", "name": "tab"})",
              R"({"name": "Fading", "rect": {}, "CanvasGroup": {},
                  "UiSelectorPopulatorAlpha": {"selectorData": "ui/panel#tab", "duration": 0.25,
                                               "disableRaycastAtZero": true, "stateList": {"0": 1, "1": 0}}})");
    const auto tab = Listen<UiDataStorageNodeSelectorIndex>("tab");
    const auto& group = The<Engine::CanvasGroup>("Fading");
    tab->index.SetValue(1);
    std::vector<std::string> frames;
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames(1);
        frames.push_back(fmt::format("{} {}", group.Alpha(), group.BlocksRaycasts()));
        for (const std::string& word : std::exchange(heard, {})) frames.back() += ", " + word;
    }
    EXPECT_THAT(frames, ElementsAre("0.75 true, change 1", "0.5 true", "0.25 true", "0 false, ended 1", "0 false"));
}

// The group keeps its alpha within 0 to 1, so a target beyond would never be reached and the fade never end.
TEST_F(TransitionTest, AnAlphaSelectorsFadeToATargetBeyondOneEnds) {
    OpenNodes(R"({"type": "UiDataStorageNodeSelectorIndex", "name": "tab"})",
              R"({"name": "Fading", "rect": {}, "CanvasGroup": {"alpha": 0.5},
                  "UiSelectorPopulatorAlpha": {"selectorData": "ui/panel#tab", "stateList": {"1": 1.5}}})");
    const auto tab = Listen<UiDataStorageNodeSelectorIndex>("tab");
    tab->index.SetValue(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("change 1", "ended 1"));
    EXPECT_EQ(The<Engine::CanvasGroup>("Fading").Alpha(), 1);
}

// Only what changes is switched, off before on, and the change ends with the event of the last state awaited.
TEST_F(TransitionTest, AnAnimatorSelectorSwitchesOnlyTheChangedStatesAndWaitsForEachOnesEvent) {
    OpenNodes(R"({"type": "UiDataStorageNodeSelectorGeneric", "name": "tabs"})",
              R"({"name": "Strip", "Animator": {"controller": {"parameters": {"A": "bool", "B": "bool", "C": "bool",
                                                                              "T": "bool"},
                                                               "states": {"Rest": {}}}},
                  "UiSelectorPopulatorAnimator": {"selectorData": "ui/panel#tabs",
                    "stateList": [{"state": "A"}, {"state": "B"}, {"state": "C"}, {"state": "T"}]}})");
    const auto tabs = Listen<UiDataStorageNodeSelectorGeneric>("tabs");
    const auto& animator = The<Engine::Animator>("Strip");
    const auto arrive = [&](const std::string& state) {
        const Engine::AnimationEvent event{.time = 0.5f, .method = "Trigger", .text = state};
        View("Strip")->SendMessage("Trigger", state, typeid(Engine::AnimationEvent), Writer().Write(event));
    };
    const auto bools = [&] {
        std::string on;
        for (const char* name : {"A", "B", "C", "T"}) on += animator.GetBool(name) ? name : "";
        return on;
    };
    tabs->SetCurrentStateString("A,C");
    EXPECT_THAT(TakeHeard(), ElementsAre("change A,C"));
    arrive("A");
    arrive("X");
    EXPECT_THAT(heard, IsEmpty());
    arrive("C");
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("ended A,C"));

    tabs->SetCurrentStateString("B,A");
    EXPECT_THAT(TakeHeard(), ElementsAre("change B,C"));
    EXPECT_EQ(bools(), "AB");
    tabs->SetCurrentStateString("B,A,T");
    EXPECT_THAT(TakeHeard(), ElementsAre("change T"));
    EXPECT_EQ(bools(), "ABT");
    arrive("T");
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("ended T"));
}

class SlideTest : public TransitionTest {
public:
    /// Two pages anchored to the lower left corner of a 200 by 100 parent, each resting at (50, 50).
    void OpenPages() {
        OpenNodes(R"({"type": "UiDataStorageNodeSelectorIndex", "name": "tab"})",
                  R"({"name": "Pages", "rect": {"sizeDelta": [200, 100]},
                      "UiSelectorPopulatorSlide": {"selectorData": "ui/panel#tab", "offset": [100, 0, 0],
                                                   "stateList": {"0": "A", "1": "B"}},
                      "children": [
                        {"name": "A", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [50, 50],
                                               "sizeDelta": [20, 20]}},
                        {"name": "B", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [50, 50],
                                               "sizeDelta": [20, 20]}}]})");
        tab = Listen<UiDataStorageNodeSelectorIndex>("tab");
        Run(2s);
        heard.clear();
    }
    Vector2 At(const std::string& page) const { return The<Engine::RectTransform>(page).AnchoredPosition(); }

    Shared<UiDataStorageNodeSelectorIndex> tab;
};

// The pages are switched off at set-up, which must leave them where content put them.
TEST_F(SlideTest, ASlidePageComesToRestWhereContentPutIt) {
    OpenPages();
    EXPECT_TRUE(View("A")->ActiveSelf());
    EXPECT_FALSE(View("B")->ActiveSelf());
    EXPECT_EQ(At("A"), Vector2(50, 50));
    EXPECT_EQ(At("B"), Vector2(50, 50));
}

// Half-way the old page is half out and the new one half in; a change meanwhile waits for the end.
TEST_F(SlideTest, ASlideMovesBothPagesAndTakesAChangeOnlyAfterItsEnd) {
    OpenPages();
    tab->index.SetValue(1);
    Run(0.5s);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("started 1", "change 1"));
    EXPECT_EQ(At("A"), Vector2(0, 50));
    EXPECT_EQ(At("B"), Vector2(100, 50));
    tab->index.SetValue(0);
    Run(0.375s);
    EXPECT_THAT(heard, IsEmpty());
    Run(0.25s);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("complete 0", "ended 0", "started 0", "change 0"));
    Run(1s);
    EXPECT_THAT(heard, ElementsAre("complete 0", "ended 0"));
    EXPECT_TRUE(View("A")->ActiveSelf());
    EXPECT_FALSE(View("B")->ActiveSelf());
    EXPECT_EQ(At("A"), Vector2(50, 50));
    EXPECT_EQ(At("B"), Vector2(50, 50));
}

// The parent grows during the slide: the page still comes to rest at its place against the parent's corner.
TEST_F(SlideTest, ASlidePageRestsInItsPlaceAfterTheParentWasResizedDuringTheSlide) {
    OpenPages();
    tab->index.SetValue(1);
    RunFrames(2);
    The<Engine::RectTransform>("Pages").SetSize(0, 400);
    Run(2s);
    EXPECT_TRUE(View("B")->ActiveSelf());
    EXPECT_EQ(At("B"), Vector2(50, 50));
    tab->index.SetValue(0);
    Run(2s);
    EXPECT_EQ(At("A"), Vector2(50, 50));
}

}
}
