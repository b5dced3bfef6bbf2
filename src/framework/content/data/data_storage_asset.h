#pragma once

#include "framework/content/data/data_storage_node.h"
#include "framework/foundation/bit_field.h"

namespace Zelvoran {

/// The rows of several sheets. Content writes `"sheets": {"RowClass": "tables/file", "OtherRowClass": [{...}]}`.
class DataStorageAsset : public VantorScriptableObject {
public:
    /// Rows by sheet key, which is the short name of their class.
    struct NodeMap : OrderedMap<std::string, DataStorageNodeList> {};

    static constexpr const char* LogCategory = "Zelvoran.DataStorageAsset";

    static void Describe(Reflect<DataStorageAsset>& type);

    Event<DataStorageNode&> editorNodeChanged;

    /// Drops empty sheets, and takes the rows of `nodeMap` as this asset's own. A subclass with another content form
    /// fills the map before it calls this.
    void OnAfterLoad() override;

    virtual const TypeInfo& BaseNodeType() const { return TypeOf<DataStorageNode>(); }
    virtual std::vector<std::string> NamePrefixList() const { return {"DataStorage"}; }
    /// The names of the row types that the asset was filled with, as authored.
    const std::vector<std::string>& DataStorageTypes() const { return dataStorageTypeList; }

    /// Every row, sheet after sheet.
    DataStorageNodeList GetDataStorage() const;
    /// The same; throws `InvalidCastError` for a row that is no `T`.
    template <class T>
    std::vector<Shared<T>> GetDataStorageList() const {
        return CastAll<T>(GetDataStorage());
    }
    /// The live list of the sheet of exactly that class, or an empty list that belongs to no sheet.
    template <class T>
    DataStorageNodeList& GetSpecificDataStorage() {
        return SheetOrNone(ShortNameOf(typeid(T)));
    }

    /// Unloads the authored rows and then the asset. Handles to them test false afterwards, but can still be read.
    void Unload();
    void OnEditorNodeChanged(DataStorageNode& node) { editorNodeChanged(node); }

protected:
    template <class T>
    static std::vector<Shared<T>> CastAll(const DataStorageNodeList& nodes) {
        std::vector<Shared<T>> cast;
        for (const Shared<DataStorageNode>& node : nodes) cast.push_back(node.Cast<T>());
        return cast;
    }

    NodeMap nodeMap;

private:
    DataStorageNodeList& SheetOrNone(const std::string& key);

    DataStorageNodeList originalNodeAssetList;
    /// For the tools that list the rows; the game never reads it.
    BitField filterBitFieldMask;
    std::vector<std::string> dataStorageTypeList;
    DataStorageNodeList noSheet;
};

/// The settings of the tools that fill the tables. It has none yet, and the game never reads it.
class DataStorageSettingsAsset : public VantorScriptableObject {};

class ApplicationDataStorageAsset : public DataStorageAsset {
public:
    const TypeInfo& BaseNodeType() const override { return TypeOf<ApplicationDataStorageNode>(); }
};

class ConfigurationDataStorageAsset : public DataStorageAsset {
public:
    const TypeInfo& BaseNodeType() const override { return TypeOf<ConfigurationDataStorageNode>(); }
    std::vector<std::string> NamePrefixList() const override { return {"DataStorage", "ConfigurationDataStorage"}; }

    /// The rows of the sheet of exactly that class.
    template <class T>
    std::vector<Shared<T>> GetConfigurationDataStorageList() {
        return CastAll<T>(GetSpecificDataStorage<T>());
    }
};

class MetaDataStorageAsset : public DataStorageAsset {
public:
    const TypeInfo& BaseNodeType() const override { return TypeOf<MetaDataStorageNode>(); }
    std::vector<std::string> NamePrefixList() const override { return {"DataStorage", "MetaDataStorage"}; }
};

}
