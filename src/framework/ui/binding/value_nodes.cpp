/*
 * Registers the value nodes and holds the code of those that do more than store a value. A
 * localisation node translates its key and does so again at each change of language. A constant
 * node asks the application for its text. A localised colour node indexes its entries after
 * loading, then picks by the current language at each read, so it needs no language event.
 */
#include "framework/ui/binding/value_nodes.h"

#include "base/reflection.h"
#include "base/text.h"
#include "framework/foundation/device/application.h"
#include "framework/foundation/device/locale.h"
#include "framework/ui/binding/ui_manager.h"
#include "platform/device.h"
#include "platform/product.h"

namespace Zelvoran::Ui {

#define UI_REGISTER_VALUE_NODE(Name, Type) REGISTER_TYPE(Name);
// Expands to one registration for each line of the list, so a node added there is registered too.
UI_PLAIN_VALUE_NODES(UI_REGISTER_VALUE_NODE)
REGISTER_TYPE(UiDataStorageNodeGlyphraFontValue);
REGISTER_TYPE(UiDataStorageNodeStringValue);
REGISTER_TYPE(UiDataStorageNodeLocalisationValue);
REGISTER_TYPE(UiDataStorageNodeConstantStringValue);
REGISTER_TYPE(UiDataStorageNodeLocalisedColourValue);

void UiDataStorageNodeLocalisationValue::Override(LocalisationString replacement) {
    // Translated before it is stored, since `AssignedText` only reads the finished text.
    if (GetManager()) replacement.Initialise(LocalisationConverter());
    UiDataStorageNodeValue::Override(std::move(replacement));
}

void UiDataStorageNodeLocalisationValue::OnInitialise(const Ref<UiDataStorageNode>& original) {
    UiDataStorageNode::OnInitialise(original);
    value.Initialise(LocalisationConverter());
    GetManager()->LanguageHasChanged.Add(this, &UiDataStorageNodeLocalisationValue::OnLanguageChanged);
}

void UiDataStorageNodeLocalisationValue::OnShutdown() {
    // The manager may be gone by now, hence the test. If it is there, it must not call a node that
    // has shut down.
    if (const Ref<UiManager> manager = GetManager()) manager->LanguageHasChanged.RemoveAll(this);
    UiDataStorageNode::OnShutdown();
}

void UiDataStorageNodeLocalisationValue::OnLanguageChanged() {
    value.Refresh();
    // Both are refreshed whichever is in use, so that cancelling an override shows the authored
    // text in the current language.
    overrideValue.Refresh();
}

std::string UiDataStorageNodeConstantStringValue::TextOf(ConstantValue constant) {
    switch (constant) {
        case ConstantValue::ApplicationName: return Platform::productName;
        case ConstantValue::Version:
            // The suffix is joined on directly and has to bring its own separator: "1.4" and "
            // (52)" give "1.4 (52)".
            return Engine::Service<Platform::Application>().Version() + ApplicationInfo::BuildNumberSuffix();
    }
    throw NotImplementedError(EnumName(constant) + " is not yet supported");
}

void UiDataStorageNodeLocalisedColourValue::Entry::Describe(Reflect<Entry>& type) {
    type.Field("language", &Entry::language).Required();
    type.Field("value", &Entry::value);
    type.Field("used", &Entry::used);
    type.Field("reference", &Entry::reference);
}

void UiDataStorageNodeLocalisedColourValue::Describe(Reflect<UiDataStorageNodeLocalisedColourValue>& type) {
    type.Field("reference", &UiDataStorageNodeLocalisedColourValue::reference);
    type.Field("entryList", &UiDataStorageNodeLocalisedColourValue::entryList);
}

void UiDataStorageNodeLocalisedColourValue::OnAfterLoad() {
    UiDataStorageNodeColourValue::OnAfterLoad();
    map.Clear();
    // Keys are in lower case, so "FR" and "fr" are one language and the later entry wins.
    // `CurrentEntry` looks up the language as it gets it.
    for (const Entry& entry : entryList) map.Set(ToLowerAscii(entry.language), entry);
}

const UiDataStorageNodeLocalisedColourValue::Entry* UiDataStorageNodeLocalisedColourValue::CurrentEntry() const {
    // With a manager, the language chosen for translation counts; without one, the device's locale
    // does.
    return map.Find(GetManager() ? LocalisationConverter()->Language() : Locale::Language());
}

bool UiDataStorageNodeLocalisedColourValue::Assigned() const {
    if (const Entry* entry = CurrentEntry()) return (entry->reference && entry->reference->Assigned()) || entry->used;
    return reference ? reference->Assigned() : UiDataStorageNodeColourValue::Assigned();
}

const Colour& UiDataStorageNodeLocalisedColourValue::Value() const {
    // The entry's reference comes first, then its own colour, then the node's reference, then the
    // node's override or authored colour. With white authored and a used red entry for "fr",
    // French gets red and a language without an entry gets white.
    if (const Entry* entry = CurrentEntry()) {
        if (entry->reference && entry->reference->Assigned()) return entry->reference->AssignedValue();
        if (entry->used) return entry->value;
    }
    if (reference && reference->Assigned()) return reference->AssignedValue();
    return overridden ? overrideValue : value;
}

}
