/*
 * Carries single load requests from start to end. OnComplete, OnFail, OnException and Cancel all
 * lead to Finish, which tells the caller, drops the outcome callbacks and calls Finalise. The
 * reference count decides the rest: children hold their parent open, so a parent can complete well
 * before it finalises. The resource, bundle and group loaders differ in where their outcome comes
 * from, and the callbacks must be set before it arrives.
 */
#include "framework/content/assets/asset_loader.h"

#include "engine/content/content.h"
#include "framework/core/scenes/scene_manager.h"

namespace Zelvoran {

void AssetManager::AssetLoader::SetParent(const Shared<AssetLoader>& loader) {
    if (parent) throw InvalidOperationError("Parent has already been set");
    parent = loader;
    // A null loader means a request without a parent.
    if (!parent) return;
    if (parent->Finalised()) throw InvalidOperationError("Parent has already finalised");
    // Balanced by `parent->Finalise()` in the child's own Finalise. A parent with one child counts
    // 2: its own completion brings it to 1, the child's end to 0.
    ++parent->referenceCount;
}

void AssetManager::AssetLoader::OnComplete(const Shared<Tracked>& loaded) { Finish(completionAction, true, loaded); }

void AssetManager::AssetLoader::OnFail(const Shared<IError>& error) { Finish(failedAction, true, error); }

void AssetManager::AssetLoader::OnException(std::exception_ptr exception) { Finish(exceptionAction, false, exception); }

bool AssetManager::AssetLoader::Cancel() { return Finish(cancelledAction, true); }

// Returns true only for the call that ended the request. `reportsErrors` is false for OnException
// alone, so an error thrown by that callback is rethrown without being reported to the initialiser
// here.
template <class... Outcome>
bool AssetManager::AssetLoader::Finish(const Action<Outcome...>& tell, bool reportsErrors, const auto&... outcome) {
    if (finished) return false;
    // Finished already while the caller is told: callers often cancel their handle from inside the callback, and
    // would otherwise finalise it twice.
    finished = true;
    try {
        if (tell) tell(outcome...);
    } catch (...) {
        // Open again, with the callbacks kept, so a later outcome or Cancel can still end the
        // request and drop its reference.
        finished = false;
        const Ref<Initialiser> initialiser = GetInitialiser();
        if (reportsErrors && initialiser) initialiser->InitialisationException(std::current_exception(), false);
        throw;
    }
    // The outcomes are done with: dropping them frees whatever they hold, the handle included.
    completionAction = {};
    cancelledAction = {};
    failedAction = {};
    exceptionAction = {};
    Finalise();
    return true;
}

void AssetManager::AssetLoader::Finalise() {
    if (referenceCount == 0) throw InvalidOperationError("Reference count error");
    if (--referenceCount > 0) return;

    // The child's action runs before the parent drops its reference, so it comes ahead of the
    // parent's finalise action.
    if (const Action<> action = std::exchange(finaliseAction, {})) action();
    if (parent) parent->Finalise();
    if (!std::exchange(released, true)) GetManager()->ReleaseManagedObject(this);
}

void AssetManager::AssetLoader::OnShutdown() {
    // `released` is set before cancelling, so the Finalise reached from Cancel does not release an
    // object that is already shutting down.
    if (!std::exchange(released, true)) Cancel();
    ManagedObject::OnShutdown();
}

void AssetManager::ResourceAssetLoader::Load(const std::string& assetName, const std::type_info& type) {
    if (assetName.empty()) throw ArgumentError("Loading an empty asset is not supported");
    GetManager()->StartRoutine(WaitForResourceLoad(assetName, &type));
}

// The name is taken by value because the coroutine can outlast the caller's string. A `type_info`
// lives as long as the program, so a pointer is enough.
Routine AssetManager::ResourceAssetLoader::WaitForResourceLoad(std::string assetName, const std::type_info* type) {
    const Shared<AssetLoader> keptWhileWaiting = this;
    const Shared<Engine::AssetLoad> load = Engine::Slot<Engine::Content>().LoadLater(assetName, *type);
    co_await load;
    if (!cancelled) Deliver(load->asset, "Failed to load asset: '" + assetName + "'.");
}

void AssetManager::ResourceAssetLoader::LoadScene(const std::string& sceneName, bool synchronous) {
    const auto deliver = [this, sceneName](Shared<IScene> scene) {
        Deliver(scene.As<Tracked>(), "Failed to load scene: '" + sceneName + "'.");
    };
    sceneLoadHandle = GetManager()->GetSceneManager()->LoadSceneAdditive(sceneName, synchronous, Bind(this, deliver));
}

void AssetManager::ResourceAssetLoader::Deliver(const Shared<Tracked>& loaded, const std::string& failure) {
    if (loaded) {
        OnComplete(loaded);
    } else {
        OnFail(MakeShared<LogError>(LogCategory, failure));
    }
}

// The content load is not stopped; the flag makes its coroutine drop the result.
bool AssetManager::ResourceAssetLoader::Cancel() {
    cancelled = true;
    if (sceneLoadHandle) sceneLoadHandle->Cancel();
    return AssetLoader::Cancel();
}

void AssetManager::BundleAssetLoader::Operation::OnComplete(Shared<Engine::Object> asset) {
    if (loader) loader->OnComplete(asset);
}

void AssetManager::BundleAssetLoader::Operation::OnFailed(const Shared<IError>& error) {
    if (loader) loader->OnFail(error);
}

void AssetManager::BundleAssetLoader::Operation::OnException(std::exception_ptr exception) {
    if (loader) loader->OnException(exception);
}

// This can come back here through `handle->Cancel()`. The second round ends in Finish, which
// returns false, so the handle is not reached again.
void AssetManager::BundleAssetLoader::Operation::OnCancel() {
    if (loader) loader->Cancel();
}

void AssetManager::BundleAssetLoader::Load(const std::string& assetName, const std::type_info& type) {
    RequireUnused();
    handle = assetBundleManager->LoadAsset(assetName, type, MakeShared<Operation>(this));
}

void AssetManager::BundleAssetLoader::LoadScene(const std::string&, bool) {
    RequireUnused();
    throw NotImplementedError("Asset bundle loading is not yet implemented");
}

void AssetManager::BundleAssetLoader::RequireUnused() const {
    if (handle) throw InvalidOperationError("Cannot load two assets with the same AssetLoader");
}

// The handle is cancelled only if this call ended the request; after a completion it is left
// alone.
bool AssetManager::BundleAssetLoader::Cancel() { return AssetLoader::Cancel() && (!handle || handle->Cancel()); }

void AssetManager::GroupAssetLoader::OnInitialise(AssetManager& ownerManager) {
    AssetLoader::OnInitialise(ownerManager);
    ownerManager.StartRoutine(WaitForComplete());
}

Routine AssetManager::GroupAssetLoader::WaitForComplete() {
    const Shared<AssetLoader> keptWhileWaiting = this;
    // The frame's wait lets CreateAssetLoadGroup set the callbacks and the caller add children
    // first.
    co_await NextFrame();
    if (!cancelled) OnComplete(nullptr);
}

void AssetManager::GroupAssetLoader::RefuseLoad() {
    throw InvalidOperationError("Group asset loaders cannot load assets themselves");
}

bool AssetManager::GroupAssetLoader::Cancel() {
    cancelled = true;
    return AssetLoader::Cancel();
}

}
