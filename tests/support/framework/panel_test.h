#pragma once

#include <map>

#include "framework/ui/binding/panel.h"
#include "framework/ui/binding/ui_sound_manager.h"
#include "support/framework/framework_test.h"

namespace Testing {

/// A UI manager that translates from a table of its own.
class TestUiManager : public Zelvoran::Ui::UiManager, public Zelvoran::ILocalisationConverter {
public:
    Ref<Zelvoran::Ui::UiSoundManager> SoundManager() const override { return sounds; }
    std::string Language() const override { return language; }
    std::string LanguageCode() const override { return language; }
    std::string ConvertLocalisationText(const std::string& key) const override;

    std::string language = "en";
    std::map<std::string, std::string> translations;

protected:
    void OnInitialise() override;

private:
    Ref<Zelvoran::Ui::UiSoundManager> sounds;
};

/// A `FrameworkTest` with a running UI manager.
///
///     OpenNodes(R"({"type": "UiDataStorageNodeButton", "name": "buy"})",
///               R"({"name": "Buy", "rect": {}, "SomePopulator": {"node": "ui/panel#buy"}})");
///     Node<UiDataStorageNodeButton>("buy")->pressedAction.Add(...);
class PanelTest : public FrameworkTest {
public:
    using Panel = Zelvoran::Ui::UiManager::Panel;

    PanelTest();
    /// Boots these managers after the UI manager.
    explicit PanelTest(std::vector<const TypeInfo*> managers);

    /// Writes the asset "ui/NAME" of those nodes, and a scene NAME whose "Canvas" has those children. `nodes` and
    /// `children` are list entries and `panelFields` further members of the `UiPanel`, all without their brackets.
    void AddPanel(const std::string& name, const std::string& nodes, const std::string& children = {},
                  const std::string& panelFields = {});

    /// Loads a panel, which becomes `panel`, and runs frames until it takes input. Empty when the load fails.
    template <class TPanel = Panel>
    Shared<TPanel> OpenPanel(const std::string& name, bool persistent = false) {
        panel = nullptr;
        ui->Load<TPanel>(
            name, [this](const Shared<TPanel>& loaded) { panel = loaded; }, {}, {}, persistent);
        WaitForInput();
        return panel.template Cast<TPanel>();
    }
    /// Adds and opens the panel "panel".
    Shared<Panel> OpenNodes(const std::string& nodes, const std::string& children = {});

    /// A node of `panel`.
    template <class TNode>
    Shared<TNode> Node(const std::string& identifier, const std::string& customIdentifier = {}) const {
        return panel->FindDataStorageNode<TNode>(identifier, customIdentifier);
    }
    /// An object of `panel`'s scene, active or not.
    Ref<Engine::GameObject> View(const std::string& name) const;

    /// Puts a finger down and lifts it again, at screen points.
    void Touch(Vector2 down, Vector2 up);
    void Tap(Vector2 point) { Touch(point, point); }
    /// Taps the centre of that object of `panel`.
    void Tap(const std::string& name);

    Ref<TestUiManager> ui;
    Shared<Panel> panel;

private:
    void WaitForInput();
};

}
