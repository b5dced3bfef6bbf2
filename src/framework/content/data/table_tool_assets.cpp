/*
 * Names the fields that content fills in for the two tool assets, and runs the export. The action
 * is no such field, so a tool has to set it before each loaded asset can export.
 */
#include "framework/content/data/table_tool_assets.h"

#include "base/reflection.h"

namespace Zelvoran {

REGISTER_TYPE(GoogleSheetsDataStorageAsset);
REGISTER_TYPE(DataStorageExportAsset);

// `busy` is left out, so it is run-time state that content does not carry.
void GoogleSheetsDataStorageAsset::Describe(Reflect<GoogleSheetsDataStorageAsset>& type) {
    type.Field("sheetId", &GoogleSheetsDataStorageAsset::sheetId);
    type.Field("masterSheetGid", &GoogleSheetsDataStorageAsset::masterSheetGid);
    type.Field("allowFetch", &GoogleSheetsDataStorageAsset::allowFetch);
}

void DataStorageExportAsset::Describe(Reflect<DataStorageExportAsset>& type) {
    type.Field("tempExportPath", &DataStorageExportAsset::tempExportPath);
    type.Field("indented", &DataStorageExportAsset::indented);
}

std::optional<Io::SystemPath> DataStorageExportAsset::ExportPath() const {
    // An empty setting comes back as no path, so callers must test the result.
    return tempExportPath.empty() ? std::nullopt : std::optional(Io::SystemPath(tempExportPath));
}

void DataStorageExportAsset::Export() const {
    if (!exportAction) throw InvalidOperationError("The export action has not been set");
    exportAction(indented);
}

}
