#include "template/idle/hud/popup_dialog.h"

#include "framework/ui/binding/all_nodes.h"
#include "template/idle/hud/main_menu_panel.h"

namespace Template {

PopupDialog::PopupDialog(MainMenuPanel& panel) : panel(panel), nodes(panel.PanelData) {}

// The panel's own close handler comes first: by the time this one runs the state is already back to none, and the
// handler that left it has unbound this one, which still runs in that press.
bool PopupDialog::Show(const std::string& title, const Shared<GameObject>& prefab, Action<> onClose) {
    if (panel->DisplayingMenu()) return false;
    nodes->popupTitle->text.SetValue(title);
    nodes->popupPrefab->prefab.SetValue(prefab);
    panel->SetCurrentMenuState(MenuState::Popup);
    closeAction = std::move(onClose);
    closedToken = nodes->closeMenuButton->pressedAction.Add(this, [this] {
        Unbind();
        if (const Action<> action = std::exchange(closeAction, {})) action();
    });
    leftToken = panel->MenuStateHasChanged.Add(this, &PopupDialog::Unbind);
    return true;
}

void PopupDialog::Unbind() {
    nodes->closeMenuButton->pressedAction.Remove(closedToken);
    panel->MenuStateHasChanged.Remove(leftToken);
}

}
