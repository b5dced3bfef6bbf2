#pragma once

#include "framework/core/manager.h"

namespace Zelvoran {

namespace Execution {
class ExecutionManager;
}

/// Checks once whether the analytics SDK is usable, and tells everyone who asks.
class FirebaseManager : public Manager {
public:
    /// Calls back once, on the main thread: at once when the check has answered. Bind the callback to its owner.
    void RegisterActivation(Action<bool> onActivated);

protected:
    void OnRegister() override;
    void OnActivate(bool firstActivation) override;

private:
    void ActivationComplete(bool success);

    Ref<Execution::ExecutionManager> executionManager;
    Event<bool> HasActivated;
    std::optional<bool> available;
};

/// Keeps crash reports off until the player's consent is known.
class FirebaseCrashlyticsManager : public Manager {
public:
    void Enable(bool enabled);

protected:
    void OnRegister() override;
    void OnActivate(bool firstActivation) override;

private:
    Ref<FirebaseManager> firebaseManager;
};

}
