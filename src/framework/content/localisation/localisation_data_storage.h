#pragma once

#include "framework/content/data/data_storage.h"
#include "framework/content/localisation/localisation_data_storage_node.h"

namespace Zelvoran {

/// Gives the text of a key in the chosen language, falling back through its shorter forms to the default language.
class LocalisationDataStorage : public DataStorage {
public:
    using KeyTable = OrderedMap<std::string, LocalisationDataStorageNode::TextByLanguage>;

    static constexpr const char* DefaultLanguage = "en-us";

    static void Describe(Reflect<LocalisationDataStorage>& type);

    /// The longest supported code with which the identifier begins.
    static std::optional<std::string> GetValidLocalisationCode(std::string_view languageId);
    /// "pt-br" gives "pt", that gives the default language, and that gives nothing.
    static std::optional<std::string> TryGetFallbackLanguageCode(const std::string& languageCode);

    const TypeInfo& AssetType() const override { return TypeOf<LocalisationDataStorageAsset>(); }
    /// Notes for the content check each key that lacks a language which the other keys have.
    void OnAfterLoad() override;

    void SetLanguage(std::string_view languageCode);
    /// An unknown key comes back unchanged. Throws `InvalidOperationError` while no language is set.
    std::string Translate(const std::string& key) const;

    /// Built on first use; throws then for a key that two rows have, or a language that a translation gives twice.
    const KeyTable& Map() const;
    /// The supported codes for which any row has a text.
    OrderedSet<std::string> Localisations() const;

private:
    std::string assetHash;
    mutable std::optional<KeyTable> cachedMap;
    std::string language;
};

}
