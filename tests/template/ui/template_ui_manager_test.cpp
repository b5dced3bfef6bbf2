/*
 * Loads real panel scenes through the UI manager and checks how they are reused. Two small panel
 * classes write down the calls they get, so each test compares one list that shows both the calls
 * and their order. The fixture writes the "kept" and "plain" scenes, boots the managers and spawns
 * a game, and Await turns the callback of a load into a return value by running frames until it
 * has answered.
 */
#include "template/ui/template_ui_manager.h"
#include "framework/ui/binding/ui_sound_manager.h"
#include "support/framework/framework_test.h"
#include "template/game/base_template_game_manager.h"

namespace Template {
namespace {

using ::testing::ElementsAre;

class KeptGame : public BaseTemplateGameManager {
public:
    Ref<TemplateUiManager> GetUiManager() const override { return {}; }
};

/// Notes each set-up and close.
class KeptPanel : public TemplateUiManager::Panel {
public:
    using Panel::Panel;

    void Setup(bool recycled, BaseTemplateGameManager&) override { heard.push_back(recycled ? "again" : "first"); }
    void OnClose(bool recycle) override {
        heard.push_back("closed");
        Panel::OnClose(recycle);
    }

    std::vector<std::string> heard;
};

class OtherKeptPanel : public KeptPanel {
public:
    using KeptPanel::KeptPanel;
};

/// Shows what it was loaded with.
class NotePanel : public TemplateUiManager::PanelOf<std::string> {
public:
    using PanelOf::PanelOf;
    using PanelOf::Setup;

    // This overload would hide the two-argument Setup if the using-declaration did not bring that
    // one back, and a test calls it to see it refused.
    void Setup(bool recycled, BaseTemplateGameManager&, const std::string& note) override {
        heard.push_back(Concat(recycled ? "again " : "first ", note));
    }

    std::vector<std::string> heard;
};

class TemplateUiManagerTest : public Testing::FrameworkTest {
public:
    TemplateUiManagerTest() {
        for (const char* name : {"kept", "plain"}) {
            const std::string panel = name;
            AddFile("ui/" + panel + ".json", R"({"type": "UiDataStorageAsset", "nodes": []})");
            AddFile("ui/" + panel + ".scene.json",
                    R"({"objects": [{"name": "Panel", "UiDataStorage": {"asset": "ui/)" + panel + R"("},
                "UiPanel": {"dataStorage": ".", "eventSystem": "EventSystem", "canvases": ["Canvas"]},
                "children": [{"name": "EventSystem", "EventSystem": {}},
                             {"name": "Canvas", "rect": {}, "Canvas": {}, "GraphicRaycaster": {}}]}]})");
        }
        BootScene<Ui::UiSoundManager, TemplateUiManager>();
        ui = GetManager<TemplateUiManager>();
        game = Spawn<KeptGame>();
    }

    /// Runs frames until the load has answered.
    template <class TPanel, class Load>
    Shared<TPanel> Await(Load load) {
        Shared<TPanel> loaded;
        load([&](Shared<TPanel> panel) { loaded = panel; });
        // A fatal assertion cannot stand in a function that returns a value, so a timeout is
        // recorded here and an empty pointer is returned for the test to check.
        EXPECT_TRUE(RunUntil(1s, [&] { return bool(loaded); }));
        return loaded;
    }
    static bool Shown(const Ui::UiManager::Panel& panel) {
        return panel.GetScene()->RootGameObjectList().at(0)->ActiveSelf();
    }
    Shared<KeptPanel> LoadKept() {
        return Await<KeptPanel>([&](auto done) { ui->Load<KeptPanel>("kept", game, done); });
    }

    Ref<TemplateUiManager> ui;
    Ref<KeptGame> game;
};

TEST_F(TemplateUiManagerTest, ATemplatePanelIsKeptWhenClosedAndSetUpAgain) {
    const auto panel = LoadKept();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(Shown(*panel));
    int kept = 0;
    // The flag adds 1 only when it is true, so a total of 2 means that both closes were announced
    // as recycling.
    panel->HasClosed.Add(ui.Get(), [&](bool recycled) { kept += recycled; });

    ui->Close(*panel);
    // Closing a closed panel is let through: OnClose and HasClosed both run a second time.
    ui->Close(*panel);
    EXPECT_EQ(kept, 2);
    EXPECT_FALSE(Shown(*panel));

    EXPECT_EQ(LoadKept(), panel);
    EXPECT_TRUE(Shown(*panel));
    ui->Close(*panel);
    // The panel is already loaded, so preloading reuses it and makes it visible without a Setup
    // call; that is why the list still ends with "closed".
    ui->Preload<KeptPanel>("kept");
    RunFrames(3);
    EXPECT_TRUE(Shown(*panel)) << "reusing always shows it";
    EXPECT_THAT(panel->heard, ElementsAre("first", "closed", "closed", "again", "closed"));

    try {
        // The panel kept under this name is a KeptPanel. The refusal comes out of the Load call
        // itself, not through the callback, so no frames are run for it.
        ui->Load<OtherKeptPanel>("kept", game, [](Shared<OtherKeptPanel>) {});
        ADD_FAILURE() << "loaded as another class";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(),
                     "Panel was previously loaded as a: KeptPanel: but is now being loaded as a: "
                     "OtherKeptPanel");
    }
}

TEST_F(TemplateUiManagerTest, APanelThatNeedsDataIsSetUpOnlyWithIt) {
    const auto load = [&](const std::string& note) {
        return Await<NotePanel>([&](auto done) { ui->Load<NotePanel, std::string>("kept", game, note, done); });
    };
    const auto panel = load("seven");
    ASSERT_TRUE(panel);
    ui->Close(*panel);
    EXPECT_EQ(load("eight"), panel);
    // NotePanel does not note its closing, so only the two set-ups appear, each with the note of
    // its own load.
    EXPECT_THAT(panel->heard, ElementsAre("first seven", "again eight"));
    try {
        panel->Setup(true, *game);
        ADD_FAILURE() << "set up without its data";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "This method must not be called");
    }
}

TEST_F(TemplateUiManagerTest, APreloadedPanelWaitsHiddenAndAnyOtherPanelIsUnloaded) {
    ui->Preload<KeptPanel>("kept");
    RunFrames(5);
    const auto kept = ui->GetPanelByName("kept").Cast<KeptPanel>();
    ASSERT_TRUE(kept);
    EXPECT_FALSE(Shown(*kept));
    // Preloading creates the panel but does not set it up; Setup waits for a Load that brings the
    // game.
    EXPECT_TRUE(kept->heard.empty());

    const auto plain = Await<Ui::UiManager::Panel>([&](auto done) { ui->Load<Ui::UiManager::Panel>("plain", done); });
    ui->Close(*plain);
    RunFrames(3);
    // The test still holds the panel object, so the unloading is read from its scene, which has no
    // root objects left.
    EXPECT_TRUE(plain->GetScene()->RootGameObjectList().empty());
}

}
}

REGISTER_TYPE(Template::KeptGame);
