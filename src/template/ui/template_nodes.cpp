/*
 * Supplies data nodes whose content comes from the running game: a version suffix from the
 * experiment mode and label text from the store. They reach the managers through the initialiser
 * of their UI manager, so they depend on it being of the expected kind. The store text is cached
 * in currentText, which TakeText refreshes at initialisation, when the purchase manager becomes
 * ready and when the product changes.
 */
#include "template/ui/template_nodes.h"

#include "framework/foundation/device/application_helper.h"
#include "framework/ui/binding/ui_manager.h"
#include "template/idle/idle_template_game_manager.h"
#include "template/startup/idle_template_initialiser.h"
#include "template/store/template_iap_manager.h"

namespace Template {

REGISTER_TYPE(UiConfigurationDataStorageAsset);
REGISTER_TYPE(UiConfigurationDataStorage);
REGISTER_TYPE(UiDataStorageNodeSelectorBannerSetting);
REGISTER_TYPE(UiDataStorageNodeSelectorDebugMenuMode);
REGISTER_TYPE(UiDataStorageNodeNamedSpriteValue);
REGISTER_TYPE(UiDataStorageNodeIdleVersionText);
REGISTER_TYPE(UiDataStorageNodeIapText);

const TypeInfo& UiConfigurationDataStorage::AssetType() const { return TypeOf<UiConfigurationDataStorageAsset>(); }

void UiDataStorageNodeNamedSpriteValue::Describe(Reflect<UiDataStorageNodeNamedSpriteValue>& type) {
    type.Field("spriteName", &UiDataStorageNodeNamedSpriteValue::spriteName);
}

Ref<IdleTemplateInitialiser> UiDataStorageNodeIdleVersionText::GetInitialiser() const {
    return GetManager()->GetInitialiser().Cast<IdleTemplateInitialiser>();
}

Ref<IdleTemplateGameManager> UiDataStorageNodeIdleVersionText::GetGameManager() const {
    return GetInitialiser()->GetGameManager();
}

// The mode is optional, and having none gives an empty suffix rather than the hash of an empty
// name.
std::string UiDataStorageNodeIdleVersionText::Suffix() const {
    const std::optional<std::string> mode = GetGameManager()->ExperimentMode();
    return mode ? IdleExperiment::HashOf(*mode) : "";
}

void UiDataStorageNodeIapText::Describe(Reflect<UiDataStorageNodeIapText>& type) {
    type.Field("type", &UiDataStorageNodeIapText::type);
    type.Field("prefixApplicationIdentifier", &UiDataStorageNodeIapText::prefixApplicationIdentifier);
    type.Field("iap", &UiDataStorageNodeIapText::iap);
}

Ref<BaseTemplateInitialiser> UiDataStorageNodeIapText::GetTemplateInitialiser() const {
    return GetManager()->GetInitialiser().Cast<BaseTemplateInitialiser>();
}

Ref<TemplateIapManager> UiDataStorageNodeIapText::GetIapManager() const {
    return GetTemplateInitialiser()->GetIapManager();
}

void UiDataStorageNodeIapText::OnInitialise(const Ref<UiDataStorageNode>& original) {
    UiDataStorageNodeRawText::OnInitialise(original);
    TakeText();
    // Text taken before the purchase manager is ready may lack the store's answer, so it is taken
    // again once the manager reports in. If the manager is ready already, the first reading is
    // enough.
    if (!GetIapManager()->Initialised()) GetIapManager()->OnInitialised.Add(this, &UiDataStorageNodeIapText::TakeText);
}

void UiDataStorageNodeIapText::TakeText() { currentText = Text(); }

// With the prefix on and a bundle identifier of com.example.game, "gems" becomes
// "com.example.game.gems".
std::string UiDataStorageNodeIapText::Iap() const {
    return prefixApplicationIdentifier ? Helper::ApplicationHelper::BundleIdentifier() + "." + iap : iap;
}

void UiDataStorageNodeIapText::SetIap(std::string id, bool prefixed) {
    iap = std::move(id);
    prefixApplicationIdentifier = prefixed;
    // Comes after both assignments, because the lookup builds its identifier from the two
    // together.
    TakeText();
}

std::string UiDataStorageNodeIapText::Text() const {
    // Without this check, a prefixed node that names no product would ask the store for the bundle
    // identifier with a bare dot after it.
    if (iap.empty()) return {};
    switch (type) {
        case Type::Price: return GetIapManager()->LocalisedPrice(Iap());
        case Type::Title: return GetIapManager()->LocalisedTitle(Iap());
        case Type::Description: return GetIapManager()->LocalisedDescription(Iap());
    }
    // Reached only if `type` holds a value outside the enumeration.
    return {};
}

std::string UiDataStorageNodeIapText::FormatText(const std::string& originalText) {
    // Uses the cached text, so formatting a label doesn't query the store.
    return UiDataStorageNodeRawText::FormatText(Assigned() ? currentText : originalText);
}

}
