/*
 * Lets a node decide whether a button can be pressed and how it and other graphics look, and hands
 * clicks back to that node. SetupInteractable ties each look to the node, with the authored look
 * as fallback, and Refresh then writes the button's state and the matching looks. A click is
 * stored on arrival and taken by Feedback in the late update. Set-up and Refresh test the same
 * flags and references, so that Refresh reads looks that were built.
 */
#include "framework/ui/populators/ui_interactable_populator.h"

#include "base/reflection.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/ui/widgets/zelvoran_glyphra.h"
#include "framework/ui/widgets/zelvoran_image.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(UiFeedbackPopulator);
REGISTER_TYPE(UiInteractablePopulator);

void UiFeedbackPopulator::OnEnable() {
    UiPopulator::OnEnable();
    // An enable can come before OnStart has checked the button and node, so Feedback waits for a
    // finished set-up.
    if (WasSetup()) Feedback();
}

UpdateState UiFeedbackPopulator::OnLateUpdate() {
    Feedback();
    return UpdateState::Updating;
}

void UiFeedbackPopulator::RegisterForUpdate() {
    // The base is named because this override hides the overload that takes an update type.
    UiPopulator::RegisterForUpdate(UpdateType::Update);
    UiPopulator::RegisterForUpdate(UpdateType::LateUpdate);
}

// Has to end the same two registrations, as the next enable makes both again and a double one
// throws.
void UiFeedbackPopulator::UnregisterForUpdate() {
    UiPopulator::UnregisterForUpdate(UpdateType::Update);
    UiPopulator::UnregisterForUpdate(UpdateType::LateUpdate);
}

void UiInteractablePopulator::ImageReference::Describe(Reflect<ImageReference>& type) {
    type.Field("image", &ImageReference::image);
    // An entry may be a bare text: "icon" is read as an object whose image is "icon".
    type.Shorthand(ShortFor("image"));
}

void UiInteractablePopulator::ZelvoranImageReference::Describe(Reflect<ZelvoranImageReference>& type) {
    type.Field("image", &ZelvoranImageReference::image);
    type.Shorthand(ShortFor("image"));
}

void UiInteractablePopulator::TextReference::Describe(Reflect<TextReference>& type) {
    type.Field("text", &TextReference::text);
    type.Shorthand(ShortFor("text"));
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
    if (imageChangeFlags == ImageChangeFlags::None) return;
    if (const Ref<Engine::Graphic> own = button->TargetGraphic()) Show(*this, *own, on);
    for (const ImageReference& reference : imageChangeList) {
        if (reference.image) Show(reference, *reference.image, on);
    }
    for (const ZelvoranImageReference& reference : zelvoranImageChangeList) {
        if (reference.image) Show(reference, *reference.image, on);
    }
    for (const TextReference& reference : textChangeList) {
        if (reference.text) ShowLabel(reference, *reference.text, on);
    }
}

void UiInteractablePopulator::OnAfterLoad() {
    DefaultToOwn(button);
    // Flags from content win: Colour alone stays 1, while None with allowImageChanges becomes 1 |
    // 2 = 3.
    if (allowImageChanges && imageChangeFlags == ImageChangeFlags::None) {
        imageChangeFlags = ImageChangeFlags::Colour | ImageChangeFlags::Material;
    }
}

void UiInteractablePopulator::OnDisable() {
    // OnEnable runs Feedback at once, so a click left here would press the node when the populator
    // comes back.
    pointerData.reset();
    UiPopulator::OnDisable();
}

bool UiInteractablePopulator::SetupInteractable() {
    const Shared<UiDataStorageNodeInteractable> node = InteractableData();
    if (!button || !node) return false;
    // The button's own state has to be read now, because the Refresh after the set-up overwrites
    // it.
    interactableValue = {node->pressEnabled, button->Interactable()};
    if (imageChangeFlags == ImageChangeFlags::None) return true;

    if (const Ref<Engine::Graphic> own = button->TargetGraphic()) Prepare(*this, *node, *own, false);
    for (ImageReference& reference : imageChangeList) {
        if (reference.image) Prepare(reference, *node, *reference.image, false);
    }
    for (ZelvoranImageReference& reference : zelvoranImageChangeList) {
        if (reference.image) Prepare(reference, *node, *reference.image, false);
    }
    for (TextReference& reference : textChangeList) {
        if (reference.text) Prepare(reference, *node, *reference.text, true);
    }
    return true;
}

void UiInteractablePopulator::Prepare(Looks& target, UiDataStorageNodeInteractable& node, Engine::Graphic& graphic,
                                      bool isLabel) const {
    if (HasFlag(imageChangeFlags, ImageChangeFlags::Colour)) {
        // The qualified call reads Graphic's own colour even where a widget overrides the getter.
        // Both states fall back to it, so a node with just a disabled colour leaves the enabled
        // graphic as authored.
        const Colour authored = graphic.Graphic::GetColour();
        target.colourValue = {node.colour, authored};
        target.disabledColourValue = {node.disabledColour, authored};
    }
    if (!HasFlag(imageChangeFlags, ImageChangeFlags::Material)) return;
    // The cast is unchecked, so isLabel may be true just for a ZelvoranGlyphra, as in the loop
    // over textChangeList.
    if (isLabel) {
        const Shared<Engine::Material> original = static_cast<ZelvoranGlyphra&>(graphic).OriginalMaterial();
        target.materialValue = {node.textMaterial, original};
        target.disabledMaterialValue = {node.disabledTextMaterial, original};
    } else {
        const Shared<Engine::Material> authored = graphic.Graphic::GetMaterial();
        target.materialValue = {node.material, authored};
        target.disabledMaterialValue = {node.disabledMaterial, authored};
    }
}

std::optional<Engine::PointerEvent> UiInteractablePopulator::TakeClick() {
    // Emptied before the button is asked, so a click on a disabled button is dropped and does not
    // fire once the button is enabled. Of two clicks in one frame the later remains.
    const auto click = std::exchange(pointerData, std::nullopt);
    return button->IsInteractable() ? click : std::nullopt;
}

void UiInteractablePopulator::Show(const Looks& shown, Engine::Graphic& graphic, bool on) const {
    if (HasFlag(imageChangeFlags, ImageChangeFlags::Colour)) {
        graphic.SetColour((on ? shown.colourValue : shown.disabledColourValue).Value());
    }
    if (HasFlag(imageChangeFlags, ImageChangeFlags::Material)) {
        graphic.SetMaterial((on ? shown.materialValue : shown.disabledMaterialValue).Value());
    }
}

void UiInteractablePopulator::ShowLabel(const Looks& shown, ZelvoranGlyphra& label, bool on) const {
    if (HasFlag(imageChangeFlags, ImageChangeFlags::Colour)) {
        label.SetColour((on ? shown.colourValue : shown.disabledColourValue).Value());
    }
    if (HasFlag(imageChangeFlags, ImageChangeFlags::Material)) {
        // Without a material from the node, this is the original one that Prepare recorded.
        label.SetOverrideMaterial((on ? shown.materialValue : shown.disabledMaterialValue).Value());
    }
}

}
