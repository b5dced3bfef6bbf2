/*
 * Builds panels out of JSON written by the test and drives them with a simulated finger. The
 * constructor boots a UI manager, `AddPanel` writes the files that a later load reads, and the
 * touch methods act on objects found in the open panel's scene.
 */
#include "support/framework/panel_test.h"

#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/hierarchy/initialiser.h"

namespace Testing {

REGISTER_TYPE(TestUiManager);

void TestUiManager::OnInitialise() {
    UiManager::OnInitialise();
    sounds = GetInitialiser()->AcquireManager<Zelvoran::Ui::UiSoundManager>();
    SetLocalisationConverter(this);
}

std::string TestUiManager::ConvertLocalisationText(const std::string& key) const {
    const auto found = translations.find(key);
    // An untranslated key comes back as itself, so a test needs entries only for the texts it
    // checks.
    return found == translations.end() ? key : found->second;
}

PanelTest::PanelTest() : PanelTest(std::vector<const TypeInfo*>()) {}

PanelTest::PanelTest(std::vector<const TypeInfo*> managers) {
    // Managers are acquired in list order, so the UI manager has to stand first for the others to
    // find it running.
    managers.insert(managers.begin(), &TypeOf<TestUiManager>());
    BootSceneWith(managers, "");
    ui = GetManager<TestUiManager>();
}

void PanelTest::AddPanel(const std::string& name, const std::string& nodes, const std::string& children,
                         const std::string& panelFields) {
    AddFile("ui/" + name + ".json", R"({"type": "UiDataStorageAsset", "nodes": [)" + nodes + "]}");
    AddFile("ui/" + name + ".scene.json", R"({"objects": [{"name": "Panel", "UiDataStorage": {"asset": "ui/)" + name +
                                              R"("},
                "UiPanel": {"dataStorage": ".", "eventSystem": "EventSystem", "canvases": ["Canvas"])" +
                                              (panelFields.empty() ? "" : ", " + panelFields) + R"(},
                "children": [{"name": "EventSystem", "EventSystem": {}},
                             {"name": "Canvas", "rect": {}, "Canvas": {}, "GraphicRaycaster": {}, "children": [)" +
                                              children + "]}]}]}");
}

Shared<PanelTest::Panel> PanelTest::OpenNodes(const std::string& nodes, const std::string& children) {
    AddPanel("panel", nodes, children);
    return OpenPanel("panel");
}

void PanelTest::WaitForInput() {
    // A timeout marks the test as failed but does not stop it.
    EXPECT_TRUE(RunUntil(1s, [&] { return !ui->InputBlocked(); }));
    RunFrames();
}

Ref<Engine::GameObject> PanelTest::View(const std::string& name) const {
    // Roots are compared by name themselves before their descendants are searched. Null means that
    // no object has the name.
    for (const Ref<Engine::GameObject>& root : panel->GetScene()->RootGameObjectList()) {
        if (root->Name() == name) return root;
        if (const Ref<Engine::GameObject> found = root->FindDescendant(name)) return found;
    }
    return nullptr;
}

void PanelTest::Touch(Vector2 down, Vector2 up) {
    Engine::Input& input = Engine::Slot<Engine::Input>();
    input.FeedFinger(0, Engine::TouchPhase::Began, down);
    // Press and release are fed in different frames, so that the UI sees the finger down before it
    // goes up.
    RunFrames();
    input.FeedFinger(0, Engine::TouchPhase::Ended, up);
    RunFrames(2);
}

void PanelTest::Tap(const std::string& name) {
    // The object must exist and have a `RectTransform`.
    Tap(View(name)->GetComponent<Engine::RectTransform>()->ScreenBounds().Centre());
}

}
