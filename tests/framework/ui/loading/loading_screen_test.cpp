/*
 * Drives loading screens through load, display, hide and disposal, and checks what they report and
 * in what order. The start, visible and hidden notifications, the one-shot callbacks and the load
 * result all append to one shared log, so a single comparison covers the order between them.
 * Taking the log empties it, so each comparison sees just the lines since the previous take. Time
 * passes only when a test runs frames; an expectation with no run before it demands an immediate
 * effect. The last test goes through the manager instead of calling a screen directly.
 */
#include "framework/ui/loading/loading_screen.h"
#include "engine/text/label.h"
#include "framework/ui/binding/all_nodes.h"
#include "framework/ui/binding/panel.h"
#include "support/framework/panel_test.h"

namespace Testing {
namespace {

using namespace Zelvoran::Ui;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Zelvoran::DefaultAsynchronousOperationOf;
using Zelvoran::FailureCallbacks;
using Flags = LoadingScreen::DisplayFlags;
using State = UiDataStorageNodeAnimate::State;

class TestLoadingScreens : public LoadingScreenManager {
public:
    using LoadingScreenManager::defaultScreen;

protected:
    // The manager's default screen gets the same panel name that Create uses by default, so its
    // log lines also read "loading".
    std::string LoadingScreenSceneName() const override { return "loading"; }
    Ref<UiManager> AcquireUiManager() override { return GetInitialiser()->AcquireManager<TestUiManager>(); }
};
REGISTER_TYPE(TestLoadingScreens);

class LoadingScreenTest : public PanelTest {
public:
    LoadingScreenTest() : PanelTest({&TypeOf<TestLoadingScreens>()}) {
        Mount("tests/framework/ui/loading/screens");
        // The Tip label must end up with this translated text, which the first test reads back
        // from the built panel.
        ui->translations = {{"loc_tip_loading", "Check the duty roster"}};
        // Each notification carries its screen, and Note adds that screen's name, so lines from
        // two screens in one test can be told apart.
        ui->Listen<NotificationLoadingScreenStart>(ui,
                                                   [this](const auto& heard) { Note("start", heard.loadingScreen); });
        ui->Listen<NotificationOnLoadingScreenFullyVisible>(
            ui, [this](const auto& heard) { Note("visible", heard.loadingScreen); });
        ui->Listen<NotificationOnLoadingScreenFullyHidden>(
            ui, [this](const auto& heard) { Note("hidden", heard.loadingScreen); });
    }

    // Returns before the panel has loaded. The outcome arrives later as "loaded" or "cancelled" in
    // the log, so tests can make requests or dispose in between.
    Shared<LoadingScreen> Create(const std::string& name = "loading") {
        return LoadingScreen::Create<LoadingScreen>(
            *initialiser, *ui, name,
            DefaultAsynchronousOperationOf<Ref<LoadingScreen>>([this](Ref<LoadingScreen>) { log.push_back("loaded"); },
                                                               Cancelled()));
    }
    FailureCallbacks Cancelled() {
        FailureCallbacks failures;
        failures.cancelAction.Add(ui.operator->(), Action<>([this] { log.push_back("cancelled"); }));
        return failures;
    }
    void Loaded(const Shared<LoadingScreen>& screen) {
        // A failed ASSERT leaves just this helper, not the test that called it.
        ASSERT_TRUE(RunUntil(1s, [&] { return screen->Ready(); }));
        RunFrames();
    }
    // Looks the panel up afresh on each call. Once the panel is closed the lookup throws
    // KeyNotFoundError, so this and the helpers built on it need an open panel.
    Shared<UiDataPanelLoadingScreen> Data(const std::string& name) const {
        return ui->GetPanelByName(name)->GetPanelData<UiDataPanelLoadingScreen>();
    }
    Shared<UiDataStorageNodeAnimate> Transition(const std::string& name) const {
        return Data(name)->mainLoadingTransition;
    }
    // Reads the canvas node's data, not the scene. Whether the object itself was switched off is
    // checked separately through Part("Canvas").
    bool Hidden(const std::string& name) const { return Data(name)->canvas->disabled.Value(); }
    /// An object of the loading screen's panel.
    Ref<Engine::GameObject> Part(const std::string& name) const {
        // The panel is fixed to "loading"; the argument names an object below its first root, so
        // this cannot inspect the "other" screen.
        const Ref<Engine::GameObject> root = ui->GetPanelByName("loading")->GetScene()->RootGameObjectList().at(0);
        return root->FindDescendant(name);
    }
    Action<Ref<LoadingScreen>> Called(std::string line) {
        // The text is captured by value because the callback may run long after Called has
        // returned.
        return [this, line](Ref<LoadingScreen> screen) { Note(line, screen); };
    }
    void Note(const std::string& line, const Ref<LoadingScreen>& screen) {
        // A null screen is logged as "none", which is what the manager passes when it has nothing
        // to hide.
        log.push_back(line + " " + (screen ? screen->Name() : "none"));
    }
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    std::vector<std::string> log;
};

TEST_F(LoadingScreenTest, PlaysInAndOutAndKeepsAnUnreachedCallbackForTheNextEnd) {
    const auto screen = Create();
    Loaded(screen);
    EXPECT_THAT(TakeLog(), ElementsAre("loaded"));
    EXPECT_TRUE(Hidden("loading"));
    // A hidden panel animates nothing, so hiding it again reports at once.
    screen->Hide(Called("gone"));
    EXPECT_THAT(TakeLog(), ElementsAre("gone loading", "hidden loading"));

    screen->Display(Flags::None, Called("shown"));
    EXPECT_FALSE(Hidden("loading"));
    // The transition is still under way here: a quarter of a second brings the curtain to about
    // half its scale. The hide therefore overtakes the display, and "shown" is missing from the
    // next log.
    Run(0.2s);
    screen->Hide(Called("gone"));
    Run(1s);
    EXPECT_THAT(TakeLog(), ElementsAre("start loading", "gone loading", "hidden loading"));
    EXPECT_TRUE(Hidden("loading"));

    EXPECT_FALSE(Part("Canvas")->ActiveSelf());

    // No callback is given this time, so the "shown loading" expected below is the one left over
    // from the interrupted display.
    screen->Display(Flags::None);
    Run(0.25s);
    EXPECT_TRUE(Part("Canvas")->ActiveSelf());
    EXPECT_NEAR(Part("Curtain")->GetTransform().LocalScale().x, 0.5f, 0.05f);
    Run(1s);
    EXPECT_THAT(TakeLog(), ElementsAre("start loading", "shown loading", "visible loading"));
    EXPECT_EQ(Transition("loading")->AnimateState(), State::End);
    EXPECT_FLOAT_EQ(Part("Curtain")->GetTransform().LocalScale().x, 1);
    EXPECT_EQ(Part("Tip")->GetComponent<Engine::Label>()->Text(), "Check the duty roster");
    screen->Hide();
    Run(1s);
    // "gone" was used up by the earlier hide, so the notification stands alone.
    EXPECT_THAT(TakeLog(), ElementsAre("hidden loading"));
    EXPECT_FALSE(Part("Canvas")->ActiveSelf());
}

TEST_F(LoadingScreenTest, AnInstantDisplayReportsAtOnceAndDisposingWhenHiddenClosesThePanelForGood) {
    const auto screen = Create();
    Loaded(screen);
    TakeLog();
    screen->Display(Flags::Instant | Flags::DisposeWhenHidden, Called("shown"));
    // No frame runs between the display and this check, so an instant display must reach its end
    // inside the call, with the callback ahead of the visible notification.
    EXPECT_THAT(TakeLog(), ElementsAre("start loading", "shown loading", "visible loading"));
    screen->Hide(Called("gone"));
    Run(1s);
    EXPECT_THAT(TakeLog(), ElementsAre("gone loading", "hidden loading"));
    EXPECT_FALSE(screen->Ready());
    RunFrames(2);
    EXPECT_THROW(ui->GetPanelByName("loading"), KeyNotFoundError);

    // Its panel never comes back, so a display is refused rather than left waiting, and a hide is done already.
    EXPECT_THROW(screen->Display(Flags::None, Called("shown")), ObjectDisposedError);
    screen->Hide(Called("gone"));
    RunFrames(10);
    // There is no second "hidden", since nothing was hidden, and no "shown" from the refused
    // display.
    EXPECT_THAT(TakeLog(), ElementsAre("gone loading"));
}

// The one-shot callbacks are taken before they run, so one given by a callback waits for the next end.
TEST_F(LoadingScreenTest, ACallbackGivenByACallbackIsCalledAtTheNextEnd) {
    const auto screen = Create();
    Loaded(screen);
    TakeLog();
    screen->Display(Flags::None, [&](Ref<LoadingScreen>) {
        log.push_back("first");
        // This runs inside the end of the first display. Its "start" is therefore logged before
        // the first "visible", and "again" waits for the second end.
        screen->Display(Flags::None, Called("again"));
    });
    Run(1s);
    EXPECT_THAT(TakeLog(), ElementsAre("start loading", "first", "start loading", "visible loading", "again loading",
                                       "visible loading"));
    screen->Hide([&](Ref<LoadingScreen>) {
        log.push_back("gone");
        // The nested hide follows the same pattern: the first "hidden" is still reported before
        // "gone again".
        screen->Hide(Called("gone again"));
    });
    Run(1s);
    EXPECT_THAT(TakeLog(), ElementsAre("gone", "hidden loading", "gone again loading", "hidden loading"));
}

TEST_F(LoadingScreenTest, TheLastRequestMadeWhileLoadingIsAppliedOnceLoaded) {
    const auto shown = Create();
    shown->Hide(Called("gone"));
    shown->Display(Flags::Instant, Called("shown"));
    const auto hidden = Create("other");
    hidden->Display(Flags::None, Called("shown"));
    hidden->Hide(Called("gone"));
    // Requests made before the load finishes leave no trace yet, not even a start notification.
    // The two screens get their requests in opposite orders, so one must end shown and the other
    // hidden.
    EXPECT_THAT(log, IsEmpty());

    Loaded(shown);
    Loaded(hidden);
    // The pending request is applied before the load is reported, so "loaded" closes each screen's
    // group of lines below.
    Run(1s);
    EXPECT_FALSE(Hidden("loading"));
    EXPECT_TRUE(Hidden("other"));
    // The callbacks of the request that was overtaken still wait for their own end.
    EXPECT_THAT(TakeLog(), ElementsAre("start loading", "shown loading", "visible loading", "loaded", "gone other",
                                       "hidden other", "loaded"));
}

TEST_F(LoadingScreenTest, DisposingBeforeThePanelHasLoadedCancelsTheLoad) {
    const auto screen = Create();
    screen->Display(Flags::None, Called("shown"));
    screen->Dispose();
    // Ten frames give a load that was not really cancelled the chance to finish late and log
    // "loaded" or "shown".
    RunFrames(10);
    EXPECT_FALSE(screen->Ready());
    EXPECT_THROW(ui->GetPanelByName("loading"), KeyNotFoundError);
    EXPECT_THAT(TakeLog(), ElementsAre("cancelled"));
    EXPECT_THAT(TakeCaughtErrors(), IsEmpty());
}

TEST_F(LoadingScreenTest, AMissingPanelReachesTheCallerAsAFailure) {
    // Both failure paths are wired up, so a lone "failed" also proves that a missing panel is not
    // reported as a cancellation.
    FailureCallbacks failures = Cancelled();
    failures.failedAction.Add(
        ui.operator->(), Action<const Shared<Zelvoran::IError>&>([this](const auto&) { log.push_back("failed"); }));
    const auto screen =
        LoadingScreen::Create<LoadingScreen>(*initialiser, *ui, "nowhere",
                                             DefaultAsynchronousOperationOf<Ref<LoadingScreen>>(
                                                 [this](Ref<LoadingScreen>) { log.push_back("loaded"); }, failures));
    screen->Display(Flags::None, Called("shown"));
    RunFrames(10);
    EXPECT_THAT(TakeLog(), ElementsAre("failed"));
    EXPECT_FALSE(screen->Ready());
}

TEST_F(LoadingScreenTest, TheManagerShowsOneScreenAtATime) {
    const auto screens = GetManager<TestLoadingScreens>();
    screens->Hide(Called("nothing to hide"));
    EXPECT_THAT(TakeLog(), ElementsAre("nothing to hide none"));

    screens->Initialise(true);
    EXPECT_THROW(screens->Initialise(false), InvalidOperationError);
    Loaded(screens->defaultScreen);
    Run(1s);
    EXPECT_EQ(screens->CurrentScreen(), screens->defaultScreen);
    // The manager created this screen without the fixture's load callback, so no "loaded" line
    // appears. The start and visible lines come from Initialise(true), as the test has not called
    // Show.
    EXPECT_THAT(TakeLog(), ElementsAre("start loading", "visible loading"));

    const auto other = Create("other");
    Loaded(other);
    TakeLog();
    screens->Show(other, Flags::None, Called("shown"));
    Run(1s);
    // The old screen is hidden before the new one reports that it is shown.
    EXPECT_THAT(TakeLog(), ElementsAre("start other", "hidden loading", "shown other", "visible other"));
    EXPECT_TRUE(Hidden("loading"));

    screens->Hide(Called("gone"));
    Run(1s);
    EXPECT_THAT(TakeLog(), ElementsAre("gone other", "hidden other"));
    // Hiding leaves no current screen; the default one does not come back in its place.
    EXPECT_FALSE(screens->CurrentScreen());
}

}
}
