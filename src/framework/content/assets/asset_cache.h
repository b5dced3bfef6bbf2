#pragma once

#include <optional>
#include <string>

#include "base/ordered_map.h"
#include "base/ordered_set.h"
#include "framework/content/assets/asset_manager.h"
#include "framework/core/vantor_scriptable_object.h"
#include "framework/foundation/debug_logging.h"

namespace Zelvoran::AssetManagement {

/// By name, in the order the loads completed.
using LoadedAssets = Base::OrderedMap<std::string, Shared<Engine::Object>>;

/// Answers at once from assets loaded earlier.
class IAssetCacheQuerying {
public:
    virtual ~IAssetCacheQuerying() = default;

    virtual bool Contains(const std::string& assetName) const = 0;
    /// Throws `KeyNotFoundError` for a name not held and `InvalidCastError` for another type.
    template <class T>
    Shared<T> GetAsset(const std::string& assetName) const {
        return Held(assetName).template Cast<T>();
    }
    /// None for a name not held; a held none is an empty handle. Throws `InvalidCastError` for another type.
    template <class T>
    std::optional<Shared<T>> TryGetAsset(const std::string& assetName) const {
        if (assetName.empty() || !Contains(assetName)) return std::nullopt;
        return Held(assetName).template Cast<T>();
    }
    template <class T>
    Ref<T> GetComponent(const std::string& assetName) const {
        return GetAsset<GameObject>(assetName)->template GetComponent<T>();
    }
    /// None unless a scene object is held under the name; an empty handle when it has no such component.
    template <class T>
    std::optional<Ref<T>> TryGetComponent(const std::string& assetName) const {
        if (assetName.empty() || !Contains(assetName)) return std::nullopt;
        const auto* object = dynamic_cast<GameObject*>(Held(assetName).Get());
        if (!object) return std::nullopt;
        return object->GetComponent<T>();
    }

protected:
    virtual const Shared<Engine::Object>& Held(const std::string& assetName) const = 0;
};

/// Names to be loaded together, as one batch that reports once all its loads have ended.
class AssetNameGathering : public IDebugLogType {
public:
    /// An empty name is ignored.
    void Add(const std::string& assetName);
    bool Remove(const std::string& assetName);
    template <class Names>
    void RemoveRange(const Names& assetNamesToRemove) {
        for (const auto& name : assetNamesToRemove) Remove(name);
    }
    const Base::OrderedSet<std::string>& AssetNames() const { return assetNames; }

    /// Each asset that fails reaches the failure callbacks; the completion follows the last load, with the assets
    /// that did load. Cancelling the handle cancels only the last load. Throws `InvalidOperationError` when empty.
    Shared<AssetManager::IHandle> LoadAssets(AssetManager& assetManager,
                                             DefaultAsynchronousOperationOf<LoadedAssets> callbacks) const;

private:
    Base::OrderedSet<std::string> assetNames;
};

/// Keeps the assets of the batches it has loaded until it is reset.
class AssetCache : public VantorScriptableObject, public IAssetCacheQuerying {
public:
    static Shared<AssetCache> Create(IInitialiser& initialiser);

    /// Leaves out of `assetNames` what is already held, and loads the rest.
    Shared<AssetManager::IHandle> LoadAssets(AssetNameGathering& assetNames,
                                             DefaultAsynchronousOperationOf<LoadedAssets> callbacks);
    /// Stops the batch in flight and forgets every asset.
    void Reset() override;
    void Dispose() override;

    bool Contains(const std::string& assetName) const override { return assetsByName.Contains(assetName); }

protected:
    const Shared<Engine::Object>& Held(const std::string& assetName) const override {
        return assetsByName.At(assetName);
    }

private:
    Ref<AssetManager> assetManager;
    Shared<AssetManager::IHandle> loadHandle;
    Base::OrderedMap<std::string, Shared<Engine::Object>> assetsByName;
};

}
