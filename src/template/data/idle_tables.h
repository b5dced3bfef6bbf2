#pragma once

#include "framework/content/data/data_storage.h"
#include "template/data/idle_enumerations.h"
#include "template/prelude.h"

namespace Template {

/// The base of every row of the idle tables.
class MetaDataStorageNodeIdle : public MetaDataStorageNode {};

class MetaDataStorageIdleAsset : public DataStorageAsset {
public:
    const TypeInfo& BaseNodeType() const override { return TypeOf<MetaDataStorageNodeIdle>(); }
    std::vector<std::string> NamePrefixList() const override { return {"DataStorage", "MetaDataStorageIdle"}; }
};

/// Holds the tables that tune the idle economy.
class MetaDataStorageIdle : public MetaDataStorage {
public:
    const TypeInfo& AssetType() const override { return TypeOf<MetaDataStorageIdleAsset>(); }
};

}
