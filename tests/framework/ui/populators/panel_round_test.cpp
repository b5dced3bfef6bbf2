/*
 * Plays a complete round with a panel by finger taps: a button loads the stall, offers are cloned
 * into its list, its own button closes it, and a second opening must show the authored state
 * again. StallData declares the nodes, StallPanel gives them behaviour, and the fixture writes the
 * JSON for both the stall and the panel that opens it. Loading ends in a callback that fills
 * `stall`, so the test waits for that before it touches any node or view.
 */
#include "engine/text/rich_label.h"
#include "populator_test.h"

namespace Zelvoran::Ui {
namespace {

class StallData : public UiDataStorageNodePanel {
public:
    static void Describe(Reflect<StallData>& type) {
        type.Field("title", &StallData::title).MadeWhenAbsent();
        // The stall's JSON mentions neither this button nor the price. Both exist because absent
        // fields are made, and the views can then bind to them by field name, as in
        // "ui/stall#closeButton".
        type.Field("closeButton", &StallData::closeButton).MadeWhenAbsent();
        type.Field("offers", &StallData::offers).MadeWhenAbsent();
        type.Field("price", &StallData::price).MadeWhenAbsent();
        type.Field("label", &StallData::label).MadeWhenAbsent();
    }

    Shared<UiDataStorageNodeText> title;
    Shared<UiDataStorageNodeButton> closeButton;
    Shared<UiDataStorageNodeList> offers;
    Shared<UiDataStorageNodeNumberText> price;
    Shared<UiDataStorageNodeRawText> label;
};
REGISTER_TYPE(StallData);

class StallPanel : public UiManager::Panel {
public:
    StallPanel(Shared<Zelvoran::IScene> scene, Shared<UiDataStorage> storage,
               std::vector<Shared<UiDataStorage>> secondary)
        : Panel(scene, storage, secondary), nodes(GetPanelData<StallData>()) {
        // Relies on the button node having been made already, since the pointer isn't checked.
        nodes->closeButton->pressedAction.Add(this, &StallPanel::Close);
    }

    void AddOffer(const std::string& name, double price) {
        // The clone brings its own copies of the element's nodes. The panel's `price` serves only
        // as the key for finding the copy in this cell, so 5 in one offer and 90 in another stay
        // apart.
        const auto cell = GetManager()->CloneListElement<UiDataStorageNodeCell>(*this, *nodes->offers, name);
        cell->FindNode(nodes->price)->SetNumber(price);
    }

    Shared<StallData> nodes;
};

/// A stall opened from a button of another panel, played through by taps as a player would.
class PanelRoundTest : public PopulatorTest {
public:
    PanelRoundTest() {
        ui->translations = {{"loc_stall", "Stall"}};
        AddPanel("stall", R"({"type": "StallData", "title": {"text": "loc_stall"},
                              "label": {"text": "Costs {price}", "substitutionList": ["#price"]},
                              "offers": {"element": {"name": "offer", "components": ["#label", "#price"]}}})",
                 R"({"name": "Title", "rect": {"size": [600, 100], "at": [0, 800]}, "RichLabel": {},
                     "UiGlyphraPopulator": "ui/stall#title"},
                    {"name": "Close", "rect": {"size": 150, "at": [400, 800]}, "Image": {}, "Button": {},
                     "UiButtonPopulator": "ui/stall#closeButton"},
                    {"name": "Offers", "rect": {"size": [600, 400]}, "VerticalLayoutGroup": {},
                     "UiListPopulator": {"listData": "ui/stall#offers", "element": "Offer:UiCellPopulator"},
                     "children": [{"name": "Offer", "active": false, "rect": {}, "UiCellPopulator": {"cellData": "ui/stall#offer", "cellElementList": ["Label:UiRawGlyphraPopulator"]},
                                   "children": [{"name": "Label", "RichLabel": {},
                                                 "UiRawGlyphraPopulator": "ui/stall#label"}]}]})");
        OpenNodes(R"({"type": "UiDataStorageNodeButton", "name": "open"})",
                  R"({"name": "Open", "rect": {"size": 150, "at": [0, -800]}, "Image": {}, "Button": {},
                      "UiButtonPopulator": "ui/panel#open"})");
        Node<UiDataStorageNodeButton>("open")->pressedAction.Add(ui.Get(), [this] {
            // Noted before loading starts, so `heard` counts the presses that got through, whether
            // or not a load finishes.
            heard.push_back("load");
            ui->Load<StallPanel>("stall", [this](const Shared<StallPanel>& loaded) { stall = loaded; });
        });
    }

    Ref<GameObject> InStall(const std::string& name) const {
        // Needs a loaded stall, and searches only below the first root object of its scene.
        return stall->GetScene()->RootGameObjectList().at(0)->FindDescendant(name);
    }
    std::vector<std::string> OfferTexts() const {
        std::vector<std::string> texts;
        // The authored "Offer" has a label of its own but is inactive. It must not turn up in this
        // list, or the expected texts would have an extra entry.
        for (const auto& label : InStall("Offers")->GetComponentsInChildren<Engine::RichLabel>()) {
            texts.push_back(label->Text());
        }
        return texts;
    }

    // Null until the load callback has run.
    Shared<StallPanel> stall;
};

TEST_F(PanelRoundTest, AStallIsPlayedThroughClosedByItsOwnButtonAndOpensAgainAsAuthored) {
    // Kept as a point so that both taps land on the same spot.
    const Vector2 open = Testing::ScreenCentreOf(*View("Open"));
    finger.Tap(open);
    EXPECT_TRUE(ui->InputBlocked());
    finger.Tap(open);
    // Waits for the panel and for input to be released; with only the first, the next tap could
    // still be swallowed.
    ASSERT_TRUE(RunUntil(1s, [&] { return stall && !ui->InputBlocked(); }));
    EXPECT_THAT(heard, ElementsAre("load")) << "the second tap came while the stall was loading";

    stall->nodes->title->text.SetValue("Sale");
    stall->AddOffer("cheap", 5);
    stall->AddOffer("dear", 90);
    RunFrames(3);
    EXPECT_EQ(InStall("Title")->GetComponent<Engine::RichLabel>()->Text(), "Sale");
    EXPECT_THAT(OfferTexts(), ElementsAre("Costs 5", "Costs 90"));

    const Ref<GameObject> closeView = InStall("Close");
    finger.Tap(*closeView);
    RunFrames(2);
    // The reference turns false once its object is destroyed, so closing must remove the view and
    // not just hide it.
    EXPECT_FALSE(closeView);
    EXPECT_THROW(ui->GetPanelByName("stall"), KeyNotFoundError);

    // Without this the wait below would be met at once by the closed panel, and the checks would
    // read the old nodes.
    stall = nullptr;
    finger.Tap(*View("Open"));
    ASSERT_TRUE(RunUntil(1s, [&] { return stall && !ui->InputBlocked(); }));
    RunFrames(2);
    // "Sale" and both offers belonged to the first opening; the title is again the translation of
    // "loc_stall".
    EXPECT_EQ(InStall("Title")->GetComponent<Engine::RichLabel>()->Text(), "Stall");
    EXPECT_EQ(stall->nodes->offers->Count(), 0);
    EXPECT_THAT(OfferTexts(), IsEmpty());
    EXPECT_THAT(heard, ElementsAre("load", "load"));
}

}
}
