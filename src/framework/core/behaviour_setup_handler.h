#pragma once

#include <string>

#include "base/type_info.h"

namespace Zelvoran::VantorWrapper {

/// Guards a component that must be set up exactly once.
class BehaviourSetupHandler {
public:
    static constexpr bool enableValidation = true;

    void RegisterSetup(const Base::TypeInfo& type);
    void UnregisterSetup();
    /// Throws unless a set-up is registered.
    void Validate(const std::string& objectName) const;

private:
    bool isSetUp = false;
};

}
