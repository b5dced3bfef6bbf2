#include "framework/ui/populators/ui_populator.h"

#include "base/json.h"

namespace Zelvoran::Ui {

void UiPopulator::OnStart() {
    if (!Setup()) return SetEnabled(false);
    setupNode = Node();
    if (UseObservers()) {
        RegisterObservers();
    } else if (IsActiveAndEnabled()) {
        RegisterForUpdate();
    }
    wasSetup = true;
    Refresh();
}

void UiPopulator::OnEnable() {
    if (!wasSetup) return;
    if (!UseObservers()) RegisterForUpdate();
    Refresh();
}

void UiPopulator::OnDisable() {
    if (wasSetup && !UseObservers()) UnregisterForUpdate();
}

void UiPopulator::OnDestroy() {
    if (wasSetup) Shutdown();
    ExtendedSerialisationBehaviour::OnDestroy();
}

UpdateState UiPopulator::OnUpdate() {
    const Shared<UiDataStorageNode> node = Node();
    if (node && node->AnimatorReferenceCount() > 0) OnAnimate();
    Refresh();
    return UpdateState::Updating;
}

void UiPopulator::OnDataValueChanged() {
    if (!isDying) Refresh();
}

void UiPopulator::ThrowMissing(const std::type_info& component) const {
    throw InvalidOperationError(GetType().Name() + " needs a " + ShortNameOf(component) + ", and its object has none");
}

TypeInfo::Shorthand UiPopulator::ShortFor(std::string nodeField) {
    return [nodeField](const Json& json) { return json.IsText() ? Json::Object({{nodeField, json}}) : json; };
}

}
