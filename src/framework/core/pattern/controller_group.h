#pragma once

#include "framework/core/pattern/controller.h"

namespace Zelvoran::Pattern {

/// Owns controllers, one of each class, and reports a tick after the last of them has become ready.
class ControllerGroup : public VantorScriptableObject {
public:
    static Shared<ControllerGroup> Create(Action<> onAllControllersInitialised = {});

    Event<> onAllControllersInitialised;

    bool AllControllersInitialised() const { return allControllersInitialised; }
    /// Only until the group is ready.
    void RegisterController(const Shared<IController>& controller);
    /// Only once the group is ready.
    void UnregisterController(IController& controller);
    /// Throws `InvalidCastError` on meeting a controller of another class.
    template <class TController>
    void ForeachController(const std::type_identity_t<Action<TController&>>& onExecute) const {
        for (const Shared<IController>& controller : controllersByType.Values()) {
            onExecute(*controller.Cast<TController>());
        }
    }

    /// Resets the controllers too, and waits for all of them again.
    void Reset() override;
    void Dispose() override;

private:
    void OnControllerInitialised(IController& controller);

    OrderedMap<std::type_index, Shared<IController>> controllersByType;
    OrderedSet<Ref<IController>> initialisingControllers;
    bool allControllersInitialised = false;
};

}
