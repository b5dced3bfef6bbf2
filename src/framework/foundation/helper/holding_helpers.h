/*
 * Releases what a holder refers to and, in the forms that take it by changeable reference, empties
 * the holder afterwards; an empty holder causes no call.
 */
#pragma once

// These take any kind of handle or pointer.
namespace Zelvoran::Helper {

namespace DisposableHelper {

template <class Holder>
void DisposeAndMakeDefault(Holder& disposable) {
    // Must come before the reset, after which the holder no longer reaches the object.
    if (disposable) disposable->Dispose();
    disposable = {};
}

}

namespace HandleHelper {

template <class Holder>
void Cancel(const Holder& handle) {
    if (handle) handle->Cancel();
}

template <class Holder>
void CancelAndMakeDefault(Holder& handle) {
    Cancel(handle);
    handle = {};
}

}
}
