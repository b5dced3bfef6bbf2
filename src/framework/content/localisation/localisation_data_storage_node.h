#pragma once

#include <optional>

#include "framework/content/data/data_storage_asset.h"

namespace Zelvoran {

class LocalisationDataStorageBaseNode : public SheetDataStorageNode {};

/// One key and its texts. Each sheet has a subclass; in its table every column after `key` is a language.
class LocalisationDataStorageNode : public LocalisationDataStorageBaseNode {
public:
    struct Localisation {
        static void Describe(Reflect<Localisation>& type);

        std::string language;
        std::string translation;
    };
    using TextByLanguage = OrderedMap<std::string, std::string>;

    static void Describe(Reflect<LocalisationDataStorageNode>& type);

    std::string GetDisplayName(int, const DataStorageNodeList&) const override { return key; }
    /// Built on first use.
    virtual const TextByLanguage& Map() const;

    std::string key;
    std::vector<Localisation> localisationList;

private:
    mutable std::optional<TextByLanguage> cachedMap;
};

/// More languages for keys that the other sheets of the asset hold. Several assets may share one such table: each takes
/// the keys that it has.
class LocalisationDataStorageTranslation : public LocalisationDataStorageNode {};

/// A language that the player can choose.
class LocalisationDataStorageLanguage : public LocalisationDataStorageBaseNode {
public:
    static void Describe(Reflect<LocalisationDataStorageLanguage>& type);

    std::string GetDisplayName(int, const DataStorageNodeList&) const override {
        return code + " (" + languageName + ")";
    }

    std::string code;
    /// In that language.
    std::string languageName;
    std::string currencySymbols;
};

class LocalisationDataStorageAsset : public DataStorageAsset {
public:
    const TypeInfo& BaseNodeType() const override { return TypeOf<LocalisationDataStorageBaseNode>(); }
    std::vector<std::string> NamePrefixList() const override { return {"DataStorage", "LocalisationDataStorage"}; }
};

}
