/*
 * Keeps the loaded storages in two maps by file name and answers row queries by type. A query
 * walks one map in its order and stops at the first storage with matching rows, so rows of
 * different files are never merged. Storages enter the maps through load callbacks, so a query
 * sees just those that have arrived.
 */
#pragma once

#include "framework/content/assets/asset_manager.h"
#include "framework/content/localisation/localisation_data_storage.h"
#include "framework/content/localisation/localisation_string.h"

namespace Zelvoran {

// Declared only, since this header does no more than hold and hand out a handle to it.
class DebugManager;

/// Loads data storages by the path of their template, and looks rows up across them.
class BaseDataManager : public Manager, public ILocalisationConverter {
public:
    virtual void LoadRemoteData(Action<> onCompleteCallback) = 0;

    /// From the main localisation table, or from the local one while there is no other.
    std::string Translate(const std::string& key) const;

    /// These give the rows of the first storage that has any, and throw `ArgumentError` when none has.
    template <class T>
    std::vector<Shared<T>> GetApplicationDataStorage() const {
        return FirstRows<T>(applicationDataByFileName,
                            "The data type you are looking for was not found in any of the application data sheets: ");
    }
    template <class T>
    std::vector<Shared<T>> GetMetaDataStorage() const {
        return FirstRows<T>(metaDataByFileName,
                            "The data type you are looking for was not found in any of the meta data sheets: ");
    }
    template <class T>
    Shared<T> GetSingleApplicationDataStorage() const {
        // The count is taken in the first storage that has such rows. If that one has two and a
        // later one has a single row, this throws for the two. With no rows at all, the list query
        // has already thrown its `ArgumentError`.
        return DataStorage::OnlyRow(GetApplicationDataStorage<T>());
    }

    const Ref<DebugManager>& GetDebugManager() const { return debugManager; }

    Shared<IAssetHandle> LoadLocalisationStorage(const Shared<IAssetHandle>& parentHandle, const std::string& fileName);
    Shared<IAssetHandle> LoadLocalLocalisationStorage(const Shared<IAssetHandle>& parentHandle,
                                                      const std::string& fileName);
    Shared<IAssetHandle> LoadMetaDataStorage(const Shared<IAssetHandle>& parentHandle, const std::string& fileName);
    Shared<IAssetHandle> LoadApplicationDataStorage(const Shared<IAssetHandle>& parentHandle,
                                                    const std::string& fileName);

    template <class T>
    Shared<IAssetHandle> CloneAsset(const std::string& fileName, Action<Shared<T>> cloneCallback,
                                    const Shared<IAssetHandle>& parentHandle) {
        return assetManager->CloneAsset<T>(fileName, {this, std::move(cloneCallback)}, parentHandle);
    }

protected:
    void OnRegister() override;
    void OnShutdown() override;

    // Set in OnRegister; CloneAsset uses it untested, so no load may start earlier.
    Ref<AssetManager> assetManager;
    // Each finished load of the main table overwrites this handle.
    Ref<LocalisationDataStorage> localisationDataStorage;
    Ref<LocalisationDataStorage> localLocalisationDataStorage;

private:
    using StorageMap = OrderedMap<std::string, Ref<DataStorage>>;

    template <class T>
    static std::vector<Shared<T>> FirstRows(const StorageMap& storages, const char* notFound) {
        for (const auto& [fileName, storage] : storages) {
            // A storage builds its whole list before the test for emptiness, so a type found in
            // the last file costs a walk over the rows of all the files before it.
            if (std::vector<Shared<T>> rows = storage->template GetDataStorage<T>(); !rows.empty()) return rows;
        }
        throw ArgumentError(notFound + ShortNameOf(typeid(T)));
    }

    template <class TStorage>
    Shared<IAssetHandle> LoadStorage(const Shared<IAssetHandle>& parentHandle, const std::string& fileName,
                                     Action<Ref<TStorage>> keep);

    // The key is the file name given to the load call, not a name taken from the storage.
    StorageMap applicationDataByFileName;
    StorageMap metaDataByFileName;
    Ref<DebugManager> debugManager;
};

}
