#pragma once

#include <optional>

#include "framework/content/io/paths.h"
#include "framework/core/vantor_scriptable_object.h"

// The hooks through which a tool fetches and exports tables. The running game calls none of them.
namespace Zelvoran {

/// Links a table asset to an online spreadsheet.
class GoogleSheetsDataStorageAsset : public VantorScriptableObject {
public:
    static void Describe(Reflect<GoogleSheetsDataStorageAsset>& type);

    Event<Ref<Engine::Object>> FetchSheetCalled;

    void FetchSheet(const Ref<Engine::Object>& editor) { FetchSheetCalled(editor); }

    std::string sheetId;
    std::string masterSheetGid;
    bool busy = false;
    bool allowFetch = false;
};

/// Says where and how the tables are exported as JSON.
class DataStorageExportAsset : public VantorScriptableObject {
public:
    static void Describe(Reflect<DataStorageExportAsset>& type);

    std::optional<Io::SystemPath> ExportPath() const;
    /// The action is told whether to indent.
    void SetExportAction(Action<bool> action) { exportAction = std::move(action); }
    void Export() const;

private:
    std::string tempExportPath;
    bool indented = false;
    Action<bool> exportAction;
};

}
