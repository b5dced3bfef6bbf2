/*
 * Checks a debug interface that works in two passes: CalculateBounds walks a tree of elements and
 * stores a rectangle for each child, and Render then draws into those stored rectangles. Some
 * tests run the passes by hand with a chosen GuiPositioning and compare the rectangles. Others
 * give the tree to a component that runs both passes every frame, so that simulated taps can hit
 * the controls. Expected sizes are built from the measured text of the current skin, because the
 * font decides them.
 */
#include "base/reflection.h"
#include "framework/foundation/gui/gui_elements.h"
#include "support/engine/finger.h"
#include "support/engine/offscreen.h"
#include "support/engine/runtime_test.h"

namespace Zelvoran::Gui {
namespace {

namespace ImmediateGui = Engine::ImmediateGui;

/// Lays out and draws its tree every frame, as a debug screen does.
class DebugScreen : public Engine::Component {
public:
    void OnFrame() override {
        if (!root) return;
        // A fresh positioning each frame, so nothing that moved it in the last layout carries
        // over. The layout must come before Render, which uses the bounds it leaves behind.
        GuiPositioning positioning(area);
        root->CalculateBounds(positioning);
        root->Render(root->bounds);
    }

    Shared<BaseGuiElementGroup> root;
    // Inside the screen of 200 by 100, with 10 pixels free at the sides and 5 above and below.
    Rect area{10, 5, 180, 90};
};
REGISTER_TYPE(DebugScreen);

/// Remembers whether the controls were switched on while it drew.
class Probe : public BaseGuiElement {
public:
    Probe() : BaseGuiElement(GuiFormat::Blank()) {}
    bool RenderElement(Rect) override {
        drawnEnabled = ImmediateGui::Enabled();
        return false;
    }
    // Empty until the first drawing, which tells "never drawn" apart from "drawn while switched
    // off".
    std::optional<bool> drawnEnabled;
};

/// A screen of 200 by 100 pixels.
class DebugLayoutTest : public Testing::RuntimeTest {
public:
    /// A click in the middle of the rectangle, which is in the controls' pixels, y down.
    void Click(Rect rectangle) {
        // The finger counts y upwards from the bottom: a centre 20 below the top becomes 80. The
        // 100 has to match the height of the screen.
        const Vector2 point{rectangle.Centre().x, 100 - rectangle.Centre().y};
        Testing::Finger(*this).Tap(point);
    }

    Testing::Offscreen screen{200, 100};
    Base::Ref<DebugScreen> debugScreen = Spawn<DebugScreen>();
};

TEST(GuiPositioningTest, IndentsAndMovesKeepTheFarEdges) {
    GuiPositioning positioning(10, 20, 300, 200);
    // Each level moves the left edge by 10 and narrows the width by as much, so the right edge
    // stays at 310.
    positioning.SetIndentLevel(2);
    EXPECT_EQ(positioning.Position(), (Rect{30, 20, 280, 200}));
    positioning.SetIndentLevel(0);
    EXPECT_EQ(positioning.Position(), (Rect{10, 20, 300, 200}));

    // Moves add up to (6, 8) and shrink the size by the same amounts: the far corner stays at
    // (310, 220).
    positioning.Move(5, 7);
    positioning.Move(Vector2(1, 1));
    EXPECT_EQ(positioning.Position(), (Rect{16, 28, 294, 192}));
    positioning.SetIndentLevel(1);
    // The copy takes the indented rectangle as its own level 0, so it can indent further without
    // knowing about the level of its source.
    GuiPositioning copy(positioning);
    EXPECT_EQ(copy.Position(), (Rect{26, 28, 284, 192}));
    EXPECT_EQ(copy.IndentLevel(), 0);
    // Goes back to the rectangle given at construction, dropping the moves along with the indent.
    positioning.Reset();
    EXPECT_EQ(positioning.Position(), (Rect{10, 20, 300, 200}));
    EXPECT_EQ(positioning.IndentLevel(), 0);
}

TEST(GuiAlignmentTest, LimitsOnlyWhereAComponentIsSet) {
    struct Case {
        GuiAlignment alignment;
        float width, height, expectedWidth, expectedHeight;
    };
    // A zero component sets no limit. With (50, 0, 0, 40) the width is at least 50 and the height
    // at most 40, so 60 by 30 passes unchanged while 10 by 50 becomes 50 by 40. A fixed size
    // limits from both sides: 60 and 140 both become 100.
    for (const Case& c : {
             Case{GuiAlignment::FixedWidth(100), 60, 30, 100, 30},
             Case{GuiAlignment::FixedWidth(100), 140, 30, 100, 30},
             Case{GuiAlignment::FixedHeight(20), 60, 30, 60, 20},
             Case{GuiAlignment(50, 0, 0, 40), 60, 30, 60, 30},
             Case{GuiAlignment(50, 0, 0, 40), 10, 50, 50, 40},
             Case{GuiAlignment::FixedSize(8), 0, 0, 8, 8},
         }) {
        EXPECT_EQ(c.alignment.CalculateWidth(c.width), c.expectedWidth);
        EXPECT_EQ(c.alignment.CalculateHeight(c.height), c.expectedHeight);
    }
}

TEST_F(DebugLayoutTest, OnlyTheShortFormsGetTheDefaultPadding) {
    // The padding order is top, left, bottom, right. The default adds one pixel above and one
    // below, which is the "+ 2" in the heights expected by the layout tests.
    EXPECT_EQ(GuiFormat("Hi").padding, (GuiPadding{1, 0, 1, 0}));
    EXPECT_EQ(GuiFormat(ImmediateGui::Skin().label).padding, GuiFormat::defaultPadding);
    for (const GuiFormat& preset : {GuiFormat::Blank(), GuiFormat::Box(), GuiFormat::Button(), GuiFormat::Label()})
        EXPECT_EQ(preset.padding, GuiPadding::zero);
    EXPECT_FALSE(GuiFormat::Blank().HasStyle());
    EXPECT_FALSE(GuiFormat::Blank().HasContent());
    EXPECT_EQ(GuiFormat::Button().style->name, "button");
    EXPECT_TRUE(GuiFormat("Hi").HasContent());
    // Width 10 + 2 + 4 and height 10 + 1 + 3.
    EXPECT_EQ((GuiPadding{1, 2, 3, 4}.CalculatePaddedSize({10, 10})), Vector2(16, 14));
}

TEST_F(DebugLayoutTest, ARowGivesWhatIsLeftToAnElementWithoutAlignment) {
    GuiElementHorizontalGroup row;
    const Shared<GuiElementSpacing> spacer = GuiElementSpacing::CreateDefault(row);
    const Vector2 text = ImmediateGui::Skin().label.CalcSize(GuiContent("Sixty"));
    GuiFormat narrow("Sixty");
    // Wider than the text by 40, so the result shows that the alignment and not the content set
    // the width.
    narrow.alignment = GuiAlignment::FixedWidth(text.x + 40);
    const Shared<GuiElementLabel> fixed = GuiElementLabel::Create(row, narrow);
    const Shared<GuiElementLabel> rest = GuiElementLabel::Create(row, GuiFormat("Rest"));
    const Shared<GuiElementButton> button = GuiElementButton::Create(row, GuiFormat("Go"));
    ASSERT_EQ(row.NumElements(), 4);

    // The row spans x from 10 to 310. The spacer takes 4, the aligned label its fixed width, and
    // the plain label all that remains, which leaves the button to start at 310.
    GuiPositioning positioning(10, 5, 300, 50);
    const Rect bounds = row.CalculateBounds(positioning);
    EXPECT_EQ(row.elementBounds[0], (Rect{10, 5, 4, 4}));
    EXPECT_EQ(row.elementBounds[1], (Rect{14, 5, text.x + 40, text.y + 2})) << "content plus the default padding";
    const float restX = 14 + text.x + 40;
    EXPECT_EQ(row.elementBounds[2].x, restX);
    EXPECT_EQ(row.elementBounds[2].width, 310 - restX) << "the rest of the row";
    EXPECT_EQ(row.elementBounds[3].x, 310);
    EXPECT_GT(row.elementBounds[3].width, 0) << "the button still takes its own width, past the row's end";
    EXPECT_EQ(bounds.x, 10);
    // The reported bounds grow with the button that sticks out instead of stopping at 310.
    EXPECT_EQ(bounds.XMax(), row.elementBounds[3].XMax());
    EXPECT_EQ(positioning.Position(), (Rect{10, 5, 300, 50})) << "the owner's positioning is not moved";
}

TEST_F(DebugLayoutTest, AColumnStacksItsElementsInsideItsPadding) {
    // Top 5, left 6, bottom 7, right 8: of a width of 100 the children get 100 - 6 - 8 = 86,
    // starting at (6, 5).
    GuiElementVerticalGroup column(GuiFormat(GuiContent(), ImmediateGui::Skin().box, 5, 6, 7, 8));
    GuiElementLabel::Create(column, GuiFormat("One"));
    // Only the height of 10 counts here; the column stretches the element to its full inner width
    // in spite of the width of 0.
    GuiElementSpacing::Create(column, 0.0f, 10.0f);
    const Shared<GuiElementHorizontalGroup> row = GuiElementHorizontalGroup::Create(column);
    GuiElementToggle::Create(*row, GuiFormat("On"), false);
    const float line = ImmediateGui::Skin().label.CalcSize(GuiContent("One")).y + 2;
    const float toggle = ImmediateGui::Skin().toggle.CalcSize(GuiContent("On")).y + 2;

    GuiPositioning positioning(0, 0, 100, 200);
    const Rect bounds = column.CalculateBounds(positioning);
    EXPECT_EQ(column.elementBounds[0], (Rect{6, 5, 86, line})) << "as wide as the room inside the padding";
    EXPECT_EQ(column.elementBounds[1], (Rect{6, 5 + line, 86, 10}));
    EXPECT_EQ(column.elementBounds[2].y, 15 + line);
    EXPECT_EQ(row->elementBounds[0], (Rect{6, 15 + line, 86, toggle}));
    // The width is all that was offered, but the height is only what the content and the padding
    // use, not the 200 available.
    EXPECT_EQ(bounds, (Rect{0, 0, 100, 15 + line + toggle + 7}));

    column.Reset();
    EXPECT_EQ(column.NumElements(), 0);
    EXPECT_EQ(column.CalculateBounds(positioning), (Rect{0, 0, 14, 12})) << "only the padding";
    EXPECT_FALSE(column.Render(bounds));
}

TEST_F(DebugLayoutTest, AValueCallsBackBeforeItIsStoredAndStaysChanged) {
    std::vector<std::pair<int, int>> calls;
    // Returns the flag from drawing, so that Render shows what the element would report to its
    // group.
    struct Counter : BaseGuiElementValue<int> {
        using BaseGuiElementValue::BaseGuiElementValue;
        bool RenderElement(Rect) override { return valueHasChanged; }
    };
    Counter counter(GuiFormat::Blank(), 3, {});
    // Reads the stored value during the callback: the pair (3, 5) proves that the old value is
    // still in place while the new one is passed in.
    counter.onValueChanged = [&](int next) { calls.emplace_back(counter.Value(), next); };
    // Setting the value it already has neither calls back nor raises the flag.
    counter.SetValue(3);
    EXPECT_FALSE(counter.valueHasChanged);
    counter.SetValue(5);
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{3, 5}}));
    EXPECT_EQ(counter.Value(), 5);
    EXPECT_TRUE(counter.valueHasChanged);
    EXPECT_TRUE(counter.Render({}));
    EXPECT_TRUE(counter.Render({})) << "the element never lowers the flag";
}

TEST_F(DebugLayoutTest, ClicksReachButtonsAndTogglesAndChangesReachTheGroup) {
    int presses = 0, groupChanges = 0;
    std::vector<bool> toggled;
    const Shared<GuiElementVerticalGroup> root = Base::MakeShared<GuiElementVerticalGroup>([&] { ++groupChanges; });
    // The 20 is bottom padding, which makes the rectangle that much taller than its text.
    GuiElementButton::Create(*root, GuiFormat("Go", ImmediateGui::Skin().button, 0, 0, 20, 0), [&] { ++presses; });
    const Shared<GuiElementToggle> sound =
        GuiElementToggle::Create(*root, GuiFormat("Sound", ImmediateGui::Skin().toggle, 0, 0, 20, 0), false,
                                 [&](bool value) { toggled.push_back(value); });
    debugScreen->root = root;
    // A click needs a rectangle, and elementBounds is filled only by a layout, so frames must run
    // before the first Click.
    RunFrames(2);
    EXPECT_EQ(groupChanges, 0);

    Click(root->elementBounds[0]);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(groupChanges, 0) << "a press changes no value";
    Click(root->elementBounds[1]);
    EXPECT_TRUE(sound->Value());
    EXPECT_EQ(toggled, std::vector<bool>{true});
    // How many frames a tap takes is not fixed here, so the test notes the count and checks only
    // the increase: two further frames add exactly two.
    const int changesAfterTap = groupChanges;
    EXPECT_GE(changesAfterTap, 1);
    RunFrames(2);
    EXPECT_EQ(groupChanges, changesAfterTap + 2) << "the raised flag reports a change in every frame";

    // Lowered by hand, or the group would go on reporting a change in each frame and hide whether
    // the disabled toggle caused one.
    sound->valueHasChanged = false;
    sound->enabled = false;
    Click(root->elementBounds[1]);
    EXPECT_TRUE(sound->Value()) << "a disabled toggle ignores the pointer";
    EXPECT_EQ(groupChanges, changesAfterTap + 2);
    // Drawing the disabled toggle must not leave the controls switched off for whatever is drawn
    // next.
    EXPECT_TRUE(ImmediateGui::Enabled());
}

// Drawing uses the rectangles of the last layout: a later element waits for the next one, and a press may empty
// the group.
TEST_F(DebugLayoutTest, AGroupDrawsWhatItLaidOutEvenWhenItChangesMeanwhile) {
    const Shared<GuiElementVerticalGroup> root = Base::MakeShared<GuiElementVerticalGroup>();
    GuiPositioning positioning(0, 0, 100, 100);
    GuiElementSpacing::Create(*root, 10, 10);
    const Shared<Probe> second = Base::MakeShared<Probe>();
    root->CalculateBounds(positioning);
    // Added after the layout, so the group has two elements but only one stored rectangle, and
    // Render goes no further than that.
    root->AddElement(second);
    EXPECT_FALSE(root->Render(root->bounds));
    EXPECT_FALSE(second->drawnEnabled.has_value()) << "not drawn before it has a place";
    root->CalculateBounds(positioning);
    root->Render(root->bounds);
    EXPECT_TRUE(second->drawnEnabled.has_value());

    int presses = 0;
    const Shared<Probe> after = Base::MakeShared<Probe>();
    // Clears the spacing and the first probe away before the second half of the test.
    root->Reset();
    GuiElementButton::Create(*root, GuiFormat("Clear", ImmediateGui::Skin().button, 0, 0, 20, 0), [&] {
        ++presses;
        // Wiping the record during the press means that only a drawing after this point can fill
        // it. As the group is emptied on the next line, that drawing can only belong to the same
        // frame.
        after->drawnEnabled.reset();
        root->Reset();
    });
    root->AddElement(after);
    debugScreen->root = root;
    // One frame lays the group out, so the button has a rectangle to click.
    RunFrames(1);
    Click(root->elementBounds.at(0));
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(after->drawnEnabled.has_value()) << "the frame of the press still draws what it laid out";
    EXPECT_EQ(root->NumElements(), 0);
}

TEST_F(DebugLayoutTest, RenderingSwitchesTheControlsForTheElementAndBack) {
    // The element's own setting wins in both directions: it is drawn enabled even if the controls
    // were off before. Afterwards the former setting is back, and the last pair leaves the
    // controls switched on.
    for (const auto& [before, element] : {std::pair(true, false), {false, true}, {false, false}, {true, true}}) {
        ImmediateGui::SetEnabled(before);
        Probe probe;
        probe.enabled = element;
        probe.Render({});
        EXPECT_EQ(probe.drawnEnabled, element);
        EXPECT_EQ(ImmediateGui::Enabled(), before);
    }
}

}
}
