#pragma once

#include <string>

#include "base/type_info.h"

namespace Zelvoran {
namespace Hierarchy {
class IInitialiser;
}

namespace VantorWrapper {

/// Guards a component that must be set up exactly once.
class BehaviourSetupHandler {
public:
    /// Held by the runtime, so that every launch begins with validation on.
    struct Settings {
        bool enableValidation = true;
    };
    static Settings& Validation();

    /// The initialiser is taken for symmetry with the component's own set-up, and not used.
    void RegisterSetup(const Hierarchy::IInitialiser& initialiser, const Base::TypeInfo& setupType);
    void UnregisterSetup();
    /// Throws unless a set-up is registered, while validation is on.
    void Validate(const std::string& objectName) const;

private:
    const Base::TypeInfo* type = nullptr;
    int setupCount = 0;
};

}
}
