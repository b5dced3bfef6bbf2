#pragma once

#include "framework/core/vantor_behaviour.h"

namespace Zelvoran {
class UnhandledExceptionHandler;
}

namespace Zelvoran::Hierarchy {

/// The parent of the framework's scene-independent components. `HierarchyHelper` makes it.
class ZelvoranRoot : public VantorBehaviour {
public:
    /// Empty until something has needed the root.
    static Ref<ZelvoranRoot> Instance();

    void OnWake() override;
    void OnDestroy() override;

private:
    Shared<UnhandledExceptionHandler> exceptionHandler;
};

}
