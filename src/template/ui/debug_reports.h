#pragma once

#include "base/colour.h"
#include "template/prelude.h"

namespace Engine {
class Button;
class ContentSizeFitter;
class Image;
class RectTransform;
class Sprite;
class TextGraphic;
class Toggle;
}

namespace Zelvoran::Ui {
class EncapsulatingLayoutElement;
}

namespace Template {

/// The parts of the memory report's window: its tabs and the list that entries are added to.
class DebugProfileReport : public Engine::Component {
public:
    static void Describe(Reflect<DebugProfileReport>& type);

    Shared<GameObject> busySprite;
    Colour reportEntryBGColor{0, 0, 0, 0};
    Ref<Engine::RectTransform> reportList;
    Ref<Engine::RectTransform> reportListSpacer;
    /// Made with a `ReportEntry` on its root.
    Shared<GameObject> reportEntryPrefab;
    std::vector<std::string> tabTitles{"TEXTURES", "MATERIALS", "MESHES", "MISSING"};
    std::vector<Ref<Engine::Image>> tabs;
    Ref<GameObject> tabsGroup;
    Ref<GameObject> scrollView;
    Ref<Engine::TextGraphic> reportInfoGLY;
};

/// The parts of the debug console's window: the log list, its filters and the pop-up of one entry.
class DebugConsoleStreamer : public Engine::Component {
public:
    static void Describe(Reflect<DebugConsoleStreamer>& type);

    Ref<GameObject> consoleWindow;
    std::vector<Shared<Engine::Sprite>> consoleIcons;
    Ref<Engine::RectTransform> scrollContent;
    Ref<Engine::RectTransform> reportListSpacer;
    /// Made with a `ReportEntry` on its root.
    Shared<GameObject> reportEntryPrefab;
    Colour reportEntryBGColor{0, 0, 1, 1};
    Ref<GameObject> popupDialog;
    Ref<Engine::TextGraphic> popupGLY;
    Ref<Engine::ContentSizeFitter> contentSizeFitter;
    Ref<Ui::EncapsulatingLayoutElement> encapsulatingLayoutElement;
    /// A filter's label: the sprite index, then the name.
    std::string toggleLabelFormat = "<size=40><sprite index={0}></size>{1}";
    Ref<Engine::Toggle> toggleLogs;
    Ref<Engine::TextGraphic> toggleLogsLabel;
    Ref<Engine::Toggle> toggleWarnings;
    Ref<Engine::TextGraphic> toggleWarningsLabel;
    Ref<Engine::Toggle> toggleErrors;
    Ref<Engine::TextGraphic> toggleErrorsLabel;
    Ref<Engine::Button> clearButton;
};

}

namespace Template::Navigation {

/// Tells the navigation bake whether an object stands in the way, whatever it shows at run time.
class NavigationObject : public Engine::Component {
public:
    static void Describe(Reflect<NavigationObject>& type);

    bool IsObjectActiveByDefault = false;
    bool IsObjectActiveDuringNavBake = false;
};

}
