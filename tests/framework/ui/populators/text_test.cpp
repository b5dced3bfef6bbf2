#include "engine/text/label.h"
#include "engine/text/rich_label.h"
#include "engine/text/world_label.h"
#include "framework/ui/widgets/scaled_labels.h"
#include "populator_test.h"

namespace Zelvoran::Ui {
namespace {

// A new text starts its reveal hidden. The dots are counted from the text they replace until the next refresh, which
// counts them from the new one: one dot shows while the delay runs.
TEST_F(PopulatorTest, ARevealRestartsFromTheTextItReplaces) {
    OpenNodes(R"({"type": "UiDataStorageNodeRawText", "name": "text"})",
              R"({"name": "Dots", "RichLabel": {}, "UiRawGlyphraPopulator": {"textData": "ui/panel#text",
                   "displayMode": "Ellipses", "displayDelay": 60}},
                 {"name": "Letters", "RichLabel": {}, "UiRawGlyphraPopulator": {"textData": "ui/panel#text",
                   "displayMode": "Characters", "displayDelay": 60}})");
    auto& text = Node<UiDataStorageNodeRawText>("text")->text;
    text.SetValue("OK");
    RunFrames(2);
    const auto& dots = The<Engine::RichLabel>("Dots");
    const auto& letters = The<Engine::RichLabel>("Letters");
    ASSERT_EQ(dots.Text(), "OK...");

    const std::tuple<std::string, int, int> cases[] = {{"LOAD", 3, 5}, {"A", 5, 2}, {"LONGER", 2, 7}};
    for (const auto& [next, restarted, refreshed] : cases) {
        text.SetValue(next);
        RunFrames(1);
        EXPECT_EQ(dots.Text(), next + "...");
        EXPECT_EQ(dots.MaxVisibleCharacters(), restarted) << next;
        EXPECT_EQ(letters.MaxVisibleCharacters(), 0) << next;
        RunFrames(1);
        EXPECT_EQ(dots.MaxVisibleCharacters(), refreshed) << next;
    }
}

// Size 24 at scale 1.1 is 26 on every label. A scaled label keeps it as its target, and only a layout pass scales it.
TEST_F(PopulatorTest, EveryLabelShowsTheNodesFontSizeAndAScaledOneScalesItWhereItIsLaidOut) {
    const std::string scaled = R"("referenceTransform": "Ruler", "targetSize": 100, "mode": "Width", )";
    OpenNodes(R"({"type": "UiDataStorageNodeRawText", "name": "text"})",
              R"({"name": "Ruler", "rect": {"size": 150}},
                 {"name": "Plain", "Label": {"fontSize": 12}, "UiRawTextPopulator": "ui/panel#text"},
                 {"name": "Free", "ScaledText": {)" +
                  scaled + R"("fontSize": 12}, "UiRawTextPopulator": "ui/panel#text"},
                 {"name": "Group", "VerticalLayoutGroup": {}, "children": [
                   {"name": "Laid", "ScaledText": {)" +
                  scaled + R"("fontSize": 12}, "UiRawTextPopulator": "ui/panel#text"}]},
                 {"name": "Rich", "RichLabel": {"fontSize": 12}, "UiRawGlyphraPopulator": "ui/panel#text"},
                 {"name": "Fitted", "RichLabel": {"fontSize": 12, "fit": [10, 40]},
                  "UiRawGlyphraPopulator": "ui/panel#text"})");
    const auto node = Node<UiDataStorageNodeRawText>("text");
    node->text.SetValue("Cells");
    node->fontSize.SetValue(24);
    node->fontScale.SetValue(1.1f);
    RunFrames(3);
    const std::pair<const char*, int> labels[] = {{"Plain", 26}, {"Free", 26}, {"Laid", 39}};
    for (const auto& [name, size] : labels) EXPECT_EQ(The<Engine::Label>(name).FontSize(), size) << name;
    for (const char* name : {"Free", "Laid"}) EXPECT_EQ(The<ScaledText>(name).TargetFontSize(), 26) << name;
    EXPECT_EQ(The<Engine::RichLabel>("Rich").FontSize(), 26);
    EXPECT_EQ(The<Engine::RichLabel>("Fitted").FontSize(), 12);
}

}
}

namespace Zelvoran::Ui {
namespace {

// A node without a text shows the label's authored one through its own formatting: a localised node as a key, which
// follows a change of language, in the case of the populator; a plain node as it is.
TEST_F(PopulatorTest, ALabelWithoutItsNodesTextShowsItsAuthoredOneFormattedByTheNode) {
    ui->translations["loc_shift"] = "Night shift";
    OpenNodes(R"({"type": "UiDataStorageNodeText", "name": "shift", "prefix": "> "},
                 {"type": "UiDataStorageNodeRawText", "name": "plain", "prefix": "> "})",
              R"({"name": "Localised", "RichLabel": {"text": "loc_shift"},
                  "UiGlyphraPopulator": {"textData": "ui/panel#shift", "mode": "UpperCase"}},
                 {"name": "World", "WorldLabel": {"text": "loc_shift"}, "Ui3dTextPopulator": "ui/panel#shift"},
                 {"name": "Plain", "Label": {"text": "loc_shift"}, "UiRawTextPopulator": "ui/panel#plain"})");
    RunFrames(1);
    EXPECT_EQ(The<Engine::RichLabel>("Localised").Text(), "> NIGHT SHIFT");
    EXPECT_EQ(The<Engine::WorldLabel>("World").Text(), "> Night shift");
    EXPECT_EQ(The<Engine::Label>("Plain").Text(), "> loc_shift");

    ui->translations["loc_shift"] = "Nachtschicht";
    ui->LanguageChanged();
    RunFrames(1);
    EXPECT_EQ(The<Engine::RichLabel>("Localised").Text(), "> NACHTSCHICHT");
    EXPECT_EQ(The<Engine::WorldLabel>("World").Text(), "> Nachtschicht");
}

}
}
