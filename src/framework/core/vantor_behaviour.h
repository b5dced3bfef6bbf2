#pragma once

#include "framework/core/execution/wrapped_object.h"
#include "framework/prelude.h"

namespace Zelvoran {
namespace VantorWrapper {

/// The component's own hook that the framework relies on.
class IBehaviourEvents {
public:
    virtual ~IBehaviourEvents() = default;

    virtual void OnAppQuit() = 0;
};

/// What a component's update wrapper follows of the component's life.
class IBehaviourWrapperEvents {
public:
    virtual ~IBehaviourWrapperEvents() = default;

    virtual bool IsQuittingApplication() const = 0;
    virtual void OnWake() = 0;
    virtual void OnDestroy() = 0;
};

}

/// The base of the game's components. An override of `OnWake`, `OnDestroy` or `OnAppQuit` calls the base first.
/// Update registrations last from waking to destruction, and go on while the component is disabled or inactive.
class VantorBehaviour : public Engine::Component,
                        public VantorWrapper::WrappedObject,
                        public VantorWrapper::IBehaviourEvents,
                        public VantorWrapper::IBehaviourWrapperEvents,
                        public IDebugLogType {
public:
    void OnWake() override;
    void OnDestroy() override;
    void OnAppQuit() override;

    bool IsQuittingApplication() const final { return isQuittingApplication; }
    /// Ignored once the application is quitting.
    void UnregisterForUpdate(UpdateType updateType) final;

protected:
    std::unique_ptr<VantorWrapper::ObjectWrapper> MakeWrapper() const override;

private:
    bool isQuittingApplication = false;
};

/// The base of components whose references into templates an authoring tool treats specially. Its marks do nothing in
/// the running game.
class ExtendedSerialisationBehaviour : public VantorBehaviour {
public:
    struct ExtendedAttribute {};
    struct IgnorePrefabSerialisationAttribute : ExtendedAttribute {};
    struct NullPrefabSerialisationAttribute : ExtendedAttribute {};

    class ISerialisationControl {
    public:
        virtual ~ISerialisationControl() = default;
        virtual bool AllowPrefabReferences() const = 0;
    };
};

}
