#include "framework/ui/binding/nodes/panel_nodes.h"

#include "base/reflection.h"
#include "framework/ui/binding/nodes/animate_nodes.h"
#include "framework/ui/binding/nodes/canvas_nodes.h"
#include "framework/ui/binding/nodes/text_nodes.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(UiDataStorageNodePanel);
REGISTER_TYPE(UiDataPanelLoadingScreen);

void UiDataPanelLoadingScreen::Describe(Reflect<UiDataPanelLoadingScreen>& type) {
    type.Field("mainLoadingTransition", &UiDataPanelLoadingScreen::mainLoadingTransition).MadeWhenAbsent();
    type.Field("canvas", &UiDataPanelLoadingScreen::canvas).MadeWhenAbsent();
    type.Field("tipText", &UiDataPanelLoadingScreen::tipText).MadeWhenAbsent();
}

}
