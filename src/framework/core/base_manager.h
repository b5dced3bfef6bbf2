#pragma once

#include <vector>

#include "framework/core/managed/managed.h"
#include "framework/core/notifications/notification.h"
#include "framework/core/scenes/scene_interface.h"
#include "framework/core/vantor_behaviour.h"

namespace Base {
class DateTime;
}

namespace Zelvoran {

class Manager;

/// A long-lived service, owned by the current scene's initialiser. Every override of a lifecycle call calls the base.
class BaseManager : public VantorBehaviour, public virtual INotificationListener {
public:
    /// An initialiser's only way to the lifecycle calls. It lasts for one set-up.
    class Activation : public Tracked {
    public:
        explicit Activation(BaseManager& ownerManager);

        void InitialiseInitialiser(Initialiser& ownerInitialiser, bool initial);
        void RegisterInitialiser();
        void ActivateInitialiser(bool firstActivation);
        void DeactivateInitialiser();
        void ShutdownInitialiser();
        void Complete();

    private:
        Ref<BaseManager> manager;
    };

    /// Tells the player of a manager's recoverable error, and offers the recovery.
    class IErrorHandler {
    public:
        virtual ~IErrorHandler() = default;

        virtual void OnError(Manager& manager, const std::string& message, Action<> recoveryAction) = 0;
        virtual void OnError(Manager& manager, const std::string& title, const std::string& message,
                             const std::string& confirm, Action<> recoveryAction) = 0;
    };

    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    /// Empty before the first acquisition and after shutdown.
    const Ref<Initialiser>& GetInitialiser() const { return initialiser; }
    DateTime Epoch() const;
    double RealEpochSeconds() const;
    int EpochSeconds() const;

    /// The scene's loading ends when every load started under `parentHandle` has.
    virtual void OnLoadSceneAssets(const Shared<IAssetHandle>& /*parentHandle*/) {}
    /// These two come only in a scene that has an asset scene.
    virtual void OnAssetSceneLoaded(const Shared<IScene>& /*scene*/, const Shared<IAssetHandle>& /*parentHandle*/) {}
    virtual void OnAssetLoadingComplete(const Shared<IScene>& /*scene*/) {}

    /// Disposes the object and lets go of it. Throws afterwards when it was not this manager's.
    void ReleaseManagedObject(Shared<IManaged> managedObject);

protected:
    /// Once, at creation. Managers acquired here are activated before this one.
    virtual void OnInitialise() {}
    /// Once for each initialiser that acquires the manager. Managers first acquired here are activated after this one.
    virtual void OnRegister() {}
    /// After all acquisitions. `firstActivation` is false for a manager taken over from the previous scene.
    virtual void OnActivate(bool firstActivation);
    /// Before the next scene acquires anything: pauses, and disposes the managed objects that were not persisted.
    virtual void OnDeactivate();
    /// Only when the next scene did not acquire the manager; never on quitting.
    virtual void OnShutdown();
    /// Alternates, beginning with true. Deactivation and quitting count as pauses.
    virtual void OnPause(bool /*paused*/) {}

    template <class TObject, class... Arguments>
    Shared<TObject> CreateManagedObject(Arguments&&... arguments) {
        Shared<TObject> managedObject = MakeShared<TObject>(std::forward<Arguments>(arguments)...);
        RegisterManagedObject(managedObject);
        return managedObject;
    }
    /// An empty handle is ignored.
    void RegisterManagedObject(const Shared<IManaged>& managedObject);
    void RegisterManagedBehaviour(const Shared<IManaged>& behaviour) { RegisterManagedObject(behaviour); }
    void RegisterManagedScriptableObject(const Shared<IManaged>& asset) { RegisterManagedObject(asset); }
    /// Lets the object live until the manager shuts down.
    void PersistManagedObject(const Shared<IManaged>& managedObject);

    /// Persistent objects come last. Creating, registering, persisting or releasing one of this manager's objects
    /// from inside `action` is refused: the walk then throws.
    void ForEachManaged(const Action<const Shared<IManaged>&>& action) const;
    template <class TManaged>
    std::vector<Shared<TManaged>> GetManagedObjects() const {
        std::vector<Shared<TManaged>> found;
        ForEachManaged([&](const Shared<IManaged>& managed) {
            if (Shared<TManaged> match = managed.As<TManaged>(); match.HasObject()) found.push_back(match);
        });
        return found;
    }
    int ManagedCount() const;

    /// Throws when the manager has been shut down.
    void ValidateManager() const;

private:
    void DeliverPause(bool paused);

    Ref<Activation> activation;
    Ref<Initialiser> initialiser;
    OrderedSet<Shared<IManaged>> managedObjectMap;
    OrderedSet<Shared<IManaged>> persistentManagedObjectMap;
    bool previousePauseState = false;
    /// Its `OnInitialise` threw: it is left as it is, since its pause would meet what that never made.
    bool initialiseFailed = false;
    /// Counts the changes to the two sets, so that a walk can tell it has been disturbed.
    int managedChanges = 0;
};

}
