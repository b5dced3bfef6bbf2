/*
 * Checks on first activation whether the analytics SDK is usable and passes the answer to those
 * waiting. The check's reply is only queued on the execution manager, which later runs
 * ActivationComplete. The crash reporter's manager switches collection off when it registers, and
 * waits for the same answer before it writes its first line.
 */
#include "framework/foundation/device/firebase_managers.h"

#include "framework/core/execution/execution_manager.h"
#include "platform/crash_reporter.h"

REGISTER_TYPE(Zelvoran::FirebaseManager);
REGISTER_TYPE(Zelvoran::FirebaseCrashlyticsManager);

namespace Zelvoran {

using Platform::AnalyticsDependencies;
using Platform::CrashReporter;

void FirebaseManager::RegisterActivation(Action<bool> onActivated) {
    // An empty value means no answer yet. A failed check is an answer too, and calls back with
    // false.
    if (!available) {
        HasActivated.Add(this, std::move(onActivated));
    } else if (onActivated) {
        onActivated(*available);
    }
}

void FirebaseManager::OnRegister() {
    Manager::OnRegister();
    executionManager = GetInitialiser()->AcquireManager<Execution::ExecutionManager>();
}

void FirebaseManager::OnActivate(bool firstActivation) {
    Manager::OnActivate(firstActivation);
    // The answer is kept, so later activations need no new check.
    if (!firstActivation) return;
    // The answer may come on any thread, so it touches nothing of this manager.
    Engine::Service<AnalyticsDependencies>().CheckAndFix(
        [queue = executionManager, complete = Action<bool>(Bind(this, &FirebaseManager::ActivationComplete))](
            AnalyticsDependencies::Status status) {
            // The handle is tested when the reply comes; without a queue the reply is dropped.
            if (queue) queue->EnqueueExecution(status == AnalyticsDependencies::Status::Available, complete);
        });
}

void FirebaseManager::ActivationComplete(bool success) {
    // Set before the callbacks run, so one that registers again is answered at once instead of
    // joining an event that has already been emptied.
    available = success;
    std::exchange(HasActivated, {})(success);
}

void FirebaseCrashlyticsManager::Enable(bool enabled) {
    Engine::Service<CrashReporter>().SetCollectionEnabled(enabled);
}

void FirebaseCrashlyticsManager::OnRegister() {
    Manager::OnRegister();
    firebaseManager = GetInitialiser()->AcquireManager<FirebaseManager>();
    Enable(false);
}

void FirebaseCrashlyticsManager::OnActivate(bool firstActivation) {
    Manager::OnActivate(firstActivation);
    // The callback uses nothing of this manager, so it needs no binding to it.
    firebaseManager->RegisterActivation([](bool usable) {
        if (usable) Engine::Service<CrashReporter>().Log("FirebaseCrashlyticsManager: Activated");
    });
}

}
