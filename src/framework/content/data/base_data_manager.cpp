/*
 * Clones storage templates, keeps each clone by its kind and destroys them at shutdown. Loads go
 * through the asset manager, which OnRegister acquires, so it has to run before them. Each public
 * load hands LoadStorage a small callback that says where the clone is kept, and LoadStorage adds
 * the step that puts the clone under this manager's transform. Meta and application storages are
 * filed by file name, while each localisation slot holds a single storage.
 */
#include "framework/content/data/base_data_manager.h"

#include "framework/foundation/debug_manager.h"

namespace Zelvoran {

void BaseDataManager::OnRegister() {
    Manager::OnRegister();
    assetManager = GetInitialiser()->AcquireManager<AssetManager>();
    debugManager = GetInitialiser()->AcquireManager<DebugManager>();
}

void BaseDataManager::OnShutdown() {
    for (const StorageMap* storages : {&metaDataByFileName, &applicationDataByFileName}) {
        for (const auto& [fileName, storage] : *storages) {
            // The asset is reached through the storage, so it is unloaded before the storage's
            // object is destroyed.
            storage->Unload();
            Engine::Destroy(storage->GetGameObject());
        }
    }
    for (const Ref<LocalisationDataStorage>& storage : {localisationDataStorage, localLocalisationDataStorage}) {
        // The two tables load separately, so either slot may still be empty.
        if (storage) Engine::Destroy(storage->GetGameObject());
    }
    Manager::OnShutdown();
}

template <class TStorage>
Shared<IAssetHandle> BaseDataManager::LoadStorage(const Shared<IAssetHandle>& parentHandle, const std::string& fileName,
                                                  Action<Ref<TStorage>> keep) {
    // The callback holds its own copy of `keep`, so it does not depend on this call's parameters
    // when the clone arrives.
    const auto adopt = [this, keep](Shared<TStorage> storage) {
        keep(storage);
        storage->GetTransform().SetParent(GetTransform());
    };
    return CloneAsset<TStorage>(fileName, adopt, parentHandle);
}

Shared<IAssetHandle> BaseDataManager::LoadLocalisationStorage(const Shared<IAssetHandle>& parentHandle,
                                                              const std::string& fileName) {
    return LoadStorage<LocalisationDataStorage>(parentHandle, fileName,
                                                [this](auto storage) { localisationDataStorage = storage; });
}

Shared<IAssetHandle> BaseDataManager::LoadLocalLocalisationStorage(const Shared<IAssetHandle>& parentHandle,
                                                                   const std::string& fileName) {
    return LoadStorage<LocalisationDataStorage>(parentHandle, fileName,
                                                [this](auto storage) { localLocalisationDataStorage = storage; });
}

Shared<IAssetHandle> BaseDataManager::LoadMetaDataStorage(const Shared<IAssetHandle>& parentHandle,
                                                          const std::string& fileName) {
    return LoadStorage<MetaDataStorage>(parentHandle, fileName,
                                        [this, fileName](auto storage) { metaDataByFileName.Add(fileName, storage); });
}

Shared<IAssetHandle> BaseDataManager::LoadApplicationDataStorage(const Shared<IAssetHandle>& parentHandle,
                                                                 const std::string& fileName) {
    return LoadStorage<ApplicationDataStorage>(
        parentHandle, fileName, [this, fileName](auto storage) { applicationDataByFileName.Add(fileName, storage); });
}

std::string BaseDataManager::Translate(const std::string& key) const {
    // The choice is made by table and not by key: once the main table is there, a key it lacks is
    // not sought in the local one. One of the two must be loaded before the first call.
    return (localisationDataStorage ? localisationDataStorage : localLocalisationDataStorage)->Translate(key);
}

}
