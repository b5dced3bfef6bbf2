#pragma once

#include "framework/core/vantor_scriptable_object.h"

namespace Zelvoran {

class DataStorageAsset;
class DataStorageNode;

using DataStorageNodeList = std::vector<Shared<DataStorageNode>>;

/// One row of a data table. A row class lists its columns in `Describe`.
class DataStorageNode : public VantorScriptableObject {
public:
    virtual bool NicifyDisplayName() const { return false; }
    /// What a listing calls the row, given its place in that listing.
    virtual std::string GetDisplayName(int index, const DataStorageNodeList& nodeList) const = 0;
    virtual std::string StorageIdentifier() const = 0;
    /// For a tool that has changed the row: tells the owner's listeners.
    virtual void OnValidate();

    /// The owner, set when it has loaded.
    Ref<DataStorageAsset> asset;
};

/// A row whose sheet is named after its class.
class SheetDataStorageNode : public DataStorageNode {
public:
    std::string StorageIdentifier() const override { return ShortNameOf(typeid(*this)); }
};

class ApplicationDataStorageNode : public SheetDataStorageNode {};
class ConfigurationDataStorageNode : public SheetDataStorageNode {};
class MetaDataStorageNode : public SheetDataStorageNode {};

}
