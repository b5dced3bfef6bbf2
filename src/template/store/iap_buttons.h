#pragma once

#include "template/prelude.h"

namespace Engine {
class Button;
}

namespace Template {

class TemplateIapManager;

/// A purchase button that content may place beside a button of the engine's. One that is not active on this device
/// hides itself; an active one calls `OnPressed` when clicked.
class IapButton : public Engine::Component {
public:
    virtual bool Active() const { return false; }
    virtual void OnPressed() {}
    /// None: the template's buttons are placeholders that are given no manager.
    Ref<TemplateIapManager> GetIapManager() const { return nullptr; }

    void OnWake() override;

protected:
    IapButton() = default;
};

class NoAdsPurchaseButton : public IapButton {};

/// Only shops that do not restore by themselves need it, and this device's does.
class RestorePurchasesButton : public IapButton {
public:
    bool Active() const override;
    void OnPressed() override;
};

}
