#include "framework/ui/binding/ui_panel.h"

#include <algorithm>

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

void UiPanel::OnRaycasterAdded(GraphicRaycaster& raycaster) { raycasters.push_back(raycaster); }

void UiPanel::OnRaycasterRemoved(GraphicRaycaster& raycaster) {
    const auto found = std::ranges::find(raycasters, &raycaster);
    if (found != raycasters.end()) raycasters.erase(found);
}

}
