#include "framework/ui/populators/ui_interactable_populator.h"

#include "base/reflection.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "framework/ui/widgets/zelvoran_glyphra.h"

namespace Zelvoran::Ui {

void UiFeedbackPopulator::OnEnable() {
    UiPopulator::OnEnable();
    if (WasSetup()) Feedback();
}

UpdateState UiFeedbackPopulator::OnLateUpdate() {
    Feedback();
    return UpdateState::Updating;
}

void UiFeedbackPopulator::RegisterForUpdate() {
    UiPopulator::RegisterForUpdate(UpdateType::Update);
    UiPopulator::RegisterForUpdate(UpdateType::LateUpdate);
}

void UiFeedbackPopulator::UnregisterForUpdate() {
    UiPopulator::UnregisterForUpdate(UpdateType::Update);
    UiPopulator::UnregisterForUpdate(UpdateType::LateUpdate);
}

void UiInteractablePopulator::Describe(Reflect<UiInteractablePopulator>& type) {
    type.Field("button", &UiInteractablePopulator::button);
    type.Field("imageChangeList", &UiInteractablePopulator::imageChangeList);
    type.Field("zelvoranImageChangeList", &UiInteractablePopulator::zelvoranImageChangeList);
    type.Field("textChangeList", &UiInteractablePopulator::textChangeList);
    type.Field("allowImageChanges", &UiInteractablePopulator::allowImageChanges);
    type.Field("imageChangeFlags", &UiInteractablePopulator::imageChangeFlags);
}

void UiInteractablePopulator::Refresh() {
    const bool on = interactableValue.Value();
    button->SetInteractable(on);
    for (const Look& look : authoredLooks) Show(look, on);
}

void UiInteractablePopulator::OnAfterLoad() {
    DefaultToOwn(button);
    if (allowImageChanges && imageChangeFlags == ImageChangeFlags::None) {
        imageChangeFlags = ImageChangeFlags::Colour | ImageChangeFlags::Material;
    }
}

void UiInteractablePopulator::OnDisable() {
    pointerData.reset();
    UiPopulator::OnDisable();
}

bool UiInteractablePopulator::SetupInteractable() {
    interactableData = Node().Cast<UiDataStorageNodeInteractable>();
    if (!button || !interactableData) return false;
    interactableValue = {interactableData->pressEnabled, button->Interactable()};
    if (imageChangeFlags == ImageChangeFlags::None) return true;

    for (const auto& graphics : {{button->TargetGraphic()}, imageChangeList, zelvoranImageChangeList, textChangeList}) {
        for (const Ref<Engine::Graphic>& graphic : graphics) {
            if (graphic)
                authoredLooks.push_back({graphic, graphic->Graphic::GetColour(), graphic->Graphic::GetMaterial()});
        }
    }
    return true;
}

std::optional<Engine::PointerEvent> UiInteractablePopulator::TakeClick() {
    const auto click = std::exchange(pointerData, std::nullopt);
    return button->IsInteractable() ? click : std::nullopt;
}

void UiInteractablePopulator::Show(const Look& look, bool on) const {
    const UiDataStorageNodeInteractable& node = *interactableData;
    if (HasFlag(imageChangeFlags, ImageChangeFlags::Colour)) {
        look.graphic->SetColour((on ? node.colour : node.disabledColour).ValueOr(look.colour));
    }
    if (!HasFlag(imageChangeFlags, ImageChangeFlags::Material)) return;
    if (const auto label = look.graphic.As<ZelvoranGlyphra>()) {
        label->SetOverrideMaterial((on ? node.textMaterial : node.disabledTextMaterial).ValueOr(nullptr));
    } else {
        look.graphic->SetMaterial((on ? node.material : node.disabledMaterial).ValueOr(look.material));
    }
}

}
