#pragma once

#include "framework/content/assets/asset_manager.h"
#include "framework/core/managed/managed_object.h"

namespace Zelvoran {

/// One request to the asset manager. It counts one reference for itself and one for each child, and finalises at none.
class AssetManager::AssetLoader : public ManagedObject<AssetManager>, public IAssetHandle {
public:
    virtual void Load(const std::string& assetName, const std::type_info& type) = 0;
    virtual void LoadScene(const std::string& sceneName, bool synchronous) = 0;

    bool Cancel() override;
    bool Finalised() const override { return referenceCount == 0; }
    int ReferenceCount() const { return referenceCount; }
    void OnShutdown() override;

    /// Throws for a second parent and for one that has finalised.
    void SetParent(const Shared<AssetLoader>& loader);
    void SetCallbacks(UntypedOperation outcomes, Action<> onFinalise);

protected:
    /// The first outcome counts. A callback that throws leaves the loader unfinished, and so its parent too.
    void OnComplete(const Shared<Tracked>& loaded);
    void OnFail(const Shared<IError>& error);
    void OnException(std::exception_ptr exception);

private:
    bool Finish(const Action<const UntypedOperation&>& tell, bool reportsErrors);
    void Finalise();

    UntypedOperation operation;
    Action<> finaliseAction;
    Shared<AssetLoader> parent;
    int referenceCount = 1;
    bool released = false;
    bool finished = false;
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

}
