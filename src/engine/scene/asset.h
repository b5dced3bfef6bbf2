#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Engine {

/// Data that lives outside scenes. It is loaded from content (engine/content/content.h) or made by `CreateAsset`.
class Asset : public Object {
public:
    /// Inside creation, copying and loading; after `OnAfterLoad`.
    virtual void OnEnable() {}
    /// On unloading and destruction. An asset that is merely released gets neither of these.
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// The content path, with "#" and the address for a sub-asset. Empty for one made in code.
    const std::string& Path() const { return path; }
    /// For a file's main asset, every asset written inline in it at any depth, inner ones before those that hold them.
    const std::vector<Shared<Asset>>& SubAssets() const { return subAssets; }
    /// For importers whose file gives several assets, such as a texture and its sprite.
    void AddSubAsset(Shared<Asset> asset) { subAssets.push_back(std::move(asset)); }

    /// For the makers of assets.
    void SetPath(std::string value) { path = std::move(value); }
    void Enable();

protected:
    void Dismantle() override;

private:
    std::string path;
    std::vector<Shared<Asset>> subAssets;
    bool isEnabled = false;
};

template <class T, class... Arguments>
Shared<T> CreateAsset(Arguments&&... arguments) {
    TypeOf<T>();
    Shared<T> asset = MakeShared<T>(std::forward<Arguments>(arguments)...);
    asset->Enable();
    return asset;
}
Shared<Asset> CreateAsset(const TypeInfo& type);

/// A new asset with the original's name and described fields. The assets that it refers to are shared.
Shared<Asset> CopyAsset(const Asset& original);
template <std::derived_from<Asset> T>
Shared<T> Instantiate(const T& original) {
    return CopyAsset(original).template Cast<T>();
}

}
