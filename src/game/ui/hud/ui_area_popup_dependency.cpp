/*
 * Fills in an area's tag: the colour behind it, the name, and one of two icons. The shorter
 * SetArea picks an authored colour by the lock state and passes it to the one here.
 */
#include "game/ui/hud/ui_area_popup_dependency.h"

#include "base/reflection.h"
#include "engine/text/rich_label.h"
#include "engine/ui/image.h"

REGISTER_TYPE(Game::UiAreaPopupDependency);

namespace Game {

void UiAreaPopupDependency::Describe(Reflect<UiAreaPopupDependency>& type) {
    type.Field("background", &UiAreaPopupDependency::background).Required();
    type.Field("areaName", &UiAreaPopupDependency::areaName).Required();
    type.Field("check", &UiAreaPopupDependency::check).Required();
    type.Field("padlock", &UiAreaPopupDependency::padlock).Required();
    type.Field("lockedColor", &UiAreaPopupDependency::lockedColor);
    type.Field("unlockedColor", &UiAreaPopupDependency::unlockedColor);
}

void UiAreaPopupDependency::SetArea(const std::string& area, bool locked, Colour color) {
    background->SetColour(color);
    areaName->SetText(area);
    // The two icons get opposite states, so exactly one is switched on.
    check->GetGameObject().SetActive(!locked);
    padlock->GetGameObject().SetActive(locked);
}

}
