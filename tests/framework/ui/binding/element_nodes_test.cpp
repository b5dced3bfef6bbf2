/*
 * Exercises the nodes behind single interface elements, from buttons, toggles and selectors to
 * animations, followed transforms and pictures that load later. A test opens its nodes from JSON
 * or creates one as a bare asset, acts on it as a view would, and compares what was raised.
 * Sounds, notifications and event handlers write to one log, so its order shows which came first.
 * Loading and animation need frames to run before their results can be checked.
 */
#include "base/format.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/pointer_event.h"
#include "framework/content/io/file_manager.h"
#include "framework/core/notifications/core_notifications.h"
#include "framework/foundation/device/haptic_feedback.h"
#include "framework/ui/binding/all_nodes.h"
#include "framework/ui/binding/ui_notifications.h"
#include "support/framework/panel_test.h"

namespace Testing {
namespace {

using namespace Zelvoran::Ui;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using State = UiDataStorageNodeAnimate::State;

enum class Badges { None = 0, A = 1, B = 2, C = 4 };
DESCRIBE_ENUM(Badges, None, A, B, C)
FLAG_OPERATORS(Badges)

class BadgeSelector : public UiDataStorageNodeSelectorBitmaskEnumeration<Badges> {};
class DoorSelector : public UiDataStorageNodeSelectorAnimationEnumeration<ToggleState> {};

class ElementNodesTest : public PanelTest {
public:
    ElementNodesTest() {
        // Played clips join the log under their name, so a sound's place among the other events
        // can be checked.
        ui->Listen<Zelvoran::NotificationPlayAudioClip>(
            ui, [this](const auto& played) { log.push_back(played.properties.clipName); });
    }

    /// Notes `entry` and the event's arguments in the log whenever it is raised.
    template <class... Arguments>
    void Log(Event<Arguments...>& event, std::string entry) {
        // Arguments follow the entry without a space: an empty entry with Click and "buy" becomes
        // "Clickbuy". A bool is written as True or False.
        event.Add(ui.Get(), [this, entry](Arguments... arguments) { log.push_back(Concat(entry, arguments...)); });
    }
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    std::vector<std::string> log;
};

TEST_F(ElementNodesTest, OnePressAFrameCountsAndAnErrorEndsIt) {
    OpenNodes(R"({"type": "UiDataStorageNodeButton", "name": "buy", "hapticMode": "LightImpact",
                  "yesAudio": {"audioClipProperties": "till"}},
                 {"type": "UiDataStorageNodeButton", "name": "other", "pressedSound": "None"})");
    Zelvoran::HapticFeedback::SetEnabled(true);
    const auto buy = Node<UiDataStorageNodeButton>("buy");
    const auto other = Node<UiDataStorageNodeButton>("other");
    Log(ui->SoundHasTriggered, "");
    ui->Listen<UiButtonNotification>(ui, [&](const auto& pressed) { log.push_back(pressed.Data->identifier); });
    buy->pressedAction.Add(ui.Get(), [] { throw Error("broke"); });
    // Comes after the throwing handler and is not reached, so its entry is missing from the log
    // below.
    Log(buy->pressedAction, "skipped");

    buy->OnPressed();
    // Ignored, since another button's press already counted in this frame. Turning singleTouch off
    // below lets the same button through without a new frame.
    other->OnPressed();
    EXPECT_THAT(TakeLog(), ElementsAre("till", "Clickbuy"));
    EXPECT_THAT(TakeCaughtErrors(), ElementsAre("broke"));
    EXPECT_EQ(platform.device.vibrations.size(), 1u);

    other->singleTouch = false;
    other->OnPressed();
    EXPECT_THAT(TakeLog(), ElementsAre("other"));
    // Clears the button's handlers while they are being run. The press still counts as handled, so
    // the log stays empty instead of gaining the notification's "other".
    other->pressedAction.Add(ui.Get(), [&] { other->ClearAllActions(); });
    other->pressedDownActionWithData.Add(ui.Get(),
                                         [this](const auto& pointer) { log.push_back(Concat(pointer.pointerId)); });
    other->OnPressed();
    EXPECT_THAT(TakeLog(), IsEmpty());

    // No clearing drops the down and up handlers that take the pointer.
    Engine::PointerEvent pointer;
    pointer.pointerId = 7;
    other->OnPressedDown(nullptr);
    other->OnPressedDown(&pointer);
    EXPECT_THAT(TakeLog(), ElementsAre("7"));
}

TEST_F(ElementNodesTest, AToggleWithoutHandlersTellsTheBus) {
    OpenNodes(R"({"type": "UiDataStorageNodeToggle", "name": "toggle"})");
    const auto toggle = Node<UiDataStorageNodeToggle>("toggle");
    ui->Listen<UiToggleNotification>(ui, [&](const auto& toggled) { log.push_back(Concat("bus ", toggled.Ticked)); });
    // The notification goes out while tickedAction has no handler; adding one moves the next
    // change from the bus to the handler.
    toggle->OnTickedChanged(true);
    Log(toggle->tickedAction, "handler ");
    toggle->OnTickedChanged(false);
    EXPECT_THAT(log, ElementsAre("bus True", "handler False"));
}

TEST_F(ElementNodesTest, EnableFollowsWhatCodeWrites) {
    OpenNodes(R"({"type": "UiDataStorageNodeEnable", "name": "enable", "enabledSelf": true})");
    const auto enable = Node<UiDataStorageNodeEnable>("enable");
    Log(enable->StateChangeHasEnded, "");
    // The authored true doesn't count here: the state reads Default until code writes enabledSelf.
    EXPECT_EQ(enable->CurrentStateString(), "Default");
    enable->enabledSelf.SetValue(false);
    enable->enabledSelf.SetValue(true);
    enable->enabledSelf.SetValue(true);
    enable->enabledSelf.Unset();
    // Unset reports twice, Disabled as the value falls back to false and Default as it is no
    // longer set. The repeated true reports nothing.
    EXPECT_THAT(log, ElementsAre("Disabled", "Enabled", "Disabled", "Default"));
}

TEST_F(ElementNodesTest, BitmaskSelectorNamesItsFlagsAndReportsRealChanges) {
    const auto badges = Engine::CreateAsset<BadgeSelector>();
    Log(badges->stateSetAction, "set");
    EXPECT_TRUE(badges->SetState(Badges::C | Badges::A));
    EXPECT_FALSE(badges->SetState(Badges::A));
    EXPECT_FALSE(badges->UnsetState(Badges::B));
    EXPECT_EQ(badges->CurrentStateString(), "A,C");
    // HasState asks for all the given flags, so A alone isn't enough.
    EXPECT_FALSE(badges->HasState(Badges::A | Badges::B));
    badges->ClearState();
    badges->ClearState();
    EXPECT_EQ(badges->CurrentStateString(), "");
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(ElementNodesTest, CompletionActionsRunUntilTheyStop) {
    using enum UiDataStorageNode::ActionState;
    const auto door = Engine::CreateAsset<DoorSelector>();
    door->AddStateCompleteAction([&](ToggleState) {
        // Joins during the first completion but runs from the next one on, so no "On" follows
        // "once" directly. It returns Continue and stays, while the outer action returns Stop and
        // goes.
        door->AddStateCompleteAction([&](ToggleState state) { return log.push_back(EnumName(state)), Continue; });
        return log.push_back("once"), Stop;
    });
    for (const char* state : {"On", "Off", "On"}) door->OnStateComplete(state);
    EXPECT_THAT(log, ElementsAre("once", "Off", "On"));
    EXPECT_THROW(door->OnStateComplete("on"), ArgumentError);
}

TEST_F(ElementNodesTest, AnimateRunsToEitherEndAndSoundsOnTheWayBack) {
    OpenNodes(R"({"type": "UiDataStorageNodeAnimate", "name": "slide",
                  "forwardAudio": {"audioClipProperties": "in"}, "backwardAudio": {"audioClipProperties": "out"}})");
    const auto slide = Node<UiDataStorageNodeAnimate>("slide");
    Log(slide->reachedEndOfPlaybackEvent, "end");
    Log(slide->reachedStartOfPlaybackEvent, "start");
    slide->SetAnimateState(State::Forward);
    Run(1s);
    // No length was set yet, so the position stays at 0 however long it runs.
    EXPECT_EQ(slide->NormalizedPlaybackTime(), 0);

    slide->SetAnimationTimeValues(2);
    Run(1s);
    EXPECT_NEAR(slide->NormalizedPlaybackTime(), 0.5, 0.02);
    Run(1.1s);
    // With a length of 0, a single frame is enough to get from the end to the start.
    slide->SetAnimationTimeValues(0);
    slide->SetAnimateState(State::Backward);
    RunFrames();
    slide->SetAnimateState(State::Forward);
    EXPECT_THAT(TakeLog(), ElementsAre("end", "out", "start", "in"));

    Log(slide->stateHasChangedEvent, "");
    // The event's argument is True for the running states Forward and Backward and False for End
    // and Start. The second Forward is no change, so five writes leave four notices. The "out"
    // sound comes ahead of its notice.
    for (const State state : {State::End, State::Forward, State::Forward, State::Start, State::Backward}) {
        slide->SetAnimateState(state);
    }
    EXPECT_THAT(TakeLog(), ElementsAre("False", "True", "False", "out", "True"));
}

TEST_F(ElementNodesTest, CopiesMadeDuringAnAnimationAreCountedExactly) {
    OpenNodes(R"({"type": "UiDataStorageNodeList", "name": "list", "element": {"components": [
                     {"type": "UiDataStorageNodeImage", "name": "icon", "animatorList": ["#spin"]},
                     {"type": "UiDataStorageNodeAnimate", "name": "spin", "looping": true}]}})");
    const auto list = Node<UiDataStorageNodeList>("list");
    const auto spin = Node<UiDataStorageNodeAnimate>("spin");
    spin->SetAnimationTimeValues(0.1f);
    spin->SetAnimateState(State::Backward);
    // This is ten lengths of 0.1 seconds: a looping run doesn't stop at the start, so the state
    // stays Backward.
    Run(1s);
    EXPECT_EQ(spin->AnimateState(), State::Backward);
    EXPECT_EQ(Node<UiDataStorageNodeImage>("icon")->AnimatorReferenceCount(), 1);

    const auto cell = ui->CloneListElement<UiDataStorageNodeCell>(*panel, *list);
    const auto icon = cell->FirstImage();
    RunFrames(3);
    // The copy is made while the template's count is 1. Taking that count over and then adding its
    // own would give 2.
    EXPECT_EQ(icon->AnimatorReferenceCount(), 1);

    icon->OnShutdown();
    RunFrames(2);
    EXPECT_EQ(icon->AnimatorReferenceCount(), 0);
    spin->SetAnimateState(State::Start);
    RunFrames();
    EXPECT_EQ(Node<UiDataStorageNodeImage>("icon")->AnimatorReferenceCount(), 0);
}

// A length of 0 makes the speed infinite; a looping run then wraps once a frame instead of going to NaN.
TEST_F(ElementNodesTest, ALoopingAnimationWithoutLengthKeepsItsPositionInRange) {
    OpenNodes(R"({"type": "UiDataStorageNodeAnimate", "name": "spin", "looping": true})");
    const auto spin = Node<UiDataStorageNodeAnimate>("spin");
    spin->SetAnimationTimeValues(0);
    for (const State state : {State::Forward, State::Backward}) {
        spin->SetAnimateState(state);
        RunFrames(2);
        EXPECT_EQ(spin->AnimateState(), state);
        // NaN fails both comparisons, so the pair also catches a position that is no number.
        EXPECT_GE(spin->NormalizedPlaybackTime(), 0) << EnumName(state);
        EXPECT_LE(spin->NormalizedPlaybackTime(), 1) << EnumName(state);
    }
}

TEST_F(ElementNodesTest, PageSnapReportsOnlyWhatChanged) {
    const auto snap = Engine::CreateAsset<UiDataStorageNodeScrollViewPageSnap>();
    Log(snap->InstanceHasRegistered, "new ");
    Log(snap->instancePageChanged, "page ");
    snap->RegisterInstance("", 1, 1, 1);
    snap->RegisterInstance("a", 0, 5, 2);
    snap->RegisterInstance("a", 3, 5, 2);
    snap->RegisterInstance("a", 3, 5, 2);
    EXPECT_EQ(snap->FirstInstancePriorityPage(), 2);
    // Removes the instance while its page change is being reported. RegisterInstance must not
    // bring it back afterwards.
    snap->instancePageChanged.Add(ui.Get(), [&](const std::string& id) { snap->UnregisterInstance(id); });
    snap->RegisterInstance("a", 4, 6, 2);
    EXPECT_THAT(log, ElementsAre("new a", "page a", "page a"));
    EXPECT_FALSE(snap->FirstInstance());
}

TEST_F(ElementNodesTest, ATransformFollowsTheChosenViewOfAnother) {
    using enum UiDataStorageNodeTransform::FollowMode;
    const auto leader = Engine::CreateAsset<UiDataStorageNodeTransform>();
    const auto follower = Engine::CreateAsset<UiDataStorageNodeTransform>();
    follower->FollowOtherElement(*leader, Rectangle, {1, 2, 0}, "b");
    leader->RegisterInstance("a", false, {10, 10, 0}, {0, 0, 5, 5}, 0);
    EXPECT_FALSE(follower->screenRectangle.Assigned());
    leader->RegisterInstance("b", true, {20, 20, 0}, {10, 10, 5, 5}, 0);
    // The offset moves the corner and leaves the size: 10 + 1, 10 + 2, 5, 5. The earlier report of
    // "a" had no effect because "b" is followed.
    EXPECT_EQ(follower->screenRectangle.Value(), (Rect{11, 12, 5, 5}));
    EXPECT_EQ(leader->TryGetEnabledInstance(), "b");

    follower->FollowOtherElement(*leader, Position);
    leader->RegisterInstance("b", true, {30, 30, 0}, {}, 0);
    follower->UnfollowOtherElement();
    leader->RegisterInstance("a", true, {}, {}, 0);
    // With no id given, the instance registered first is followed, so this is the position of "a"
    // and not the 30, 30 reported by "b". The last report comes after unfollowing and changes
    // nothing.
    EXPECT_EQ(follower->screenPosition.Value(), Vector3(10, 10, 0));

    // A mode that cannot be copied fails also on a report of another instance than the followed one.
    follower->FollowOtherElement(*leader, static_cast<UiDataStorageNodeTransform::FollowMode>(7), {}, "b");
    EXPECT_THROW(leader->RegisterInstance("a", true, {}, {}, 0), ArgumentError);
}

TEST_F(ElementNodesTest, OnlyTheLastReferenceIsLoaded) {
    AddFile("first.template.json", "{}");
    AddFile("second.template.json", R"({"name": "Second", "SpriteReference": {"sprite": "dot"}})");
    AddFile("dot.png", TextOf(Engine::Picture(2, 2).EncodePng()));
    OpenNodes(R"({"type": "UiDataStorageNodePrefabReference", "name": "card"},
                 {"type": "UiDataStorageNodeImageReference", "name": "icon"})");
    const auto card = Node<UiDataStorageNodePrefabReference>("card");
    const auto icon = Node<UiDataStorageNodeImageReference>("icon");
    card->onLoaded.Add(ui.Get(), [&](const auto& loaded) { log.push_back(loaded->Name()); });
    // No frame runs between the calls, so "first" is replaced before its load is announced, and
    // the repeated "second" is announced once.
    for (const char* name : {"first", "second", "second"}) {
        card->SetReference(name);
        icon->SetReference(name);
    }
    RunFrames(4);
    EXPECT_THAT(log, ElementsAre("Second"));
    EXPECT_TRUE(icon->sprite.Value());

    card->SetReference("missing");
    icon->SetReference("missing");
    RunFrames(4);
    // A failed load clears what the earlier one had set, so the old picture doesn't stay.
    EXPECT_FALSE(card->prefab.Assigned() || icon->sprite.Assigned() || icon->imageReference.Assigned());
}

TEST_F(ElementNodesTest, AMeshColourMapIsBuiltOnceAndRefusesARepeatedId) {
    OpenNodes(R"({"type": "UiDataStorageNodeMesh", "name": "mesh", "shaderColourList": [{"id": "_Tint"}, {}]},
                 {"type": "UiDataStorageNodeMesh", "name": "twice", "shaderColourList": [{"id": "a"}, {"id": "a"}]})");
    const auto mesh = Node<UiDataStorageNodeMesh>("mesh");
    EXPECT_THAT(mesh->ShaderColourMap().Keys(), ElementsAre("_Tint", ""));
    mesh->shaderColourList.pop_back();
    EXPECT_EQ(mesh->ShaderColourMap().size(), 2u) << "kept from the first read";
    // The repeated id is refused when the map is read, not when the nodes are opened.
    EXPECT_THROW(Node<UiDataStorageNodeMesh>("twice")->ShaderColourMap(), ArgumentError);
}

TEST_F(ElementNodesTest, AParticleBurstLastsUntilTheEndOfTheNextFrame) {
    OpenNodes(R"({"type": "UiDataStorageNodeParticlePrefab", "name": "burst"})");
    const auto burst = Node<UiDataStorageNodeParticlePrefab>("burst");
    burst->Trigger();
    EXPECT_TRUE(burst->active.Value());
    // One frame ends the burst by unsetting the value, not by writing false.
    RunFrames();
    EXPECT_FALSE(burst->active.Assigned());
}

class ImageUrlTest : public PanelTest {
public:
    ImageUrlTest() {
        // Both nodes name the same cache folder, so one can use the file the other saved for the
        // same address.
        OpenNodes(R"({"type": "UiDataStorageNodeImageUrl", "name": "a", "cacheFolder": "pictures"},
                     {"type": "UiDataStorageNodeImageUrl", "name": "b", "cacheFolder": "pictures"})");
        a = Node<UiDataStorageNodeImageUrl>("a");
        b = Node<UiDataStorageNodeImageUrl>("b");
    }

    void Serve(std::string body) { platform.http.responses[url].body = std::move(body); }
    bool Shows(const Shared<UiDataStorageNodeImageUrl>& image) {
        const auto hasArrived = [&] { return Zelvoran::Io::FileManager::WaitForWork(), image->texture.Assigned(); };
        // Value throws while nothing is assigned, so the width is read only once the texture has
        // arrived; 3 is the width of the served picture.
        return RunUntil(1s, hasArrived) && image->texture.Value()->Width() == 3;
    }

    const std::string url = "https://example.org/badge.png";
    const std::string picture = TextOf(Engine::Picture(3, 3).EncodePng());
    Shared<UiDataStorageNodeImageUrl> a, b;
};

TEST_F(ImageUrlTest, OnlyAGoodDownloadIsCached) {
    a->SetUrl(url);
    RunFrames(3);
    a->Unset();
    Serve("no picture");
    a->SetUrl(url);
    RunFrames(3);
    EXPECT_EQ(TakeCaughtErrors().size(), 1u);
    EXPECT_FALSE(a->texture.Assigned());

    Serve(picture);
    a->Unset();
    a->SetUrl(url);
    b->SetUrl(url);
    EXPECT_TRUE(Shows(a));
    EXPECT_TRUE(Shows(b));
    // Three downloads for a, as neither failure was cached, and one read of the saved file for b.
    ASSERT_EQ(platform.http.requests.size(), 4u);
    EXPECT_TRUE(platform.http.requests.back().url.starts_with("file://"));
}

TEST_F(ImageUrlTest, CancellingPassesTheCacheFileOn) {
    Serve(picture);
    a->SetUrl(url);
    b->SetUrl(url);
    // The request of a came first, so b must not be left waiting for a file that a no longer
    // provides.
    a->Cancel();
    EXPECT_TRUE(Shows(b));
    EXPECT_FALSE(a->texture.Assigned());
}

}
}
