/*
 * Turns load calls into loaders and picks the source that serves them. Each call creates a loader,
 * enlists it under its parent and with the manager, gives it callbacks that forward to the
 * caller's operation, and returns it as the handle. For a scene, loading starts last, once the
 * callbacks are in place.
 */
#include "framework/content/assets/asset_manager.h"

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
    // Read again at every activation. Only the first source is used; with none, the pointer is
    // null and every name goes to the installed content.
    assetBundleManager = sources.empty() ? nullptr : sources.front();
}

Shared<IAssetHandle> AssetManager::LoadAssetScene(const std::string& sceneName,
                                                  DefaultAsynchronousOperationOf<Shared<IScene>> operation,
                                                  bool synchronous, const Shared<IHandle>& parentHandle,
                                                  Action<> finaliseAction, bool persistDeactivate) {
    const Shared<AssetLoader> loader =
        CreateAssetLoader(sceneName, operation, parentHandle, std::move(finaliseAction), persistDeactivate);
    loader->SetCompletionAction<IScene>([operation](Shared<IScene> scene) { operation.OnComplete(std::move(scene)); });
    loader->SetFailedAction([operation](const Shared<IError>& error) { operation.OnFailed(error); });
    loader->SetExceptionAction([operation](std::exception_ptr exception) { operation.OnException(exception); });
    // After the setters, so that an outcome reported from inside this call would still find its
    // callbacks.
    loader->LoadScene(sceneName, synchronous);
    return loader;
}

Shared<IAssetHandle> AssetManager::CreateAssetLoadGroup(DefaultAsynchronousOperation operation,
                                                        const Shared<IHandle>& parentHandle, Action<> finaliseAction,
                                                        bool persistDeactivate) {
    const Shared<AssetLoader> loader = Enlist(MakeShared<GroupAssetLoader>(), parentHandle, persistDeactivate);
    // A group completes with a null object, which is dropped here. It gets no failure or exception
    // callback; Finish skips an empty one.
    loader->SetCompletionAction<Tracked>([operation](Shared<Tracked>) { operation.OnComplete(); });
    loader->SetCancelledAction([operation] { operation.OnCancel(); });
    loader->SetFinaliseAction(std::move(finaliseAction));
    return loader;
}

Shared<AssetManager::AssetLoader> AssetManager::CreateAssetLoader(const std::string& assetName,
                                                                  const FailureCallbacks& operation,
                                                                  const Shared<IHandle>& parentHandle,
                                                                  Action<> finaliseAction, bool persistDeactivate) {
    // Checked before a loader exists, so a refused name leaves nothing registered and no reference
    // on the parent.
    if (assetName.empty()) {
        throw InvalidOperationError(
            "Cannot pass a null or empty file name to Load/Clone. Use CreateAssetLoadGroup if a handle is required");
    }
    // The source is chosen once, at the time of the call. Both branches are converted to
    // `Shared<AssetLoader>` because the conditional needs one common type.
    const Shared<AssetLoader> loader =
        Enlist(IsAssetBundleAsset(assetName) ? Shared<AssetLoader>(MakeShared<BundleAssetLoader>(assetBundleManager))
                                             : Shared<AssetLoader>(MakeShared<ResourceAssetLoader>()),
               parentHandle, persistDeactivate);
    // The callbacks are copied into the lambda, since `operation` is a reference and the outcome
    // can come after this call has returned.
    loader->SetCancelledAction([operation] { operation.OnCancel(); });
    loader->SetExceptionAction([operation](std::exception_ptr exception) { operation.OnException(exception); });
    loader->SetFinaliseAction(std::move(finaliseAction));
    return loader;
}

Shared<AssetManager::AssetLoader> AssetManager::Enlist(Shared<AssetLoader> loader, const Shared<IHandle>& parentHandle,
                                                       bool persistDeactivate) {
    ValidateManager();
    // Before registering: a loader whose parent refuses it would otherwise stay registered, and cancelling it at the
    // next scene switch would finalise the parent a second time.
    loader->SetParent(parentHandle.Cast<AssetLoader>());
    RegisterManagedObject(loader);
    if (persistDeactivate) PersistManagedObject(loader);
    return loader;
}

bool AssetManager::IsAssetBundleAsset(const std::string& assetName) const {
    // The order matters: the source is asked about the name only when it exists and is ready.
    // Until then, a name it could supply goes to the installed content.
    return assetBundleManager && assetBundleManager->Ready() && assetBundleManager->ContainsAsset(assetName);
}

}
