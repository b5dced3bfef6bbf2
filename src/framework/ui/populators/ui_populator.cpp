#include "framework/ui/populators/ui_populator.h"

#include "base/json.h"
#include "engine/content/content.h"

namespace Zelvoran::Ui {

void UiPopulator::OnStart() {
    // Without a word: the content check is where a missing part is named.
    if (lacksOwnPart || !Setup()) return SetEnabled(false);
    setupNode = Node();
    // A set-up that switched the populator off leaves its registration to the next enable, which would otherwise
    // register it a second time and throw, after frames of refreshing while off.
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
    if (wasSetup) {
        if (UseObservers()) UnregisterObservers();
        Shutdown();
    }
    ExtendedSerialisationBehaviour::OnDestroy();
}

UpdateState UiPopulator::OnUpdate() {
    const Shared<UiDataStorageNode> node = Node();
    if (node && node->AnimatorReferenceCount() > 0) OnAnimate();
    Refresh();
    return UpdateState::Updating;
}

void UiPopulator::OnDataValueChanged() { Refresh(); }

void UiPopulator::NoteMissing(const std::type_info& component) const {
    lacksOwnPart = true;
    NoteGap("needs a " + ShortNameOf(component) + ", and its object has none");
}

void UiPopulator::NoteGap(const std::string& what) const {
    Engine::Slot<Engine::Content>().NoteLack(GetType().Name() + " on '" + GetGameObject().Name() + "' " + what);
}

TypeInfo::Shorthand UiPopulator::ShortFor(std::string nodeField) {
    return [nodeField](const Json& json) { return json.IsText() ? Json::Object({{nodeField, json}}) : json; };
}

}
