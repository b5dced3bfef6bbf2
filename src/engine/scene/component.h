#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

namespace Engine {

/// A piece of behaviour or data on a `GameObject`. Overrides of the hooks must be public.
/// An error that leaves a hook or routine is reported and ends only that call.
class Component : public Object {
public:
    enum Hook : uint32_t { FixedStepHook = 1, FrameHook = 2, LateFrameHook = 4 };

    static void Describe(Reflect<Component>& type);

    /// Once, when the object is first active in a scene, also for a disabled component.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first frame hook and never inside the call that made the component.
    virtual void OnStart() {}
    /// Started right after `OnStart`.
    virtual Routine StartSteps() { return {}; }
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only for a component that woke.
    virtual void OnDestroy() {}
    /// These three reach every woken component of an active object.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

    /// Notices, which reach the woken components of an active object. The first also reaches descendants.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}
    virtual void OnRectSizeChanged() {}
    virtual void OnCanvasHierarchyChanged() {}
    virtual void OnCanvasGroupChanged() {}
    /// An animation has written described fields of this component directly.
    virtual void OnAnimated() {}

    /// The class of transform that the object gets when this component is added; null when any will do.
    virtual const TypeInfo* RequiredTransform() const { return nullptr; }

    GameObject& GetGameObject() const { return *gameObject; }
    Transform& GetTransform() const { return gameObject->GetTransform(); }
    /// The object's name.
    const std::string& Name() const override { return gameObject->Name(); }
    void SetName(std::string value) override { gameObject->SetName(std::move(value)); }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True between the enable and the disable hook.
    bool IsActiveAndEnabled() const { return isRunning; }
    bool HasWoken() const { return hasWoken; }

    template <class T>
    Ref<T> GetComponent() const {
        return gameObject->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const {
        return gameObject->GetComponentInParent<T>(includeInactive);
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return gameObject->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return gameObject->GetComponents<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return gameObject->GetComponentsInChildren<T>(includeInactive);
    }

    /// Runs the first step at once. The routine dies when the object is deactivated or destroyed, not when the
    /// component is disabled. On an inactive object nothing runs.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Calls `action` after that much scaled time, also on an inactive object, unless the component is destroyed first.
    RoutineHandle CallLater(float seconds, Action<> action);
    void CancelDelayedCalls();

    /// Which frame hooks `T` overrides. Naming them through `T` is what refuses an override that is not public.
    template <class T>
    static constexpr uint32_t TraitsOf() {
        using Inherited = void (Component::*)();
        return (std::is_same_v<decltype(&T::OnFixedStep), Inherited> ? 0u : FixedStepHook) |
               (std::is_same_v<decltype(&T::OnFrame), Inherited> ? 0u : FrameHook) |
               (std::is_same_v<decltype(&T::OnLateFrame), Inherited> ? 0u : LateFrameHook);
    }

protected:
    void Dismantle() override;

private:
    friend class GameObject;
    friend class HookScheduler;
    friend class Scene;

    /// Runs whichever of the wake, enable and disable hooks the present state calls for.
    void Synchronise();
    RoutineHandle Run(Routine routine, std::vector<RoutineHandle>& list);

    Ref<GameObject> gameObject;
    std::vector<RoutineHandle> routines;
    std::vector<RoutineHandle> delayedCalls;
    uint32_t listedHooks = 0;
    bool enabled = true;
    bool hasWoken = false;
    bool isWaking = false;
    bool isRunning = false;
    bool hasStarted = false;
};

/// Copies the component's whole object, and gives the copy of the component.
Ref<Component> InstantiateComponent(const Component& original, const Placement& placement);
template <std::derived_from<Component> T>
Ref<T> Instantiate(const T& original, const Placement& placement = {}) {
    return InstantiateComponent(original, placement).template Cast<T>();
}

}
