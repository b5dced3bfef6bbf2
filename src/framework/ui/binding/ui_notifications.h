/*
 * Messages that report panels opening and closing, use of buttons, toggles and inputs, and changes
 * in whether the UI occludes the screen.
 */
#pragma once

#include "framework/core/notifications/notification.h"
#include "framework/ui/binding/ui_manager.h"

namespace Zelvoran::Ui {

struct NotificationUiPanel : INotification {
    enum class State { Opened, Closed };

    NotificationUiPanel(Ref<UiManager::Panel> panel, State panelState)
        : Panel(std::move(panel)), PanelState(panelState) {}

    Ref<UiManager::Panel> Panel;
    State PanelState;
};
// Repeats the enumerators of State, so a state added there belongs here too.
DESCRIBE_ENUM(NotificationUiPanel::State, Opened, Closed)

/// A button that has no press handler was pressed.
struct UiButtonNotification : BaseNotification {
    explicit UiButtonNotification(Ref<UiDataStorageNodeButton> data) : Data(std::move(data)) {}

    Ref<UiDataStorageNodeButton> Data;
};

/// A toggle that has no handler was changed.
struct UiToggleNotification : BaseNotification {
    UiToggleNotification(Ref<UiDataStorageNodeToggle> data, bool ticked) : Data(std::move(data)), Ticked(ticked) {}

    Ref<UiDataStorageNodeToggle> Data;
    // Copied when the message is made, so it does not follow later changes of the node.
    bool Ticked;
};

struct UiInputNotification : BaseNotification {
    explicit UiInputNotification(Ref<UiDataStorageNodeInput> data) : Data(std::move(data)) {}

    Ref<UiDataStorageNodeInput> Data;
};

// Neither of these two carries data; a listener that needs the area can ask
// UiManager::GetOcclusionArea.
struct ScreenHasBecomeOccludedByUiNotification : INotification {};
struct ScreenHasStoppedBeingOccludedByUiNotification : INotification {};

}
