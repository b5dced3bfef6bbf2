/*
 * Binds the panel's fields to their names in the scene data and keeps the list of raycasters,
 * which come and go at run time.
 */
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
    // Loading reads on without them, so that the manager can name what the scene lacks.
    type.Field("dataStorage", &UiPanel::dataStorage).Expected();
    type.Field("eventSystem", &UiPanel::eventSystem).Expected();
    type.Field("secondaryDataStorageList", &UiPanel::secondaryDataStorageList).Expected();
    type.Field("occluders", &UiPanel::occluders);
    type.Field("canvases", &UiPanel::canvases);
    // The raycasters field has no entry, since OnRaycasterAdded fills it.
    type.Field("legacyRaycasters", &UiPanel::legacyRaycasters);
}

// Does not look for duplicates: one added twice is listed twice, and a removal takes out just the
// first entry.
void UiPanel::OnRaycasterAdded(GraphicRaycaster& raycaster) { raycasters.push_back(raycaster); }

void UiPanel::OnRaycasterRemoved(GraphicRaycaster& raycaster) {
    const auto found = std::ranges::find(raycasters, &raycaster);
    // One that is not listed is ignored.
    if (found != raycasters.end()) raycasters.erase(found);
}

}
