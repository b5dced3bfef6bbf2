#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/type_info.h"

namespace Engine {

using namespace Base;

/// What a track animates, from a text such as "Arm:rotation.x" or "Icon:Image.colour".
struct TrackAddress {
    enum class Property { Position, Rotation, Scale, Active, Enabled, Floats, Integer, Bool, Other };

    /// Throws `FormatError` for an unknown property, class or field.
    static TrackAddress Parse(const std::string& text);

    /// Empty for the animated object itself.
    std::string path;
    Property property = Property::Position;
    /// Null for the properties of the object and its transform.
    const TypeInfo* componentType = nullptr;
    /// From the component down through its records.
    std::vector<const FieldInfo*> fields;
    /// How many numbers the property has, and which one is meant, unless all are.
    int width = 3;
    std::optional<int> axis;
    /// The values are added to the resting ones.
    bool isRelative = false;
};

}
