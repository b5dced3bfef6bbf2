/*
 * Implements how a data value is read and how its changes are reported. A read tries the run-time
 * value, then the linked node, then the constant. `SetValue` and `Unset` both go through `Assign`,
 * which swaps the value, fires the events and raises the flag that `AcquireChanged` takes down.
 * What counts as a change is decided by the `SameValue` overloads.
 */
#pragma once

// The bodies of data values and value nodes, for the one file that instantiates a kind:
//     template class Zelvoran::Ui::DataValue<Mood>;
//     template class Zelvoran::Ui::UiDataStorageNodeValue<Mood>;

#include "base/reflection.h"
#include "framework/ui/binding/reference_map.h"
#include "framework/ui/binding/value_nodes.h"

namespace Zelvoran::Ui {
namespace DataValues {

template <class T>
bool SameValue(const T& a, const T& b) {
    return a == b;
}
// NaN is unequal to itself, so with a plain comparison each write of NaN over NaN would count as a
// change.
inline bool SameValue(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
// Compares by component, so that the NaN rule for floats holds inside a colour as well.
inline bool SameValue(const Colour& a, const Colour& b) {
    return SameValue(a.r, b.r) && SameValue(a.g, b.g) && SameValue(a.b, b.b) && SameValue(a.a, b.a);
}
inline bool SameValue(const Rect& a, const Rect& b) {
    return SameValue(a.x, b.x) && SameValue(a.y, b.y) && SameValue(a.width, b.width) && SameValue(a.height, b.height);
}
// The float overload must stand above this template: for a built-in type, only overloads declared
// before it are found here.
template <class T>
bool SameValue(const StringPair<T>& a, const StringPair<T>& b) {
    return a.Key == b.Key && SameValue(a.Value, b.Value);
}
/// Both are the one held string, before and after it was given a key.
inline bool SameValue(const LocalisationString&, const LocalisationString&) { return true; }

// For these types a first write of "" is a change, as the value goes from nothing to an empty
// text. For an integer, a first write of 0 is none.
template <class T>
constexpr bool nothingDiffersFromEmpty = std::is_same_v<T, std::string> || std::is_same_v<T, LocalisationString>;

/// Takes what is not an object of a data value's own fields for its constant.
Json ExpandShorthand(const Json& written);
// Being marked as not returning, it lets `Value` dereference the constant right after the check.
[[noreturn]] void ThrowUnassigned();

}

template <class T>
void DataValue<T>::Describe(Reflect<DataValue>& type) {
    type.Shorthand(DataValues::ExpandShorthand);
    type.Field("constant", &DataValue::constantValue);
    type.Field("link", &DataValue::referenceValue);
}

// Defaulted here, where the node type is complete; the class header only forward-declares it.
template <class T>
DataValue<T>::DataValue() = default;

template <class T>
DataValue<T>::~DataValue() = default;

template <class T>
const T& DataValue<T>::Value() const {
    // The result refers into this object or the linked node, so a later write can change what it
    // shows.
    if (currentValueSet) return currentValue;
    if (Reference() && Reference()->Assigned()) return Reference()->AssignedValue();
    if (!constantValue) DataValues::ThrowUnassigned();
    return *constantValue;
}

template <class T>
void DataValue<T>::SetValue(T value) {
    // The flag goes up before `Assign`, so handlers that call `Value` already read the new value.
    // `onSet` comes after `onAssigned` and `onChanged`.
    const bool wasSet = std::exchange(currentValueSet, true);
    Assign(value, false);
    if (!wasSet) onSet(value);
}

template <class T>
void DataValue<T>::Unset() {
    // Without a run-time value there is nothing to drop, so a repeated call fires no events.
    if (!currentValueSet) return;
    Assign(T(), true);
    currentValueSet = false;
    onUnset();
}

template <class T>
void DataValue<T>::Assign(T value, bool isNothing) {
    // Say 3 is held and 5 is written: `onAssigned` gets 3 and 5. If its handler writes 3 back, the
    // inner call reports 5 to 3, and the outer one then compares 3 with 3 and stays silent.
    const T old = std::exchange(currentValue, value);
    const bool heldNothing = std::exchange(holdsNothing, isNothing);
    onAssigned(old, value);

    // A handler may have written again, so it is what is held now that counts.
    const bool presenceChanged = DataValues::nothingDiffersFromEmpty<T> && heldNothing != holdsNothing;
    if (!presenceChanged && DataValues::SameValue(old, currentValue)) return;
    changed = true;
    // Passes a copy, so that a handler that writes again does not alter the argument for those
    // after it.
    onChanged(old, T(currentValue));
}

template <class T>
bool DataValue<T>::Assigned() const {
    // Tests the same three sources as `Value`, so true here means that `Value` will not throw.
    return currentValueSet || constantValue || (Reference() && Reference()->Assigned());
}

template <class T>
bool DataValue<T>::AcquireChanged() {
    // Reading clears the flag, so of two callers after one change only the first gets true.
    return std::exchange(changed, false);
}

template <class T>
void DataValue<T>::RemapReference(const ReferenceMap& referenceMap) {
    referenceMap.TryRemap(referenceValue);
}

template <class T>
void UiDataStorageNodeValue<T>::Describe(Reflect<UiDataStorageNodeValue>& type) {
    type.Field("value", &UiDataStorageNodeValue::value);
    type.Field("used", &UiDataStorageNodeValue::used);
}

template <class T>
const T& UiDataStorageNodeValue<T>::Value() const {
    return value;
}

template <class T>
bool UiDataStorageNodeValue<T>::Assigned() const {
    return used || overridden;
}

template <class T>
const T& UiDataStorageNodeValue<T>::AssignedValue() const {
    // With value 2, `used` false and an override of 7, `Assigned` is true and this gives 7, while
    // `Value` still gives 2.
    return overridden ? overrideValue : Value();
}

template <class T>
void UiDataStorageNodeValue<T>::Override(T replacement) {
    overrideValue = std::move(replacement);
    overridden = true;
}

}
