#pragma once

#include "framework/content/assets/asset_manager.h"
#include "framework/core/managed/managed_object.h"

namespace Zelvoran {

/// One request to the asset manager. It counts one reference for itself and one for each child, and finalises at none.
class AssetManager::AssetLoader : public ManagedObject<AssetManager>, public IAssetHandle {
public:
    bool Finalised() const override { return referenceCount == 0; }
    virtual void LoadScene(const std::string& sceneName, bool synchronous) = 0;
    /// A virtual cannot be a template, so this names the type for the one below.
    template <class T>
    void Load(const std::string& assetName) {
        Load(assetName, typeid(T));
    }
    virtual void Load(const std::string& assetName, const std::type_info& type) = 0;
    bool Cancel() override;
    /// Drops one reference. At none the finalise action runs, then the parent drops one, then the loader is released.
    virtual void Finalise();
    void OnShutdown() override;

    int ReferenceCount() const { return referenceCount; }

    /// Throws for a second parent and for one that has finalised.
    void SetParent(const Shared<AssetLoader>& loader);
    /// The delivered object is cast to `T`, so a wrong type throws.
    template <class T>
    void SetCompletionAction(Action<Shared<T>> action) {
        completionAction = [action = std::move(action)](const Shared<Tracked>& loaded) {
            const Shared<T> typed = loaded.template Cast<T>();
            if (action) action(typed);
        };
    }
    void SetCancelledAction(Action<> action) { cancelledAction = std::move(action); }
    void SetFailedAction(Action<const Shared<IError>&> action) { failedAction = std::move(action); }
    void SetExceptionAction(Action<std::exception_ptr> action) { exceptionAction = std::move(action); }
    void SetFinaliseAction(Action<> action) { finaliseAction = std::move(action); }

    /// The first outcome counts. A callback that throws leaves the loader unfinished, and so its parent too.
    void OnComplete(const Shared<Tracked>& loaded);
    void OnFail(const Shared<IError>& error);
    void OnException(std::exception_ptr exception);

private:
    template <class... Outcome>
    bool Finish(const Action<Outcome...>& tell, bool reportsErrors, const auto&... outcome);

    Action<const Shared<Tracked>&> completionAction;
    Shared<AssetLoader> parent;
    bool released = false;
    bool finished = false;
    int referenceCount = 1;
    Action<> cancelledAction;
    Action<const Shared<IError>&> failedAction;
    Action<std::exception_ptr> exceptionAction;
    Action<> finaliseAction;
};

/// Loads from the installed content.
class AssetManager::ResourceAssetLoader : public AssetLoader {
public:
    void Load(const std::string& assetName, const std::type_info& type) override;
    void LoadScene(const std::string& sceneName, bool synchronous) override;
    bool Cancel() override;

private:
    Routine WaitForResourceLoad(std::string assetName, const std::type_info* type);
    void Deliver(const Shared<Tracked>& loaded, const std::string& failure);

    bool cancelled = false;
    Shared<ISceneLoadHandle> sceneLoadHandle;
};

/// Loads through an `IAssetBundleSource`.
class AssetManager::BundleAssetLoader : public AssetLoader {
public:
    /// Passes what the bundle source reports on to the loader. One type serves every asset type: the source's request
    /// is type-erased, and the loader's completion action casts.
    class Operation : public IAsynchronousOperationOf<Shared<Engine::Object>>, public IAsynchronousOperationFailure {
    public:
        explicit Operation(Ref<BundleAssetLoader> loader) : loader(std::move(loader)) {}

        void OnComplete(Shared<Engine::Object> asset) override;
        void OnFailed(const Shared<IError>& error) override;
        void OnException(std::exception_ptr exception) override;
        void OnCancel() override;

    private:
        Ref<BundleAssetLoader> loader;
    };

    explicit BundleAssetLoader(Ref<IAssetBundleSource> source) : assetBundleManager(std::move(source)) {}

    void Load(const std::string& assetName, const std::type_info& type) override;
    void LoadScene(const std::string& sceneName, bool synchronous) override;
    bool Cancel() override;

private:
    void RequireUnused() const;

    Ref<IAssetBundleSource> assetBundleManager;
    Shared<Zelvoran::IHandle> handle;
};

/// Loads nothing, and completes in the frame after its registration.
class AssetManager::GroupAssetLoader : public AssetLoader {
public:
    void OnInitialise(AssetManager& ownerManager) override;
    void Load(const std::string&, const std::type_info&) override { RefuseLoad(); }
    void LoadScene(const std::string&, bool) override { RefuseLoad(); }
    bool Cancel() override;

private:
    [[noreturn]] static void RefuseLoad();
    Routine WaitForComplete();

    bool cancelled = false;
};

template <class T>
Shared<AssetManager::IHandle> AssetManager::LoadAsset(const std::string& assetName,
                                                      DefaultAsynchronousOperationOf<Shared<T>> operation,
                                                      const Shared<IHandle>& parentHandle, Action<> finaliseAction,
                                                      bool persistDeactivate) {
    const Shared<AssetLoader> loader =
        CreateAssetLoader(assetName, operation, parentHandle, std::move(finaliseAction), persistDeactivate);
    loader->SetCompletionAction<T>([operation](Shared<T> loaded) { operation.OnComplete(std::move(loaded)); });
    loader->SetFailedAction([operation](const Shared<IError>& error) { operation.OnFailed(error); });
    loader->SetExceptionAction([operation](std::exception_ptr exception) { operation.OnException(exception); });
    loader->template Load<T>(assetName);
    return loader;
}

}
