#pragma once

#include "framework/content/data/data_storage_asset.h"
#include "framework/core/vantor_behaviour.h"

namespace Zelvoran {

/// Answers typed row queries from one data asset. Each query walks every row, so keep a result that is needed often.
class DataStorage : public VantorBehaviour {
public:
    static void Describe(Reflect<DataStorage>& type);

    /// The class of asset that this component expects.
    virtual const TypeInfo& AssetType() const { return TypeOf<DataStorageAsset>(); }

    /// The rows that are or derive from `T`, of all sheets, in order.
    template <class T>
    std::vector<Shared<T>> GetDataStorage() const {
        std::vector<Shared<T>> rows;
        for (const Shared<DataStorageNode>& node : asset->GetDataStorage()) {
            if (Shared<T> row = node.As<T>(); row.HasObject()) rows.push_back(std::move(row));
        }
        return rows;
    }
    /// Throws `InvalidOperationError` unless there is exactly one.
    template <class T>
    Shared<T> GetSingleDataStorage() const {
        return OnlyRow(GetDataStorage<T>());
    }
    template <class T>
    bool HasDataStorage() const {
        return !GetDataStorage<T>().empty();
    }

    bool IsOwner(const Ref<DataStorageAsset>& checkAsset) const { return asset == checkAsset; }
    void Unload() { asset->Unload(); }

    template <class T>
    static Shared<T> OnlyRow(const std::vector<Shared<T>>& rows) {
        if (rows.size() != 1) ThrowNotSingle(typeid(T), rows.size());
        return rows.front();
    }

    Shared<DataStorageAsset> asset;

private:
    [[noreturn]] static void ThrowNotSingle(const std::type_info& rowType, size_t count);
};

class ApplicationDataStorage : public DataStorage {
public:
    const TypeInfo& AssetType() const override { return TypeOf<ApplicationDataStorageAsset>(); }
    Shared<ApplicationDataStorageAsset> ApplicationAsset() const { return asset.Cast<ApplicationDataStorageAsset>(); }
};

class ConfigurationDataStorage : public DataStorage {
public:
    const TypeInfo& AssetType() const override { return TypeOf<ConfigurationDataStorageAsset>(); }
};

/// Holds the balance tables.
class MetaDataStorage : public DataStorage {
public:
    static void Describe(Reflect<MetaDataStorage>& type);

    const TypeInfo& AssetType() const override { return TypeOf<MetaDataStorageAsset>(); }
    /// Names the version of the tables.
    const std::string& Hash() const { return assetHash; }

private:
    std::string assetHash;
};

}
