#pragma once

#include "base/handles.h"
#include "framework/core/disposable.h"

namespace Zelvoran {

class BaseManager;
namespace Hierarchy {
class Initialiser;
}
using Hierarchy::Initialiser;

/// An object that a manager owns, and disposes when it is deactivated or shut down.
class IManaged : public virtual IDisposable {
public:
    /// The owner's; empty while the object has no owner.
    virtual Base::Ref<Initialiser> GetInitialiser() const = 0;

private:
    friend class BaseManager;

    virtual void OnRegistered(BaseManager& ownerManager) = 0;
};

}
