/*
 * Loads a batch of named assets and keeps them by name until reset. AssetNameGathering chains one
 * load per name, and AssetCache wraps the caller's callbacks to store the batch. Create supplies
 * the asset manager that LoadAssets needs.
 */
#include "framework/content/assets/asset_cache.h"

#include "framework/core/hierarchy/initialiser.h"
#include "framework/foundation/helper/holding_helpers.h"

namespace Zelvoran::AssetManagement {

REGISTER_TYPE(AssetCache);
REGISTER_TYPE(AssetNameGathering);

void AssetNameGathering::Add(const std::string& assetName) {
    if (!assetName.empty()) assetNames.Add(assetName);
}

bool AssetNameGathering::Remove(const std::string& assetName) { return assetNames.Remove(assetName); }

Shared<AssetManager::IHandle> AssetNameGathering::LoadAssets(
    AssetManager& assetManager, DefaultAsynchronousOperationOf<LoadedAssets> callbacks) const {
    if (assetNames.size() == 0) throw InvalidOperationError("Must have assets in order to load them.");
    // Shared with the callbacks, which may outlive this call.
    const auto loaded = std::make_shared<LoadedAssets>();
    Shared<AssetManager::IHandle> handle;
    for (const std::string& name : assetNames) {
        DefaultAsynchronousOperationOf<Shared<Engine::Object>> operation(
            Action<Shared<Engine::Object>>(
                [loaded, name](const Shared<Engine::Object>& asset) { loaded->Set(name, asset); }),
            static_cast<const FailureCallbacks&>(callbacks));
        // Each load is the parent of the next, so the first finalises once the whole chain has ended.
        Action<> finalise;
        // Only the first load gets this. For a, b and c, a reports the batch and the handle of c
        // is returned.
        if (!handle) finalise = [loaded, callbacks] { callbacks.OnComplete(*loaded); };
        handle = assetManager.LoadAsset<Engine::Object>(name, operation, handle, std::move(finalise));
    }
    return handle;
}

Shared<AssetCache> AssetCache::Create(IInitialiser& initialiser) {
    Shared<AssetCache> cache = Engine::CreateAsset<AssetCache>();
    cache->assetManager = initialiser.GetManager<AssetManager>();
    return cache;
}

Shared<AssetManager::IHandle> AssetCache::LoadAssets(AssetNameGathering& assetNames,
                                                     DefaultAsynchronousOperationOf<LoadedAssets> callbacks) {
    // This changes the caller's own gathering. At least one name must remain, or LoadAssets
    // throws.
    assetNames.RemoveRange(assetsByName.Keys());
    DefaultAsynchronousOperationOf<LoadedAssets> operation(this, [this, callbacks](const LoadedAssets& loaded) {
        // Stored first, so that the caller can already read the assets from the cache in its
        // completion.
        for (const auto& [name, asset] : loaded) assetsByName.Add(name, asset);
        callbacks.OnComplete(loaded);
        loadHandle = nullptr;
    });
    // Failures go straight to the caller's callbacks.
    static_cast<FailureCallbacks&>(operation) = callbacks;
    loadHandle = assetNames.LoadAssets(*assetManager, operation);
    return loadHandle;
}

void AssetCache::Reset() {
    VantorScriptableObject::Reset();
    Helper::HandleHelper::CancelAndMakeDefault(loadHandle);
    assetsByName = {};
}

void AssetCache::Dispose() {
    Reset();
    VantorScriptableObject::Dispose();
}

}
