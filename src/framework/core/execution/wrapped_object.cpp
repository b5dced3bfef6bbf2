/*
 * Forwards an object's update registrations to an ObjectWrapper that is made at its first use.
 * hasWrapper says whether the object may use one and wrapper whether one is allocated; the two
 * differ before the first use and after DisposeWrapper. CreateWrapper has to come before
 * RegisterForUpdate, UnregisterForUpdate and GetAsynchronousExecutors, which otherwise throw.
 */
#include "framework/core/execution/wrapped_object.h"

#include "framework/core/execution/object_wrapper.h"

namespace Zelvoran::VantorWrapper {
namespace {

[[noreturn]] void RefuseBaseCall() {
    throw InvalidOperationError("Don't call down to this base method - it's not necessary.");
}

}

WrappedObject::WrappedObject() = default;

// Defined here because the unique_ptr needs the complete ObjectWrapper, which the header only
// declares.
WrappedObject::~WrappedObject() = default;

AsyncExecutorCollection& WrappedObject::GetAsynchronousExecutors() { return Wrapper().AsynchronousExecutors(); }

void WrappedObject::Reset() {
    if (hasWrapper && wrapper) wrapper->Reset();
}

bool WrappedObject::IsRegisteredForUpdate(UpdateType updateType) const {
    return hasWrapper && wrapper && wrapper->IsRegisteredForUpdate(updateType);
}

void WrappedObject::RegisterForUpdate(UpdateType updateType) { Wrapper().RegisterForUpdate(updateType, *this); }

void WrappedObject::UnregisterForUpdate(UpdateType updateType) { Wrapper().UnregisterForUpdate(updateType); }

UpdateState WrappedObject::OnUpdate() { RefuseBaseCall(); }

UpdateState WrappedObject::OnLateUpdate() { RefuseBaseCall(); }

UpdateState WrappedObject::OnFixedUpdate() { RefuseBaseCall(); }

void WrappedObject::CreateWrapper() {
    // Frees the wrapper left over from an earlier DisposeWrapper; a second call in a row changes
    // nothing.
    if (!std::exchange(hasWrapper, true)) wrapper.reset();
}

// The wrapper's memory stays, since one of its own calls may be what led here.
void WrappedObject::DisposeWrapper() {
    // The flag is cleared first, so calls made during Dispose find no usable wrapper and a nested
    // DisposeWrapper does nothing.
    if (std::exchange(hasWrapper, false) && wrapper) wrapper->Dispose();
}

std::unique_ptr<ObjectWrapper> WrappedObject::MakeWrapper() const { return std::make_unique<ObjectWrapper>(); }

ObjectWrapper& WrappedObject::Wrapper() {
    if (!hasWrapper) {
        throw NullReferenceError(ShortNameOf(typeid(*this)) + " cannot use updates before it wakes or after it ends");
    }
    if (!wrapper) wrapper = MakeWrapper();
    return *wrapper;
}

}
