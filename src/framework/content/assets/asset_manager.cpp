#include "framework/content/assets/asset_manager.h"

#include "framework/content/assets/asset_loader.h"
#include "framework/core/scenes/scene_manager.h"

namespace Zelvoran {

REGISTER_TYPE(AssetManager);

void AssetManager::OnInitialise() {
    Manager::OnInitialise();
    sceneManager = GetInitialiser()->GetManager<SceneManager>();
}

void AssetManager::OnActivate(bool firstActivation) {
    Manager::OnActivate(firstActivation);
    const auto sources = GetInitialiser()->GetManagerImplementerList<IAssetBundleSource>();
    assetBundleManager = sources.empty() ? nullptr : sources.front();
}

Shared<IAssetHandle> AssetManager::Load(const std::string& assetName, const std::type_info& type, Request request) {
    const Shared<AssetLoader> loader = CreateAssetLoader(assetName, std::move(request));
    loader->Load(assetName, type);
    return loader;
}

Shared<IAssetHandle> AssetManager::LoadAssetScene(const std::string& sceneName,
                                                  DefaultAsynchronousOperationOf<Shared<IScene>> operation,
                                                  bool synchronous, const Shared<IHandle>& parentHandle,
                                                  Action<> finaliseAction, bool persistDeactivate) {
    const Shared<AssetLoader> loader =
        CreateAssetLoader(sceneName, {Untyped(operation), parentHandle, std::move(finaliseAction), persistDeactivate});
    loader->LoadScene(sceneName, synchronous);
    return loader;
}

Shared<IAssetHandle> AssetManager::CreateAssetLoadGroup(DefaultAsynchronousOperation operation,
                                                        const Shared<IHandle>& parentHandle, Action<> finaliseAction,
                                                        bool persistDeactivate) {
    const Action<Shared<Tracked>> complete = [operation](Shared<Tracked>) { operation.OnComplete(); };
    return Enlist(MakeShared<GroupAssetLoader>(),
                  {{complete, operation}, parentHandle, std::move(finaliseAction), persistDeactivate});
}

Shared<AssetManager::AssetLoader> AssetManager::CreateAssetLoader(const std::string& assetName, Request request) {
    if (assetName.empty()) {
        throw InvalidOperationError(
            "Cannot pass a null or empty file name to Load/Clone. Use CreateAssetLoadGroup if a handle is required");
    }
    if (IsAssetBundleAsset(assetName)) {
        return Enlist(MakeShared<BundleAssetLoader>(assetBundleManager), std::move(request));
    }
    return Enlist(MakeShared<ResourceAssetLoader>(), std::move(request));
}

Shared<AssetManager::AssetLoader> AssetManager::Enlist(Shared<AssetLoader> loader, Request request) {
    ValidateManager();
    // Before registering, so that a loader whose parent refuses it leaves no trace.
    loader->SetParent(request.parentHandle.Cast<AssetLoader>());
    loader->SetCallbacks(std::move(request.operation), std::move(request.finaliseAction));
    RegisterManagedObject(loader);
    if (request.persistDeactivate) PersistManagedObject(loader);
    return loader;
}

bool AssetManager::IsAssetBundleAsset(const std::string& assetName) const {
    return assetBundleManager && assetBundleManager->Ready() && assetBundleManager->ContainsAsset(assetName);
}

}
