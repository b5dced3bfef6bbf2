#pragma once

#include "framework/ui/binding/node_kinds.h"
#include "framework/ui/binding/ui_data_storage_node.h"

namespace Zelvoran::Ui {

/// The base of a panel's data class, which has a `Shared` field, `MadeWhenAbsent`, for each node that its code uses.
class UiDataStorageNodePanel : public UiDataStorageNode {
protected:
    UiDataStorageNodePanel() = default;
};

class UiDataPanelLoadingScreen : public UiDataStorageNodePanel {
public:
    static void Describe(Reflect<UiDataPanelLoadingScreen>& type);

    Shared<UiDataStorageNodeAnimate> mainLoadingTransition;
    Shared<UiDataStorageNodeCanvas> canvas;
    Shared<UiDataStorageNodeText> tipText;
};

}
