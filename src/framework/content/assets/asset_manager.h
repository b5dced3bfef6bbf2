#pragma once

#include "framework/core/asynchronous_operation.h"
#include "framework/core/manager.h"
#include "framework/core/scenes/scene_interface.h"

namespace Zelvoran {

class SceneManager;

/// A manager that supplies some assets in place of the installed content.
class IAssetBundleSource {
public:
    virtual ~IAssetBundleSource() = default;

    virtual bool Ready() const = 0;
    virtual bool ContainsAsset(const std::string& assetName) const = 0;
    virtual Shared<IHandle> LoadAsset(const std::string& assetName, const std::type_info& type,
                                      DefaultAsynchronousOperationOf<Shared<Engine::Object>> operation) = 0;
};

/// Loads assets and asset scenes by name. No asset arrives inside the call that asked for it.
///
/// Any handle can be the parent of further loads. Its `finaliseAction` runs when it has ended, in whatever way, and all
/// its children have finalised. Loads are cancelled at a scene switch unless they have `persistDeactivate`.
class AssetManager : public Manager {
public:
    using IHandle = IAssetHandle;
    /// In assets/asset_loader.h.
    class AssetLoader;
    class ResourceAssetLoader;
    class BundleAssetLoader;
    class GroupAssetLoader;

    static constexpr const char* LogCategory = "Zelvoran.AssetManagement.AssetManager";

    /// `T` is an asset class, `GameObject` for a template, or a component of a template's root.
    template <class T>
    Shared<IHandle> LoadAsset(const std::string& assetName, DefaultAsynchronousOperationOf<Shared<T>> operation,
                              const Shared<IHandle>& parentHandle = {}, Action<> finaliseAction = {},
                              bool persistDeactivate = false);
    /// As `LoadAsset`, but the completion gets a new instance.
    template <class T>
    Shared<IHandle> CloneAsset(const std::string& assetName, DefaultAsynchronousOperationOf<Shared<T>> operation,
                               const Shared<IHandle>& parentHandle = {}, Action<> finaliseAction = {},
                               bool persistDeactivate = false) {
        const auto clone = [operation](Shared<T> loaded) { operation.OnComplete(Engine::Instantiate(*loaded)); };
        return LoadAsset<T>(assetName, {Action<Shared<T>>(clone), operation}, parentHandle, std::move(finaliseAction),
                            persistDeactivate);
    }
    Shared<IHandle> LoadAssetScene(const std::string& sceneName,
                                   DefaultAsynchronousOperationOf<Shared<IScene>> operation, bool synchronous = false,
                                   const Shared<IHandle>& parentHandle = {}, Action<> finaliseAction = {},
                                   bool persistDeactivate = false);
    /// A handle that loads nothing and completes in the next frame, as a parent for this frame's loads.
    Shared<IHandle> CreateAssetLoadGroup(DefaultAsynchronousOperation operation,
                                         const Shared<IHandle>& parentHandle = {}, Action<> finaliseAction = {},
                                         bool persistDeactivate = false);

    const Ref<SceneManager>& GetSceneManager() const { return sceneManager; }

protected:
    void OnInitialise() override;
    void OnActivate(bool firstActivation) override;

private:
    /// Sets every action but those of the outcomes that only a load has.
    Shared<AssetLoader> CreateAssetLoader(const std::string& assetName, const FailureCallbacks& operation,
                                          const Shared<IHandle>& parentHandle, Action<> finaliseAction,
                                          bool persistDeactivate);
    Shared<AssetLoader> Enlist(Shared<AssetLoader> loader, const Shared<IHandle>& parentHandle, bool persistDeactivate);
    bool IsAssetBundleAsset(const std::string& assetName) const;

    Ref<SceneManager> sceneManager;
    Ref<IAssetBundleSource> assetBundleManager;
};

}

// The loaders complete this header: `LoadAsset` is defined there.
#include "framework/content/assets/asset_loader.h"  // IWYU pragma: export
