#pragma once

#include "framework/core/execution/wrapped_object.h"
#include "framework/prelude.h"

namespace Zelvoran {

/// The base of the game's components. An override of `OnWake`, `OnDestroy` or `OnAppQuit` calls the base first.
/// Update registrations last from waking to destruction, and go on while the component is disabled or inactive.
class VantorBehaviour : public Engine::Component, public VantorWrapper::WrappedObject, public IDebugLogType {
public:
    void OnWake() override;
    void OnDestroy() override;
    void OnAppQuit() override;

    bool IsQuittingApplication() const { return isQuittingApplication; }
    /// Ignored once the application is quitting.
    void UnregisterForUpdate(UpdateType updateType) final;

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
