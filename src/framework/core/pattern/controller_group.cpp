/*
 * Gathers controllers by class, waits until each has reported ready, then raises one event through
 * a deferred step. The map holds the shared ownership, while initialisingControllers holds those
 * still awaited. The flag set in the deferred step divides the group's life: registration comes
 * before it, unregistration after it, and Reset returns to the first phase.
 */
#include "framework/core/pattern/controller_group.h"

REGISTER_TYPE(Zelvoran::Pattern::ControllerGroup);

namespace Zelvoran::Pattern {

Shared<ControllerGroup> ControllerGroup::Create(Action<> onAllControllersInitialised) {
    const Shared<ControllerGroup> group = Engine::CreateAsset<ControllerGroup>();
    group->onAllControllersInitialised.Add(group.Get(), std::move(onAllControllersInitialised));
    return group;
}

void ControllerGroup::RegisterController(const Shared<IController>& controller) {
    if (allControllersInitialised) {
        throw InvalidOperationError("Cannot add any controllers to a group once it's fully initialised.");
    }
    IController& added = *controller;
    // The key is the object's dynamic class, because typeid is applied to a reference to a
    // polymorphic type.
    controllersByType.Add(typeid(added), controller);
    initialisingControllers.Add(controller);
    added.onInitialisationComplete.Add(this, &ControllerGroup::OnControllerInitialised);
}

void ControllerGroup::UnregisterController(IController& controller) {
    if (!allControllersInitialised) throw InvalidOperationError("Cannot unregister controllers during initialisation.");
    controller.onInitialisationComplete.Remove(this, &ControllerGroup::OnControllerInitialised);
    controllersByType.Remove(typeid(controller));
    initialisingControllers.Remove(controller);
}

void ControllerGroup::Reset() {
    VantorScriptableObject::Reset();
    allControllersInitialised = false;
    initialisingControllers.Clear();
    for (const Shared<IController>& controller : controllersByType.Values()) {
        controller->Reset();
        // The controller is awaited again without a new subscription, as Reset has not removed the
        // one from RegisterController.
        initialisingControllers.Add(controller);
    }
}

void ControllerGroup::Dispose() {
    for (const Shared<IController>& controller : controllersByType.Values()) controller->Dispose();
    allControllersInitialised = false;
    controllersByType.Clear();
    initialisingControllers.Clear();
    VantorScriptableObject::Dispose();
}

void ControllerGroup::OnControllerInitialised(IController& controller) {
    initialisingControllers.Remove(controller);
    // With three controllers awaited, the first two reports return here and the third empties the
    // set.
    if (!initialisingControllers.empty()) return;
    GetAsynchronousExecutors().DeferExecution([this] {
        allControllersInitialised = true;
        onAllControllersInitialised();
    });
}

}
