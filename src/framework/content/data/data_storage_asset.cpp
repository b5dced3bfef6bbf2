/*
 * Reads tables into sheets of rows, ties the rows to their asset and unloads them again. The codec
 * turns each key into a row class and its list into a sheet. OnAfterLoad then prunes the sheets,
 * records the rows and claims those without an owner. Unload works from that record, so later
 * changes to the live sheets do not alter which rows it unloads.
 */
#include "framework/content/data/data_storage_asset.h"

#include "base/reflection.h"
#include "engine/content/content.h"

using Zelvoran::DataStorageAsset;

/// An object of sheets, each a list of rows whose class is the sheet's key unless they name their own.
template <>
struct Base::Codec<DataStorageAsset::NodeMap> : PlainCodec<DataStorageAsset::NodeMap> {
    static void Read(DataStorageAsset::NodeMap& sheets, const Json& json, Reader& reader) {
        // Reading replaces the old sheets instead of merging with them.
        sheets.Clear();
        for (const auto& [key, written] : json.Members()) {
            const TypeInfo* rowType = FindType(key, &TypeOf<Zelvoran::DataStorageNode>());
            if (!rowType) {
                reader.Fault("there is no row class '" + key + "'");
                continue;
            }
            Json rows = Json::List();
            for (const Json& row : reader.ItemsOf(written)) rows.Add(WithClass(row, *rowType));
            // The sheet is filed under the class's own name and not the key as written, because
            // GetSpecificDataStorage looks it up by short class name.
            reader.ReadAt(key, ValueTypeOf<Zelvoran::DataStorageNodeList>(), &sheets.Add(rowType->Name(), {}), rows);
        }
    }

    static Json Write(const DataStorageAsset::NodeMap& sheets, Writer& writer) {
        Json written = Json::Object();
        for (const auto& [key, rows] : sheets) {
            if (!rows.empty()) written.Set(key, writer.Write(rows));
        }
        return written;
    }

private:
    static Json WithClass(Json row, const TypeInfo& rowType) {
        // A `type` entry counts as the row naming its own class, unless the class has a column of
        // that name. So {"type": "x"} gets a "$type" where `type` is a column, and is left alone
        // where it is not.
        const bool typeIsColumn = rowType.FindField("type");
        if (row.IsObject() && !row.Find("$type") && (typeIsColumn || !row.Find("type"))) {
            row.Set("$type", rowType.FullName());
        }
        return row;
    }
};

namespace Zelvoran {

REGISTER_TYPE(DataStorageSettingsAsset);
REGISTER_TYPE(ApplicationDataStorageAsset);
REGISTER_TYPE(ConfigurationDataStorageAsset);
REGISTER_TYPE(MetaDataStorageAsset);

void DataStorageNode::OnValidate() {
    if (asset) asset->OnEditorNodeChanged(*this);
}

void DataStorageAsset::Describe(Reflect<DataStorageAsset>& type) {
    type.Field("sheets", &DataStorageAsset::nodeMap);
    type.Field("filterBitFieldMask", &DataStorageAsset::filterBitFieldMask);
    type.Field("dataStorageTypeList", &DataStorageAsset::dataStorageTypeList);
}

void DataStorageAsset::OnAfterLoad() {
    // The loop goes by key because it removes sheets on the way.
    for (const std::string& key : nodeMap.Keys()) {
        DataStorageNodeList& rows = nodeMap.At(key);
        // Nulls go before the test for emptiness, so a sheet of nothing but nulls is dropped too,
        // and the loop below can use each row untested.
        std::erase(rows, nullptr);
        if (rows.empty()) nodeMap.Remove(key);
    }
    originalNodeAssetList = GetDataStorage();
    for (const Shared<DataStorageNode>& row : originalNodeAssetList) {
        // A copy of an asset shares the rows, which stay with the original.
        if (!row->asset) row->asset = this;
    }
}

DataStorageNodeList DataStorageAsset::GetDataStorage() const {
    DataStorageNodeList all;
    for (const auto& [key, rows] : nodeMap) all.insert(all.end(), rows.begin(), rows.end());
    return all;
}

DataStorageNodeList& DataStorageAsset::SheetOrNone(const std::string& key) {
    if (DataStorageNodeList* rows = nodeMap.Find(key)) return *rows;
    // An earlier caller may have added rows through the returned reference, so the shared list is
    // emptied each time.
    noSheet.clear();
    return noSheet;
}

void DataStorageAsset::Unload() {
    Engine::Content& content = Engine::Slot<Engine::Content>();
    // Taking the record also empties it, so a second call finds no rows to unload again.
    for (const Shared<DataStorageNode>& row : std::exchange(originalNodeAssetList, {})) content.Unload(row);
    content.Unload(this);
}

}
