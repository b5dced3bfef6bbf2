/*
 * Registers the row types of the localisation sheets and reads a row written as a flat table.
 * GatherLanguageColumns turns such a row into the long form with a localisationList, which the
 * described fields match, and Map indexes that list by language.
 */
#include "framework/content/localisation/localisation_data_storage_node.h"

#include "base/reflection.h"

namespace Zelvoran {

REGISTER_TYPE(LocalisationDataStorageNode);
REGISTER_TYPE(LocalisationDataStorageTranslation);
REGISTER_TYPE(LocalisationDataStorageLanguage);
REGISTER_TYPE(LocalisationDataStorageAsset);

namespace {

/// `{"key": "loc_go", "en-us": "Go", "de": "Los"}`.
Json GatherLanguageColumns(const Json& written) {
    // A row already in the long form, or one that is no object, passes through unchanged.
    if (!written.IsObject() || written.Find("localisationList")) return written;
    Json row = Json::Object();
    Json texts = Json::List();
    for (const auto& [column, cell] : written.Members()) {
        // These names stay fields of the row. Whatever else stands in it is taken for a language,
        // so a new plain field of a row type has to be named here too.
        if (column == "key" || column == "name" || column == "type" || column == "$type") {
            row.Set(column, cell);
        } else {
            // A table turns a text such as "[1]" into a list.
            const std::string text = cell.IsText() ? cell.AsText() : cell.ToString();
            // The column "de" with the cell "Los" becomes language "de", translation "Los".
            texts.Add(Json::Object({{"language", column}, {"translation", text}}));
        }
    }
    row.Set("localisationList", std::move(texts));
    return row;
}

}

void LocalisationDataStorageNode::Localisation::Describe(Reflect<Localisation>& type) {
    type.Field("language", &Localisation::language).Required();
    type.Field("translation", &Localisation::translation);
}

void LocalisationDataStorageNode::Describe(Reflect<LocalisationDataStorageNode>& type) {
    type.Field("key", &LocalisationDataStorageNode::key).Required();
    type.Field("localisationList", &LocalisationDataStorageNode::localisationList);
    type.Shorthand(GatherLanguageColumns);
}

const LocalisationDataStorageNode::TextByLanguage& LocalisationDataStorageNode::Map() const {
    // The table is kept once built, so a later change to localisationList does not show in it.
    if (!cachedMap) {
        cachedMap.emplace();
        for (const Localisation& text : localisationList) cachedMap->Add(text.language, text.translation);
    }
    return *cachedMap;
}

void LocalisationDataStorageLanguage::Describe(Reflect<LocalisationDataStorageLanguage>& type) {
    type.Field("code", &LocalisationDataStorageLanguage::code).Required();
    type.Field("languageName", &LocalisationDataStorageLanguage::languageName);
    type.Field("currencySymbols", &LocalisationDataStorageLanguage::currencySymbols);
}

}
