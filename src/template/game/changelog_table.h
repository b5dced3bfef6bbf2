#pragma once

#include "framework/content/data/data_storage.h"
#include "framework/foundation/version_number.h"
#include "template/prelude.h"

namespace Template {

/// What one version of the game brought.
class MetaDataStorageNodeChangelog : public SheetDataStorageNode {
public:
    static void Describe(Reflect<MetaDataStorageNodeChangelog>& type);

    VersionNumber Version() const { return VersionNumber(version); }
    const std::string& Changes() const { return changes; }
    std::string GetDisplayName(int index, const DataStorageNodeList& nodeList) const override;

    std::string version;
    /// May hold rich-text tags.
    std::string changes;
};

class MetaDataStorageChangelogAsset : public DataStorageAsset {
public:
    const TypeInfo& BaseNodeType() const override { return TypeOf<MetaDataStorageNodeChangelog>(); }
    std::vector<std::string> NamePrefixList() const override { return {"DataStorage", "MetaDataStorageChangelog"}; }
};

/// The changes of every version.
class MetaDataStorageChangelog : public DataStorage {
public:
    const TypeInfo& AssetType() const override { return TypeOf<MetaDataStorageChangelogAsset>(); }

    /// The rows after `previous`, up to and including `current`, newest first.
    std::vector<Shared<MetaDataStorageNodeChangelog>> Between(const VersionNumber& previous,
                                                              const VersionNumber& current) const;
};

}
