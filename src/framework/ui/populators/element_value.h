#pragma once

#include "framework/ui/binding/data_value.h"

namespace Zelvoran::Ui {

/// What one property of a component should show now: the node's value when it has one, and otherwise the default, which
/// is what the component showed when the populator was set up.
template <class T>
class ElementValue {
public:
    ElementValue() = default;
    ElementValue(const Ref<DataValue<T>>& value, T defaultValue) : Default(std::move(defaultValue)), dataValue(value) {}

    /// With the old and the new default, before the new one is stored.
    Event<const T&, const T&> onDefaultChanged;
    T Default{};

    /// For its events. Throws when there is none.
    DataValue<T>& Data() const { return *dataValue; }
    bool DataAssigned() const { return dataValue && dataValue->Assigned(); }
    const T& Value() const { return DataAssigned() ? dataValue->Value() : Default; }

    bool AcquireDataChanged() {
        return DataAssigned() ? dataValue->AcquireChanged() : std::exchange(defaultChanged, false);
    }

    /// Lets an animated state become the fallback. Ignored while the node has a value.
    void UpdateDefault(const T& value) {
        if (DataAssigned() || Default == value) return;
        onDefaultChanged(Default, value);
        Default = value;
        defaultChanged = true;
    }

private:
    Ref<DataValue<T>> dataValue;
    bool defaultChanged = true;
};

}
