/*
 * Stores a new value only where it differs from the old one and reports whether it did, so that a
 * caller can do follow-up work just for real changes.
 */
#pragma once

#include <type_traits>

#include "base/colour.h"

/// Setters that answer whether the stored value changed.
namespace Zelvoran::Ui::SetPropertyUtility {

// T comes from the stored value alone; the new value is converted to it, so an int can be given
// for a float.
template <class T>
bool SetStruct(T& currentValue, const std::type_identity_t<T>& newValue) {
    if (currentValue == newValue) return false;
    if constexpr (std::is_floating_point_v<T>) {
        // NaN is unequal even to itself, so without this test NaN over NaN would count as a change
        // at every call.
        if (currentValue != currentValue && newValue != newValue) return false;
    }
    currentValue = newValue;
    return true;
}

/// For handles.
template <class Holder>
bool SetClass(Holder& currentValue, const std::type_identity_t<Holder>& newValue) {
    return SetStruct(currentValue, newValue);
}

inline bool SetColor(Base::Colour& currentValue, Base::Colour newValue) { return SetStruct(currentValue, newValue); }

}
