#include "framework/ui/binding/ui_panel.h"

#include "base/reflection.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "framework/ui/binding/occluder.h"
#include "framework/ui/binding/ui_data_storage.h"
#include "framework/ui/binding/ui_input.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(UiPanel);

void UiPanel::Describe(Reflect<UiPanel>& type) {
    type.Field("dataStorage", &UiPanel::dataStorage);
    type.Field("eventSystem", &UiPanel::eventSystem);
    type.Field("secondaryDataStorageList", &UiPanel::secondaryDataStorageList);
    type.Field("occluders", &UiPanel::occluders);
    type.Field("canvases", &UiPanel::canvases);
    type.Field("legacyRaycasters", &UiPanel::legacyRaycasters);
}

void UiPanel::OnRaycasterAdded(UiGraphicRaycaster& raycaster) { raycasters.push_back(raycaster); }

void UiPanel::OnRaycasterRemoved(UiGraphicRaycaster& raycaster) { std::erase(raycasters, &raycaster); }

}
