/*
 * Binds objects described in JSON to data nodes and checks how the engine components follow when
 * the nodes change. Apart from the first test, which works on template files and the content
 * check, each test opens a panel, fetches its nodes by name, sets their values and reads the built
 * objects back. Where a check follows a change directly, the populator must react within the call;
 * where frames run first, it works as the UI steps. Node values can also be unset, which returns
 * the object to its authored or default state.
 */
#include "engine/content/content.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/populators/list_populators.h"
#include "populator_test.h"

namespace Zelvoran::Ui {
namespace {

using ::testing::HasSubstr;

// Content that leaves out what a populator needs still loads: the populator stays off without a word, and only the
// content check names it.
TEST_F(PopulatorTest, APopulatorThatLacksWhatItNeedsLoadsStaysOffAndIsNamedByTheCheck) {
    // These nodes give the populators below something valid to refer to, so what each case lacks
    // is a component or a field on the object itself. The "Lost" case is the exception: it leaves
    // out the node reference.
    AddFile("nodes.json", R"({"type": "UiDataStorageAsset", "nodes": [
        {"type": "UiDataStorageNodeCanvasGroup", "name": "fade"}, {"type": "UiDataStorageNodeTransform", "name": "place"},
        {"type": "UiDataStorageNodeSelectorIndex", "name": "which"}, {"type": "UiDataStorageNodeEnable", "name": "shown"},
        {"type": "UiDataStorageNodeCell", "name": "cell"},
        {"type": "UiDataStorageNodeRectTransformFollower", "name": "trail", "followedTransform": "#place"},
        {"type": "UiDataStorageNodeUrlButton", "name": "link"}]})");
    // Each pair holds a template and a fragment of the fault expected for it. Fragments such as
    // "Fader' needs a CanvasGroup" begin inside the quoted object name, so the message must name
    // the right object too.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"name": "Fader", "UiCanvasGroupPopulator": "nodes#fade"})", "Fader' needs a CanvasGroup"},
        {R"({"name": "Mover", "UiTransformPopulator": "nodes#place"})", "Mover' needs a RectTransform"},
        {R"({"name": "Lost", "CanvasGroup": {}, "UiCanvasGroupPopulator": {}})", "needs 'canvasGroupData'"},
        {R"({"name": "Bare", "UiSelectorPopulatorEnable": "nodes#which"})", "needs 'stateList'"},
        {R"({"name": "Switch", "UiEnablePopulator": "nodes#shown"})", "needs 'enableGameObject'"},
        {R"({"name": "Cell", "UiCellPopulator": "nodes#cell"})", "needs 'cellElementList'"},
        {R"({"name": "Trail", "rect": {}, "UiRectTransformFollowerPopulator": "nodes#trail"})",
         "needs a RectTransformFollower"},
        {R"({"name": "Link", "rect": {}, "Button": {}, "UiUrlButtonPopulator": "nodes#link"})",
         "Link' needs a ZelvoranGlyphra"},
    };
    std::vector<std::string> names;
    for (size_t index = 0; index < std::size(cases); ++index) {
        // The index ties a fault to its case: the eight files run from lacks0 to lacks7.
        names.push_back("lacks" + std::to_string(index) + ".template.json");
        AddFile(names.back(), cases[index].first);
    }
    // The check runs once, after all the files have been added, and its faults are then matched
    // case by case.
    const std::vector<std::string> faults = Engine::Slot<Engine::Content>().Check();
    for (size_t index = 0; index < std::size(cases); ++index) {
        // One and the same fault must start with the file name and contain the fragment, so a
        // message about another file cannot satisfy this case.
        EXPECT_THAT(faults, testing::Contains(
                                testing::AllOf(testing::StartsWith(names[index]), HasSubstr(cases[index].second))))
            << cases[index].second;
    }

    for (const auto& [json, fault] : cases) {
        const Ref<GameObject> built = Build(json);
        RunFrames(2);
        // Fetching by the base type lets one loop cover the different populator kinds.
        const Ref<UiPopulator> populator = built->GetComponent<UiPopulator>();
        EXPECT_FALSE(populator->Enabled() || populator->WasSetup()) << fault;
        EXPECT_THAT(TakeCaughtErrors(), IsEmpty()) << fault;
    }
}

TEST_F(PopulatorTest, AnObserverSwitchesItsOwnObjectBackOn) {
    // Both populators switch off the very object they sit on. They must go on hearing their node
    // while that object is inactive, or it could not come back.
    OpenNodes(
        R"({"type": "UiDataStorageNodeEnable", "name": "badge"}, {"type": "UiDataStorageNodeCanvas", "name": "sheet"})",
        R"({"name": "Badge", "UiEnablePopulator": {"enableData": "ui/panel#badge", "enableGameObject": "."}},
                 {"name": "Sheet", "Canvas": {"sortingOrder": 3}, "UiCanvasPopulator": "ui/panel#sheet"})");
    auto& enabled = Node<UiDataStorageNodeEnable>("badge")->enabledSelf;
    enabled.SetValue(false);
    EXPECT_FALSE(View("Badge")->ActiveSelf()) << "a first false is no change, but counts";
    enabled.Unset();
    EXPECT_TRUE(View("Badge")->ActiveSelf());

    const auto sheet = Node<UiDataStorageNodeCanvas>("sheet");
    sheet->disabled.SetValue(true);
    EXPECT_FALSE(View("Sheet")->ActiveSelf());
    // The order changes while the sheet is inactive. It must have replaced the authored 3 by the
    // time the sheet is active again, with no frame run in between.
    sheet->sortOrder.SetValue(5);
    sheet->disabled.SetValue(false);
    EXPECT_TRUE(View("Sheet")->ActiveSelf());
    EXPECT_EQ(The<Engine::Canvas>("Sheet").SortingOrder(), 5);
}

TEST_F(PopulatorTest, APollingPopulatorRestsWhileDisabledAndFallsBackToWhatWasAuthored) {
    OpenNodes(R"({"type": "UiDataStorageNodeCanvasGroup", "name": "fade"})",
              R"({"name": "Fade", "CanvasGroup": {"alpha": 0.75}, "UiCanvasGroupPopulator": "ui/panel#fade"})");
    const auto fade = Node<UiDataStorageNodeCanvasGroup>("fade");
    const auto& group = The<Engine::CanvasGroup>("Fade");
    View("Fade")->SetActive(false);
    fade->alpha.SetValue(0.25f);
    RunFrames(2);
    // The frames ran while the object was inactive, so the new value is not applied and the
    // authored alpha stands.
    EXPECT_EQ(group.Alpha(), 0.75f);
    View("Fade")->SetActive(true);
    // Activation alone brings the alpha up to date, without waiting for a frame.
    EXPECT_EQ(group.Alpha(), 0.25f);

    // A duration of 2 means two seconds for a full change of 1, or 0.5 a second. Unsetting alpha
    // makes the authored 0.75 the target, so 0.25 rises to about 0.5 after half a second and
    // reaches 0.75 after one, where it must stop.
    fade->alphaChangeDuration.SetValue(2);
    fade->alpha.Unset();
    Run(0.5s);
    EXPECT_NEAR(group.Alpha(), 0.5f, 0.02f);
    Run(1s);
    EXPECT_EQ(group.Alpha(), 0.75f);
}

TEST_F(PopulatorTest, AGroupFadesByOneOverItsDurationOfEachUiStep) {
    // The frame length has to agree with the 0.05 step used in the expected values below.
    frameTime = 50ms;
    OpenNodes(R"({"type": "UiDataStorageNodeCanvasGroup", "name": "fade"})",
              R"({"name": "Fade", "CanvasGroup": {"alpha": 0}, "UiCanvasGroupPopulator": "ui/panel#fade"})");
    const auto fade = Node<UiDataStorageNodeCanvasGroup>("fade");
    const auto& group = The<Engine::CanvasGroup>("Fade");
    const float step = 0.05f;
    for (const float duration : {0.3f, 1.1f, 0.6f}) {
        // A zero duration applies the alpha without a fade, so each round starts from exactly 0
        // after one frame.
        fade->alphaChangeDuration.SetValue(0);
        fade->alpha.SetValue(0);
        RunFrames(1);
        fade->alphaChangeDuration.SetValue(duration);
        fade->alpha.SetValue(1);
        RunFrames(1);
        // Compared exactly, so the expression keeps this order of operations: for 0.3 it is 1 /
        // 0.3 * 0.05, about 0.167. Multiplying by the step before dividing could differ in the
        // last bit.
        EXPECT_EQ(group.Alpha(), 1 / duration * step) << duration;
        // The durations take about 6, 22 and 12 steps. The cast may round a quotient down by one,
        // which the extra frame makes up for. The alpha must then be exactly 1, with no overshoot.
        RunFrames(static_cast<int>(duration / step) + 1);
        EXPECT_EQ(group.Alpha(), 1) << duration;
    }
}

TEST_F(PopulatorTest, GroupsTellWhetherATapWasInsideThem) {
    // The three targets are 50 wide and 100 apart, so each tap lands on one of them. "Walled" sits
    // below "Outer" in the hierarchy, but the group between them does not let touches traverse, so
    // for the outer group that tap counts as outside, just like the one on "Away".
    OpenNodes(
        R"({"type": "UiDataStorageNodeCanvasGroup", "name": "outer"}, {"type": "UiDataStorageNodeCanvasGroup", "name": "wall"},
                 {"type": "UiDataStorageNodeCombinedCanvasGroup", "name": "any"})",
        R"({"name": "Away", "rect": {"size": 50, "at": [100, 0]}, "Image": "#ffffff",
                  "UiCanvasGroupCombinedPopulator": {"canvasGroupCombinedData": "ui/panel#any", "combinedCanvasGroup": ["Outer"]}},
                 {"name": "Outer", "CanvasGroup": {}, "UiCanvasGroupPopulator": "ui/panel#outer", "children": [
                   {"name": "Child", "rect": {"size": 50}, "Image": "#ffffff"},
                   {"CanvasGroup": {}, "UiCanvasGroupPopulator": {"canvasGroupData": "ui/panel#wall", "allowTouchTraverse": false},
                    "children": [{"name": "Walled", "rect": {"size": 50, "at": [-100, 0]}, "Image": "#ffffff"}]}]})");
    Node<UiDataStorageNodeCanvasGroup>("outer")->validUiTapAction.Add(
        ui.Get(), [&](bool inside, const TouchedObjectInfo&) { heard.push_back(inside ? "in" : "out"); });
    Hear(Node<UiDataStorageNodeCombinedCanvasGroup>("any")->onCanvasGroupCombinedClicked, "any");
    for (const char* name : {"Child", "Walled", "Away"}) finger.Tap(*View(name));
    EXPECT_THAT(TakeHeard(), ElementsAre("in", "any", "out", "any", "out"));
}

// The copy of a switch turns itself on as it is bound; an entry added disabled must stay off all the same.
TEST_F(PopulatorTest, AListOfSwitchesShowsOnlyItsEnabledEntries) {
    OpenNodes(
        R"({"type": "UiDataStorageNodeList", "name": "rows", "element": {"type": "UiDataStorageNodeEnable", "name": "row"}})",
        R"({"name": "Rows", "UiListPopulator": {"listData": "ui/panel#rows", "element": "Row"}, "children": [
                   {"name": "Row", "active": false, "UiEnablePopulator": {"enableData": "ui/panel#row", "enableGameObject": "."}}]})");
    const auto rows = Node<UiDataStorageNodeList>("rows");
    const auto hidden = ui->CloneListElement<UiDataStorageNodeEnable>(*panel, *rows, "hidden", true);
    ui->CloneListElement<UiDataStorageNodeEnable>(*panel, *rows, "shown");
    RunFrames(3);
    // Without orderAfterElement the copies stand before the template, so the entry index is also
    // the child index.
    const auto active = [&](int index) { return Ref<GameObject>(View("Rows")->Children().at(index))->ActiveSelf(); };
    EXPECT_FALSE(active(0));
    EXPECT_TRUE(active(1));
    // Enabling the entry later must still switch its copy on, so the disabled start is not final.
    rows->EnableNode(*hidden);
    RunFrames(2);
    EXPECT_TRUE(active(0));
}

TEST_F(PopulatorTest, EachEntryOfAListHasItsOwnTrimmedCopyAndLocator) {
    OpenNodes(
        R"({"type": "UiDataStorageNodeList", "name": "rows", "element": {"name": "row", "components": [
                   {"type": "UiDataStorageNodeEnable", "name": "star"}, {"type": "UiDataStorageNodeEnable", "name": "extra"}]}})",
        R"({"name": "Rows", "UiListPopulator": {"listData": "ui/panel#rows", "element": "Row", "orderAfterElement": true},
                  "children": [
                   {"name": "Row", "active": false, "UiCellPopulator": {"cellData": "ui/panel#row", "cellElementList": ["Star:UiEnablePopulator", "Extra:UiEnablePopulator"]},
                    "PrefabTrimmer": {"destroyObjectList": ["Extra"], "cellDereferenceList": ["."]},
                    "children": [{"name": "Star", "UiEnablePopulator": {"enableData": "ui/panel#star", "enableGameObject": "."}},
                                 {"name": "Extra", "UiEnablePopulator": {"enableData": "ui/panel#extra", "enableGameObject": "."}}]},
                   {"name": "Footer"}]})");
    const auto rows = Node<UiDataStorageNodeList>("rows");
    // The third entry gets an empty id on purpose, to see how the locators treat it.
    const auto add = [&](const char* id) { return ui->CloneListElement<UiDataStorageNodeCell>(*panel, *rows, id); };
    const auto first = add("first"), second = add("second"), unnamed = add("");
    // Set before any frame has run, so the value must reach the second entry's own copy when that
    // is bound. The first enable component of the row is "star".
    second->FirstComponent<UiDataStorageNodeEnable>()->enabledSelf.SetValue(false);
    rows->DisableNode(*first);
    RunFrames(3);

    // With orderAfterElement the template stays at child 0 and the copies follow it, hence the
    // added 1.
    const auto copy = [&](int index) { return Ref<GameObject>(View("Rows")->Children().at(index + 1)); };
    // The template is at 0, the three copies at 1 to 3, and the footer is pushed to 4.
    EXPECT_EQ(View("Footer")->SiblingIndex(), 4);
    EXPECT_FALSE(copy(1)->FindDescendant("Star")->ActiveSelf());
    // The third entry's star stays on although the second's is off, which shows that the copies do
    // not share a node.
    EXPECT_TRUE(copy(2)->FindDescendant("Star")->ActiveSelf());
    EXPECT_FALSE(copy(2)->FindDescendant("Extra"));
    const UiLocatorMap locators = The<UiListPopulator>("Rows").GetLocators();
    // The entry without an id gets no locator, while the disabled one keeps its own and merely
    // reports itself inactive.
    EXPECT_THAT(locators.Keys(), ElementsAre("first", "second"));
    EXPECT_FALSE(locators.At("first")->Active());

    // Both references are taken before the removal, because removing an entry shifts the child
    // indices behind it.
    const Ref<GameObject> kept = copy(0), dropped = copy(1);
    rows->EnableNode(*first);
    ui->RemoveListElement(*panel, *rows, *second);
    RunFrames(3);
    EXPECT_TRUE(kept->ActiveSelf());
    // A reference tests false once its object is destroyed, so the removed entry's copy must be
    // gone and not just hidden.
    EXPECT_FALSE(dropped);
}

}
}
