/*
 * Drives the UI manager through the whole life of a panel: loading, input blocking, list cells,
 * shared data, delayed actions, occlusion, taps and closing. The fixture registers a "shop" panel
 * that most tests open as ShopPanel, whose nodes come from ShopData. Many tests make a callback
 * throw or close the panel halfway, then check that input is given back and that the caught errors
 * are the expected ones. The last two tests need no scene and check the short forms of numbers and
 * times.
 */
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/notifications/notification_manager.h"
#include "framework/ui/binding/all_nodes.h"
#include "framework/ui/binding/ui_input.h"
#include "framework/ui/binding/ui_notifications.h"
#include "framework/ui/binding/ui_panel.h"
#include "support/framework/panel_test.h"

namespace Testing {
namespace {

using namespace Zelvoran::Ui;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Panel data with one node of each kind that the tests need: a text, a button, a list with its
// order, a number and a text that embeds the number.
class ShopData : public UiDataStorageNodePanel {
public:
    static void Describe(Reflect<ShopData>& type) {
        // MadeWhenAbsent() lets content leave a field out. The fixture's panel names neither
        // closeButton nor price, yet the panel's constructor and "#price" rely on both being
        // there.
        type.Field("title", &ShopData::title).MadeWhenAbsent();
        type.Field("closeButton", &ShopData::closeButton).MadeWhenAbsent();
        type.Field("offers", &ShopData::offers).MadeWhenAbsent();
        type.Field("price", &ShopData::price).MadeWhenAbsent();
        type.Field("label", &ShopData::label).MadeWhenAbsent();
    }

    Shared<UiDataStorageNodeText> title;
    Shared<UiDataStorageNodeButton> closeButton;
    Shared<UiDataStorageNodeList> offers;
    Shared<UiDataStorageNodeNumberText> price;
    Shared<UiDataStorageNodeRawText> label;
};
// Registration makes the type known under the name that "type" gives in the JSON.
REGISTER_TYPE(ShopData);

// A panel that closes itself from its own button. It also makes the base class's delayed actions
// public, so that tests can start them.
class ShopPanel : public UiManager::Panel {
public:
    // The base must be built first, because `nodes` is fetched from the storage it holds; only
    // then can the button's action be attached.
    ShopPanel(Shared<Zelvoran::IScene> scene, Shared<UiDataStorage> storage,
              std::vector<Shared<UiDataStorage>> secondary)
        : Panel(scene, storage, secondary), nodes(GetPanelData<ShopData>()) {
        nodes->closeButton->pressedAction.Add(this, &ShopPanel::Close);
    }

    using Panel::DelayedAction;
    using Panel::DelayedActionBlocked;

    Shared<ShopData> nodes;
};

class UiManagerTest : public PanelTest {
public:
    UiManagerTest() {
        ui->translations = {{"loc_shop", "Shop"}};
        // The list's element is made of the label and the price, so every cell gets copies of
        // both, and the label refers to the price.
        AddPanel("shop", R"({"type": "ShopData", "title": {"text": "loc_shop"},
                             "label": {"text": "Costs {price}", "substitutionList": ["#price"]},
                             "offers": {"element": {"components": ["#label", "#price"]}, "order": {}}})",
                 R"({"name": "Back", "Image": {}})");
    }

    // Looks at the raycaster on the panel's canvas, which shows whether a block really reached the
    // panel and not just the manager's own state.
    bool TakesInput() { return View("Canvas")->GetComponent<GraphicRaycaster>()->Enabled(); }
    template <class Notification>
    void Hear(Action<const Notification&> action) {
        ui->Listen<Notification>(ui, std::move(action));
    }

    std::vector<std::string> log;
};

TEST_F(UiManagerTest, APanelClosesFromItsOwnButtonAndOpensAgainAsAuthored) {
    Hear<NotificationUiPanel>([&](const auto& heard) { log.push_back(EnumName(heard.PanelState)); });
    auto shop = OpenPanel<ShopPanel>("shop");
    EXPECT_EQ(ui->GetPanelByName("shop"), shop);
    // The panel's scene brings an event system, which must be gone once the panel is open.
    EXPECT_FALSE(View("EventSystem"));
    EXPECT_EQ(shop->nodes->title->AssignedText(), "Shop");
    // Changes one text and adds a cell, so that the second opening would show whether the stored
    // content was altered.
    shop->nodes->title->text.SetValue("other");
    ui->CloneListElement(*shop, *shop->nodes->offers);

    // A plain reference, because the test gives up its own handles next. The button then closes
    // the panel it belongs to from inside its own call.
    UiDataStorageNodeButton& button = *shop->nodes->closeButton;
    panel = shop = nullptr;
    button.OnPressed();
    EXPECT_THROW(ui->GetPanelByName("shop"), KeyNotFoundError);
    RunFrames(2);

    shop = OpenPanel<ShopPanel>("shop");
    EXPECT_EQ(shop->nodes->title->AssignedText(), "Shop");
    EXPECT_EQ(shop->nodes->offers->Count(), 0);
    EXPECT_THAT(log, ElementsAre("Opened", "Closed", "Opened"));
}

TEST_F(UiManagerTest, LoadingBlocksEveryPanelUntilTheFrameAfter) {
    // An empty panel is open beforehand, so that there is a raycaster on which to see the block.
    OpenNodes("");
    bool isLoaded = false;
    ui->Load<ShopPanel>("shop", [&](const auto&) { isLoaded = true; });
    EXPECT_FALSE(TakesInput());
    ASSERT_TRUE(RunUntil(1s, [&] { return isLoaded; }));
    EXPECT_TRUE(ui->IsHandlingInput());

    const auto blocker = ui->BlockInput();
    RunFrames(2);
    EXPECT_FALSE(TakesInput());
    // The last block to go restores input at once, without waiting for a frame. A second Dispose()
    // throws and must leave the count of blocks as it is.
    blocker->Dispose();
    EXPECT_TRUE(TakesInput());
    EXPECT_THROW(blocker->Dispose(), InvalidOperationError);
    EXPECT_FALSE(ui->InputBlocked());
}

TEST_F(UiManagerTest, ARemovedRaycasterTakesOutOnlyOneOfItsEntries) {
    const auto shop = OpenPanel<ShopPanel>("shop");
    UiPanel& view = *shop->View();
    GraphicRaycaster& raycaster = *View("Canvas")->GetComponent<GraphicRaycaster>();
    // Opening the panel has already listed this raycaster, so it is now listed twice; one removal
    // must leave one entry.
    view.OnRaycasterAdded(raycaster);
    view.OnRaycasterRemoved(raycaster);
    ASSERT_EQ(view.RaycasterList().size(), 1u);
    EXPECT_EQ(view.RaycasterList().front(), &raycaster);
}

TEST_F(UiManagerTest, NoEndOfALoadLeavesInputBlocked) {
    // One operation serves every load below. Its completion and its failure callback both throw,
    // so each way for a load to end is met: cancelled, refused at once, failed, and completed with
    // an error.
    Zelvoran::DefaultAsynchronousOperationOf<Shared<Panel>> operation([](const auto&) { throw Error("completion"); });
    operation.cancelAction.Add(ui.Get(), [&] { log.push_back("cancelled"); });
    operation.failedAction.Add(ui.Get(), [&](const auto&) {
        log.push_back("failed");
        throw Error("caller");
    });

    ui->Load<Panel>("shop", operation)->Cancel();
    EXPECT_FALSE(ui->InputBlocked());
    // An empty name is refused by the call itself, so the failure callback is not called and
    // "failed" appears just once in the log, for the missing scene.
    EXPECT_THROW(ui->Load<Panel>("", operation), InvalidOperationError);
    EXPECT_FALSE(ui->InputBlocked());
    ui->Load<Panel>("missing", operation);
    RunFrames(5);
    // The caller's failure callback threw, and input came back all the same.
    EXPECT_FALSE(ui->InputBlocked());
    EXPECT_THAT(log, ElementsAre("cancelled", "failed"));
    EXPECT_THAT(TakeCaughtErrors(), ElementsAre("caller"));

    const auto handle = ui->Load<Panel>("shop", operation);
    RunFrames(5);
    EXPECT_THAT(TakeCaughtErrors(), ElementsAre("completion"));
    EXPECT_FALSE(ui->InputBlocked());
    const auto other = ui->BlockInput();
    // This load has already ended and given its block back. Cancelling it now must not release the
    // block that someone else holds.
    handle->Cancel();
    EXPECT_TRUE(ui->InputBlocked());
}

TEST_F(UiManagerTest, APanelClosedByItsOwnCompletionIsNeverAnnouncedOpen) {
    Hear<NotificationUiPanel>([&](const auto& heard) { log.push_back(EnumName(heard.PanelState)); });
    for (const bool persistent : {false, true}) {
        // The completion closes the panel before it is announced. Listeners then hear "Closed"
        // alone, for persistent panels as for others.
        ui->Load<ShopPanel>(
            "shop", [](const Shared<ShopPanel>& shop) { shop->Close(); }, {}, {}, persistent);
        EXPECT_TRUE(RunUntil(1s, [&] { return !ui->InputBlocked(); }));
        EXPECT_THAT(log, ElementsAre("Closed"));
        EXPECT_THROW(ui->GetPanelByName("shop"), KeyNotFoundError);
        log.clear();
    }
    // The name is free again after both rounds.
    EXPECT_EQ(OpenPanel<ShopPanel>("shop")->nodes->title->AssignedText(), "Shop");
}

TEST_F(UiManagerTest, RefusesAFaultyScene) {
    AddFile("ui/empty.json", R"({"type": "UiDataStorageAsset"})");
    // The scene does contain an event system, but the panel's own field does not point to it, and
    // that is what the last case is refused for.
    const std::string storage =
        R"("UiDataStorage": {"asset": "ui/empty"}, "children": [{"name": "E", "EventSystem": {}}])";
    // Each fragment is the inside of the scene's second object and gets one step further than the
    // one before: no panel, a panel without storage, a panel without an event system.
    const std::pair<std::string, std::string> cases[] = {
        {R"("name": "Plain")", "Could not find the UiPanel object in the scene: "},
        {R"("UiPanel": {})", "Panel's dataStorage field is null in the scene: "},
        {storage + R"(, "UiPanel": {"dataStorage": "."})", "Panel's eventSystem field is null in scene: "},
    };
    int number = 0;
    for (const auto& [object, message] : cases) {
        const std::string name = "faulty" + std::to_string(++number);
        AddFile(name + ".scene.json", R"({"objects": [{"name": "First"}, {)" + object + "}]}");
        EXPECT_FALSE(OpenPanel(name));
        EXPECT_THAT(TakeCaughtErrors(), ElementsAre(message + name));
    }
}

TEST_F(UiManagerTest, ASecondLoadOfAnOpenPanelLeavesTheFirstIntact) {
    const auto shop = OpenPanel<ShopPanel>("shop");
    // The changed title marks the first panel's data, so that a reload from the stored content
    // would be noticed.
    shop->nodes->title->text.SetValue("other");
    EXPECT_FALSE(OpenPanel<ShopPanel>("shop"));
    EXPECT_THAT(TakeCaughtErrors(), ElementsAre(HasSubstr("already open")));
    EXPECT_EQ(shop->nodes->title->AssignedText(), "other");
    RunFrames();
    // The refused load must not leave a second scene of the same name behind.
    EXPECT_EQ(std::ranges::count_if(Engine::Slot<Engine::Scenes>().Loaded(),
                                    [](const auto& scene) { return scene->Name() == "shop"; }),
              1);
    shop->nodes->closeButton->OnPressed();
    EXPECT_THROW(ui->GetPanelByName("shop"), KeyNotFoundError);
}

TEST_F(UiManagerTest, ACellsCopyHasItsOwnComponentsAndTheirReferences) {
    const auto shop = OpenPanel<ShopPanel>("shop");
    ShopData& nodes = *shop->nodes;
    const auto cheap = ui->CloneListElement<UiDataStorageNodeCell>(*shop, *nodes.offers, "cheap");
    // The last argument makes the cell start disabled, which is why DisabledNodes() lists it
    // below.
    const auto dear = ui->CloneListElement<UiDataStorageNodeCell>(*shop, *nodes.offers, "dear", true);
    // FindNode() takes the authored node and gives the cell's own copy of it.
    cheap->FindNode(nodes.price)->SetNumber(5);
    dear->FindNode(nodes.price)->SetNumber(90);

    // The copied label must point at the copied price: 5 and 90 in the cells, and still 0 in the
    // authored label.
    EXPECT_EQ(cheap->FindNode(nodes.label)->SubstitutionText(), "Costs 5");
    EXPECT_EQ(Node<UiDataStorageNodeRawText>("label", "dear")->SubstitutionText(), "Costs 90");
    EXPECT_EQ(nodes.label->SubstitutionText(), "Costs 0");
    EXPECT_EQ(dear->FindNode(nodes.price)->GetDisplayName(0, {}), "price[dear]");
    EXPECT_THAT(nodes.offers->DisabledNodes(), ElementsAre(dear));

    // The operands are swapped for a descending order, so "dear" comes before "cheap", which gets
    // index 1.
    nodes.offers->order->Sort([](auto& a, auto& b) { return b.customIdentifier.compare(a.customIdentifier); });
    EXPECT_EQ(nodes.offers->order->GetIndex(cheap), 1);
    // Acquiring the list also resets its mark, so the second call reports no change.
    EXPECT_TRUE(nodes.offers->AcquireModifiedList().modified);
    EXPECT_FALSE(nodes.offers->AcquireModifiedList().modified);

    const auto price = dear->FindNode(nodes.price);
    // Removing a cell destroys it together with its components, marks the list as modified and
    // moves the later entries up.
    ui->RemoveListElement(*shop, *nodes.offers, *dear);
    RunFrames();
    EXPECT_FALSE(dear || price);
    EXPECT_TRUE(nodes.offers->AcquireModifiedList().modified);
    EXPECT_THAT(nodes.offers->DisabledNodes(), IsEmpty());
    EXPECT_EQ(nodes.offers->order->GetIndex(cheap), 0);
    // What remains is the authored price and the copy in the cheap cell.
    EXPECT_EQ(shop->FindDataStorageNodeList<UiDataStorageNodeNumberText>("price").size(), 2u);

    // RemoveAll() takes the cells out of the list and its order, but unlike RemoveListElement()
    // leaves their nodes alive.
    nodes.offers->RemoveAll();
    EXPECT_EQ(nodes.offers->order->GetIndex(cheap), -1);
    EXPECT_TRUE(Node<UiDataStorageNodeNumberText>("price", "cheap"));
}

TEST_F(UiManagerTest, ASortWhoseComparisonFailsLeavesEveryEntryInItsPlace) {
    const auto shop = OpenPanel<ShopPanel>("shop");
    UiDataStorageNodeList& offers = *shop->nodes->offers;
    std::vector<Shared<UiDataStorageNodeCell>> cells;
    // The cells start in exactly the reverse order, so a sort that moved entries as it went would
    // have changed places before it failed.
    for (const char* id : {"e", "d", "c", "b", "a"})
        cells.push_back(ui->CloneListElement<UiDataStorageNodeCell>(*shop, offers, id));
    int comparisons = 0;
    const auto byIdUntilTheFourth = [&](UiDataStorageNode& left, UiDataStorageNode& right) {
        // The error comes in the middle of the sort. The order may be taken over only when every
        // comparison has succeeded.
        if (++comparisons == 4) throw InvalidOperationError("The prices are not known yet");
        return left.customIdentifier.compare(right.customIdentifier);
    };
    EXPECT_THROW(offers.order->Sort(byIdUntilTheFourth), InvalidOperationError);
    for (int position = 0; position < std::ssize(cells); ++position)
        EXPECT_EQ(offers.order->GetIndex(cells[position]), position);
}

TEST_F(UiManagerTest, TheIdentifierChoosesOnlyAmongSeveralPanelData) {
    // With a single ShopData the identifier is not looked at, so even a wrong one finds it.
    EXPECT_TRUE(OpenPanel("shop")->GetPanelData<ShopData>("anything"));
    OpenNodes(R"({"type": "ShopData", "name": "main"}, {"type": "ShopData", "name": "sale"})");
    EXPECT_EQ(panel->GetPanelData<ShopData>("sale")->identifier, "sale");
    // Among several, an unknown identifier gives null, whereas leaving it out is an error that
    // lists the candidates.
    EXPECT_FALSE(panel->GetPanelData<ShopData>("other"));
    EXPECT_FALSE(panel->GetSecondaryPanelData<ShopData>());
    EXPECT_THAT([&] { panel->GetPanelData<ShopData>(); },
                ::testing::ThrowsMessage<ArgumentError>(HasSubstr("specified: ShopData[main], ShopData[sale]")));
}

TEST_F(UiManagerTest, SharedAssetsAndPersistentPanelsOutliveTheOthers) {
    AddFile("ui/common.json", R"({"type": "UiDataStorageAsset", "nodes": [{"type": "ShopData"},
                                  {"type": "UiDataStorageNodeSwitch", "name": "sound"}]})");
    // Both panels name the same asset as secondary data and must receive the same nodes, not a
    // copy each.
    for (const char* name : {"first", "second"}) {
        AddPanel(name, "", R"({"name": "Common", "UiDataStorage": {"asset": "ui/common"}})",
                 R"("secondaryDataStorageList": ["Common"])");
    }
    const auto common = OpenPanel("first")->GetSecondaryPanelData<ShopData>();
    const auto sound = panel->SecondaryDataList().at(0)->GetSingleDataStorage<UiDataStorageNodeSwitch>();
    // The switch is turned on so that its state can be told from freshly loaded content after the
    // first panel closes.
    sound->OnPressed();
    EXPECT_EQ(OpenPanel("second")->GetSecondaryPanelData<ShopData>(), common);
    ui->GetPanelByName("first")->Close();
    EXPECT_TRUE(sound->state.Value());
    EXPECT_TRUE(common->GetManager());

    AddPanel("lasting", R"({"type": "UiDataStorageNodeCanvasGroup", "name": "group"})");
    // Opened as persistent, so its nodes survive the boot below, while "second", and with it the
    // last user of the shared asset, does not.
    OpenPanel("lasting", true);
    const auto group = Node<UiDataStorageNodeCanvasGroup>("group");
    Boot<TestUiManager>();
    EXPECT_THROW(ui->GetPanelByName("second"), KeyNotFoundError);
    EXPECT_FALSE(common);
    EXPECT_TRUE(group->GetManager());

    // Booting without a UI manager ends the persistent panel and its scene as well.
    Boot<>();
    EXPECT_FALSE(group);
    EXPECT_FALSE(Engine::Slot<Engine::Scenes>().Find("lasting"));
}

TEST_F(UiManagerTest, DelayedActionsRunOnTheUiClockAndAlwaysGiveInputBack) {
    const auto shop = OpenPanel<ShopPanel>("shop");
    // Game time stands still, so whatever runs now runs on the UI's own clock.
    SetTimeScale(0);
    shop->DelayedAction(0, [&] { log.push_back("now"); });
    // The action throws, yet the block it came with must still be released.
    shop->DelayedActionBlocked(0.5f, [] { throw Error("late"); });
    shop->DelayedActionBlocked(0.1f);
    // A one-second frame counts for much less on this clock: the delay of 0.5 outlasts five such
    // frames but is over within ten.
    frameTime = 1s;
    RunFrames(5);
    EXPECT_TRUE(ui->InputBlocked());
    RunFrames(5);
    EXPECT_FALSE(ui->InputBlocked());
    EXPECT_THAT(TakeCaughtErrors(), ElementsAre("late"));

    // Closing the panel drops the action still waiting, and the block of that action has to be
    // given back with it.
    shop->DelayedActionBlocked(0.1f, [&] { shop->Close(); });
    shop->DelayedActionBlocked(0.5f, [&] { log.push_back("dropped"); });
    RunFrames(20);
    EXPECT_FALSE(ui->InputBlocked());
    EXPECT_THAT(log, ElementsAre("now"));
}

TEST_F(UiManagerTest, OnlyOpaqueOccludersCoverTheScreen) {
    Hear<ScreenHasBecomeOccludedByUiNotification>([&](const auto&) { log.push_back("covered"); });
    Hear<ScreenHasStoppedBeingOccludedByUiNotification>([&](const auto&) { log.push_back("clear"); });
    AddPanel("cover", "", R"({"name": "Group", "CanvasGroup": {}, "children": [
                 {"name": "Left", "rect": {"size": 100, "at": [-300, 0]}, "Image": {}, "Occluder": {"image": "."}},
                 {"name": "Right", "rect": {"size": 100, "at": [300, 0]}, "Image": {}, "Occluder": {"image": "."}}]})",
             R"("occluders": ["Left", "Right"])");
    OpenPanel("cover");
    // The screen is 1080 by 1920 with its centre at (540, 960). Left covers x from 190 to 290 and
    // Right from 790 to 890, so the rectangle around both is 700 wide, and one that starts at x =
    // 890 lies just outside.
    EXPECT_EQ(ui->GetOcclusionArea(), (Rect{190, 910, 700, 100}));
    EXPECT_TRUE(ui->IsScreenOccluded());
    EXPECT_FALSE(ui->IsRectangleOccluded({890, 910, 10, 10}));
    EXPECT_FALSE(ui->HasCameraCanvas());

    // One that is gone no longer counts, and the others still do.
    Engine::Destroy(View("Left"));
    RunFrames(2);
    EXPECT_EQ(ui->GetOcclusionArea(), (Rect{790, 910, 100, 100}));

    // Even an alpha of 0.99 no longer counts as opaque.
    View("Group")->GetComponent<Engine::CanvasGroup>()->SetAlpha(0.99f);
    RunFrames(3);
    EXPECT_THAT(log, ElementsAre("covered", "clear"));

    // A group that starts faded has not changed, yet its occluder must not count as opaque.
    AddPanel("faded", "", R"({"name": "Faded", "CanvasGroup": {"alpha": 0.5}, "children": [
                 {"name": "Whole", "rect": {"size": 100}, "Image": {}, "Occluder": {"image": "."}}]})",
             R"("occluders": ["Whole"])");
    OpenPanel("faded");
    EXPECT_FALSE(ui->GetOcclusionArea());
}

TEST_F(UiManagerTest, ATapIsValidWhenItEndsOnWhatItBeganOn) {
    // The button covers 300 pixels around the centre and its icon 100, and Plate lies 400 above
    // the centre.
    OpenNodes(R"({"type": "UiDataStorageNodeCanvasGroup", "name": "group"})", R"(
        {"name": "Button", "rect": {"sizeDelta": 300}, "Image": {}, "Button": {},
         "children": [{"name": "Icon", "rect": {"size": 100}, "Image": {}}]},
        {"name": "Plate", "rect": {"size": 100, "at": [0, 400]}, "Image": {}},
        {"name": "Hidden", "tag": "InvisibleUI", "rect": {"size": 100, "at": [0, -400]}, "Image": {}})");
    const auto group = Node<UiDataStorageNodeCanvasGroup>("group");
    // The listener is handed a tap and a callback; its answer arrives in validUiTapAction as
    // `inside`. Plate is no button, so it is reported as outside.
    group->processValidUiTapAction.Add(ui.Get(),
                                       [](const auto& tap, const auto& answer) { answer(tap.IsPressable()); });
    group->validUiTapAction.Add(ui.Get(), [&](bool inside, const TouchedObjectInfo& tap) {
        log.push_back(tap.touchedObject->Name() + (inside ? " inside" : " outside"));
    });

    // Begins on the icon and ends beside it, but still on the button. Both points resolve to the
    // button, so the tap is valid.
    Touch({540, 960}, {640, 960});
    // Begins on the button and ends on Plate, which is no tap on either.
    Touch({540, 960}, {540, 1360});
    Tap("Plate");
    Tap("Hidden");
    Tap(Vector2(5, 5));
    EXPECT_THAT(log, ElementsAre("Button inside", "Plate outside"));
    EXPECT_TRUE(panel->IsTouchOver({540, 960}));
    EXPECT_FALSE(panel->IsTouchOver({5, 5}));

    // While input is blocked no tap is reported, so the log keeps its two entries.
    const auto blocker = ui->BlockInput();
    Tap("Plate");
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(UiManagerTest, AFailingTapListenerLeavesTheButtonItsClick) {
    OpenNodes(R"({"type": "UiDataStorageNodeCanvasGroup", "name": "group"})",
              R"({"name": "Button", "rect": {"size": 300}, "Image": {}, "Button": {}},
                 {"name": "Plate", "rect": {"size": 100, "at": [0, 400]}, "Image": {}})");
    View("Button")->GetComponent<Engine::Button>()->Clicked.Add(ui.Get(), [&] { log.push_back("clicked"); });
    const auto group = Node<UiDataStorageNodeCanvasGroup>("group");
    group->processValidUiTapAction.Add(ui.Get(), [](const auto&, const auto& answer) { answer(true); });
    group->validUiTapAction.Add(ui.Get(), [](bool, const auto&) { throw Error("listener"); });
    Tap("Button");
    // The second tap shows that the failure of the first did not stop later ones from being
    // handled.
    Tap("Button");
    // The failed taps leave no press behind that a later release could be matched with.
    Touch({540, 1360}, {540, 960});
    EXPECT_THAT(log, ElementsAre("clicked", "clicked"));
    EXPECT_THAT(TakeCaughtErrors(), ElementsAre("listener", "listener"));
}

TEST_F(UiManagerTest, TheInputModuleJoinsAnEventSystemAuthoredWithTheManager) {
    // The template gives the manager an event system of its own, in a child object. The input
    // module must be added there and not to another object.
    AddFile("Managers/ui.template.json", R"({"TestUiManager": {"uiEventSystem": "Events"},
                                             "children": [{"name": "Events", "EventSystem": {}}]})");
    // The manager already running was made without the template, so the application starts anew
    // before the boot.
    Relaunch();
    BootSceneWith({&TypeOf<TestUiManager>()}, "");
    ui = GetManager<TestUiManager>();
    ASSERT_TRUE(ui->InputModule());
    EXPECT_EQ(ui->InputModule()->GetGameObject().Name(), "Events");

    OpenNodes(R"({"type": "UiDataStorageNodeCanvasGroup", "name": "group"})",
              R"({"name": "Plate", "rect": {"size": 300}, "Image": {}})");
    const auto group = Node<UiDataStorageNodeCanvasGroup>("group");
    group->processValidUiTapAction.Add(ui.Get(), [](const auto&, const auto& answer) { answer(true); });
    group->validUiTapAction.Add(ui.Get(),
                                [&](bool, const TouchedObjectInfo& tap) { log.push_back(tap.touchedObject->Name()); });
    Tap("Plate");
    EXPECT_THAT(log, ElementsAre("Plate"));
}

TEST(UiFormatTest, ShortValueCutsToThreeDigits) {
    const std::pair<double, const char*> cases[] = {
        {9999, "9999"},   {9999.6, "10.0K"}, {99999, "99.9K"}, {123456, "123K"}, {999999.6, "1.00M"}, {1e15, "1.00AA"},
        {1e24, "1.00DD"}, {1e92, "100ZZ"},   {1e93, "1.00??"}, {-1234, "-1234"}, {-12345, "-12.3K"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(UiManager::ShortValue(value, "0"), text);
    EXPECT_EQ(UiManager::ShortValue(9999.4, "0.0"), "9999.4");
    for (size_t i = 0; i < UiManager::StringSuffixes.size(); ++i) {
        // Suffix i stands for 10^(3(i + 1)). One more power of ten lifts even the first case to
        // 10000, where short forms begin.
        const std::string text = UiManager::ShortValue(std::pow(10.0, 3 * (i + 1) + 1), "0");
        EXPECT_EQ(text, std::string("10.0") + UiManager::StringSuffixes[i]) << i;
    }
}

TEST(UiFormatTest, TimesShowTheirLargestUnits) {
    EXPECT_EQ(UiManager::FormatTime(75, R"(mm\:ss)"), "01:15");
    // For 125 seconds a threshold of 5 keeps the seconds and one of 1 drops them. A zero unit at
    // the end is left out, as in "1h", and fractions are cut: 59.9 gives "59s".
    const std::tuple<float, int, const char*> cases[] = {{3725, 5, "1h 2m"}, {3600, 5, "1h"}, {125, 5, "2m 5s"},
                                                         {125, 1, "2m"},     {45, 0, "45s"},  {59.9f, 0, "59s"}};
    // One builder for every case: each call replaces what the last one left.
    std::string builder = "left over";
    for (const auto& [time, threshold, text] : cases) {
        UiManager::FormatTimeDynamic(builder, time, threshold);
        EXPECT_EQ(builder, text) << time;
    }
}

}
}
