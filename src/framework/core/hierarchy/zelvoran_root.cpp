#include "framework/core/hierarchy/zelvoran_root.h"

#include "framework/foundation/debug_logging.h"

REGISTER_TYPE(Zelvoran::Hierarchy::ZelvoranRoot);

namespace Zelvoran::Hierarchy {
namespace {

Ref<ZelvoranRoot>& InstanceSlot() { return Engine::Slot<Ref<ZelvoranRoot>>(); }

}

Ref<ZelvoranRoot> ZelvoranRoot::Instance() { return InstanceSlot(); }

void ZelvoranRoot::OnWake() {
    VantorBehaviour::OnWake();
    if (Instance()) throw InvalidOperationError("You can only ever instantiate one ZelvoranRoot.");
    exceptionHandler = MakeShared<UnhandledExceptionHandler>();
    InstanceSlot() = this;
}

void ZelvoranRoot::OnDestroy() {
    // A second root, which was refused, has no handler and must leave the real one in place.
    if (exceptionHandler) {
        std::exchange(exceptionHandler, nullptr)->Dispose();
        InstanceSlot() = nullptr;
    }
    VantorBehaviour::OnDestroy();
}

}
