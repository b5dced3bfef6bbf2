#pragma once

#include <cmath>
#include <concepts>

#include "base/colour.h"
#include "base/rect.h"
#include "framework/ui/binding/data_value.h"

namespace Zelvoran::Ui {
namespace ElementValues {

/// Whether a new default is no change. A NaN matches a NaN in a number, a colour and a rectangle, though never in a
/// vector, whose components compare as they are.
template <class T>
bool SameDefault(const T& current, const T& next) {
    return current == next;
}
inline bool SameDefault(float current, float next) {
    return current == next || (std::isnan(current) && std::isnan(next));
}
inline bool SameDefault(const Colour& current, const Colour& next) {
    return SameDefault(current.r, next.r) && SameDefault(current.g, next.g) && SameDefault(current.b, next.b) &&
           SameDefault(current.a, next.a);
}
inline bool SameDefault(const Rect& current, const Rect& next) {
    return SameDefault(current.x, next.x) && SameDefault(current.y, next.y) && SameDefault(current.width, next.width) &&
           SameDefault(current.height, next.height);
}

}

/// What one property of a component should show now: the node's value when it has one, and otherwise the default, which
/// is what the component showed when the populator was set up.
template <class T>
class ElementValue {
public:
    ElementValue() = default;
    ElementValue(const Ref<DataValue<T>>& value, T defaultValue)
        : dataValue(value), defaultValue(std::move(defaultValue)) {}
    /// A localised text whose default is an authored key, translated through the node value's converter. Throws
    /// without a node value.
    ElementValue(const Ref<LocalisationValue>& value,
                 std::string defaultKey) requires std::same_as<T, LocalisationString>
        : dataValue(value), defaultValue(value->Converter, std::move(defaultKey)) {}
    /// A place whose default is the root itself.
    ElementValue(const Ref<DataValue<T>>& value,
                 Ref<Engine::RectTransform> root) requires std::same_as<T, RectTransformChild>
        : dataValue(value), defaultValue{std::move(root), {}} {}

    /// With the old and the new default, before the new one is stored.
    Event<const T&, const T&> onDefaultChanged;

    /// The node's value slot, empty when the node has none.
    const Ref<DataValue<T>>& GetDataValue() const { return dataValue; }
    /// Plain access: setting it raises nothing and leaves the change flag alone.
    const T& Default() const { return defaultValue; }
    void SetDefault(T value) { defaultValue = std::move(value); }

    /// The node value's own events, so a handler added here is held by the node. Each throws without a node value.
    Event<const T&, const T&>& onDataValueChanged() const { return dataValue->onChanged; }
    Event<const T&, const T&>& onDataValueAssigned() const { return dataValue->onAssigned; }
    Event<const T&>& onDataValueSet() const { return dataValue->onSet; }
    Event<>& onDataValueUnset() const { return dataValue->onUnset; }
    bool DataAssigned() const { return dataValue && dataValue->Assigned(); }
    const T& Value() const { return DataAssigned() ? dataValue->Value() : defaultValue; }

    bool AcquireDataChanged() {
        return DataAssigned() ? dataValue->AcquireChanged() : std::exchange(defaultChanged, false);
    }

    /// Lets an animated state become the fallback. Ignored while the node has a value.
    void UpdateDefault(const T& value) {
        if (DataAssigned() || ElementValues::SameDefault(defaultValue, value)) return;
        onDefaultChanged(defaultValue, value);
        defaultValue = value;
        defaultChanged = true;
    }

private:
    Ref<DataValue<T>> dataValue;
    T defaultValue{};
    bool defaultChanged = true;
};

}
