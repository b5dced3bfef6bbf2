#pragma once

#include "template/ui/idle_main_menu_data.h"

namespace Template {

class MainMenuPanel;

/// A dialog with a title and content of the caller's. Only its close button tells the caller, once the display is
/// plain again; any other way out says nothing.
class PopupDialog : public Tracked {
public:
    explicit PopupDialog(MainMenuPanel& panel);

    /// `title` is a localisation key. True when it opened.
    bool Show(const std::string& title, const Shared<GameObject>& prefab, Action<> onClose);

private:
    void Unbind();

    Ref<MainMenuPanel> panel;
    Shared<UiDataPanelIdleMainMenu> nodes;
    Action<> closeAction;
    EventToken closedToken;
    EventToken leftToken;
};

}
