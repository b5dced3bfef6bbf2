/*
 * Hides purchase buttons that do not apply to the device and connects the others to their click
 * handler once, on waking.
 */
#include "template/store/iap_buttons.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "framework/foundation/device/device_helper.h"
#include "template/startup/base_template_initialiser.h"
#include "template/store/template_iap_manager.h"

REGISTER_TYPE(Template::NoAdsPurchaseButton);
REGISTER_TYPE(Template::RestorePurchasesButton);

namespace Template {

void IapButton::OnWake() {
    Engine::Component::OnWake();
    // The base class answers false, so a subclass that does not override `Active`, such as
    // `NoAdsPurchaseButton`, switches its object off here and never connects a handler.
    if (!Active()) return GetGameObject().SetActive(false);
    if (const Ref<Engine::Button> button = GetGameObject().GetComponent<Engine::Button>()) {
        button->Clicked.Add(this, [this] { OnPressed(); });
    }
}

bool RestorePurchasesButton::Active() const { return Helper::DeviceHelper::IsIos(); }

// The button is given no manager, so it restores through the scene's own.
void RestorePurchasesButton::OnPressed() {
    if (const auto initialiser = Engine::FindComponent<BaseTemplateInitialiser>()) {
        initialiser->GetIapManager()->RestorePurchases({});
    }
}

}
