#pragma once

#include "framework/core/execution/wrapped_object.h"
#include "framework/prelude.h"

namespace Zelvoran {

/// The base of the game's assets. Update registrations last from `OnEnable` to `OnDisable`, `Dispose` or the asset's
/// release, so overrides of those call the base.
class VantorScriptableObject : public Engine::Asset,
                               public VantorWrapper::WrappedObject,
                               public virtual IDisposable,
                               public IDebugLogType {
public:
    void UnregisterForUpdate(UpdateType updateType) final { WrappedObject::UnregisterForUpdate(updateType); }
    void Dispose() override;

    virtual std::string ToString() const;

protected:
    /// Only its kinds are made.
    VantorScriptableObject() = default;

    void OnEnable() override;
    void OnDisable() override;
};

}
