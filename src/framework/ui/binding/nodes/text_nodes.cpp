/*
 * Turns the text of a label into what is shown. `Format` either returns the text untouched or
 * hands it to `FormatText`, which fills the placeholders from `substitutionList` and then adds the
 * prefix and suffix. The application name and version labels override `FormatText` to put their
 * own text through those same steps, whatever text they are given. The translated label also
 * listens to its manager for a change of language, from `OnInitialise` until `OnShutdown`.
 */
#include "framework/ui/binding/nodes/text_nodes.h"

#include "base/reflection.h"
#include "framework/ui/binding/reference_map.h"
#include "framework/ui/binding/ui_manager.h"
#include "framework/ui/binding/value_nodes.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(UiDataStorageNodeTextCommon);
REGISTER_TYPE(UiDataStorageNodeText);
REGISTER_TYPE(UiDataStorageNodeRawText);
REGISTER_TYPE(UiDataStorageNodeApplicationNameText);
REGISTER_TYPE(UiDataStorageNodeVersionText);

void UiDataStorageNodeTextCommon::Describe(Reflect<UiDataStorageNodeTextCommon>& type) {
    type.Field("prefix", &UiDataStorageNodeTextCommon::prefix);
    type.Field("suffix", &UiDataStorageNodeTextCommon::suffix);
    type.Field("colour", &UiDataStorageNodeTextCommon::colour);
    type.Field("font", &UiDataStorageNodeTextCommon::font);
    type.Field("proFont", &UiDataStorageNodeTextCommon::proFont);
    type.Field("fontStyle", &UiDataStorageNodeTextCommon::fontStyle);
    type.Field("proFontStyle", &UiDataStorageNodeTextCommon::proFontStyle);
    type.Field("fontSize", &UiDataStorageNodeTextCommon::fontSize);
    type.Field("fontScale", &UiDataStorageNodeTextCommon::fontScale);
    type.Field("substitutionList", &UiDataStorageNodeTextCommon::substitutionList);
    type.Field("substitutionTextList", &UiDataStorageNodeTextCommon::substitutionTextList);
    type.Field("substitutionStringList", &UiDataStorageNodeTextCommon::substitutionStringList);
    type.Field("substitutionLocalisationList", &UiDataStorageNodeTextCommon::substitutionLocalisationList);
    type.Field("bypassFormatting", &UiDataStorageNodeTextCommon::bypassFormatting);
}

void UiDataStorageNodeTextCommon::OnAfterLoad() {
    UiDataStorageNode::OnAfterLoad();
    // Appends the older lists in this fixed order, behind what `substitutionList` already holds.
    // Emptying each one keeps its entries from being added again if this runs twice.
    for (auto* older : {&substitutionTextList, &substitutionStringList, &substitutionLocalisationList}) {
        substitutionList.insert(substitutionList.end(), older->begin(), older->end());
        older->clear();
    }
}

void UiDataStorageNodeTextCommon::RemapReferences(const ReferenceMap& referenceMap) {
    UiDataStorageNode::RemapReferences(referenceMap);
    // Only the merged list is remapped, which relies on `OnAfterLoad` having emptied the older
    // ones.
    referenceMap.RemapAll(substitutionList);
}

std::string UiDataStorageNodeTextCommon::Format(const std::string& originalText) {
    return bypassFormatting ? originalText : FormatText(originalText);
}

std::string UiDataStorageNodeTextCommon::FormatText(const std::string& originalText) {
    // Placeholders are filled in the text alone, before the ends are attached, so one written in
    // the prefix or suffix stays as it is.
    return prefix.ValueOr("") + ProcessSubstitutions(originalText) + suffix.ValueOr("");
}

std::string UiDataStorageNodeTextCommon::ProcessSubstitutions(const std::string& text) const {
    // Without sources the text is returned as it came, placeholders included.
    if (substitutionList.empty()) return text;
    return ReplacePlaceholders(text, PlaceholderSpan::AnyText, [this](std::string_view placeholder) {
        const Ref<IUiDataStorageTextSubstitution> source = FindSubstitution(substitutionList, placeholder);
        // A placeholder that no source answers to yields no value, as opposed to an empty text.
        return source ? source->SubstitutionText() : std::nullopt;
    });
}

void UiDataStorageNodeText::OnInitialise(const Ref<UiDataStorageNode>& original) {
    UiDataStorageNodeTextCommon::OnInitialise(original);
    // Comes before the subscription, because `OnLanguageChanged` refreshes this value.
    text.Initialise(LocalisationConverter());
    GetManager()->LanguageHasChanged.Add(this, &UiDataStorageNodeText::OnLanguageChanged);
}

void UiDataStorageNodeText::OnShutdown() {
    // The manager may be gone by now, so it is checked here, though `OnInitialise` uses it
    // unchecked.
    if (const Ref<UiManager> manager = GetManager()) manager->LanguageHasChanged.RemoveAll(this);
    UiDataStorageNodeTextCommon::OnShutdown();
}

std::string UiDataStorageNodeApplicationNameText::AssignedText() {
    // While formatting is bypassed the authored text stands in for the application name, in line
    // with `Format`, which then skips `FormatText`.
    if (bypassFormatting) return text.Value();
    return UiDataStorageNodeConstantStringValue::TextOf(ConstantString::ApplicationName);
}

std::string UiDataStorageNodeApplicationNameText::FormatText(const std::string&) {
    return UiDataStorageNodeRawText::FormatText(AssignedText());
}

std::string UiDataStorageNodeVersionText::AssignedText() {
    if (bypassFormatting) return text.Value();
    const std::string version = UiDataStorageNodeConstantStringValue::TextOf(ConstantString::Version);
    const std::string ending = Suffix();
    return ending.empty() ? version : version + "." + ending;
}

std::string UiDataStorageNodeVersionText::FormatText(const std::string&) {
    // Calls the virtual `AssignedText`, so an ending from a derived class is part of the text
    // before the prefix and suffix go on.
    return UiDataStorageNodeRawText::FormatText(AssignedText());
}

}
