/*
 * Turns the text that names a track's target into a `TrackAddress`. `Parse` cuts the path off at
 * the last colon and splits the rest at its dots. The first name picks a property of the object or
 * its transform; otherwise `ParseFields` finds a component class and walks through its fields. The
 * count of names used so far then decides what is left: one more name may pick a single number,
 * and anything beyond that throws `FormatError`.
 */
#include "engine/animation/track_address.h"

#include "base/reflection.h"
#include "base/text.h"
#include "engine/scene/component.h"

namespace Engine {
namespace {

using Property = TrackAddress::Property;

int FloatsIn(const ValueType& type) {
    if (type.Is<float>()) return 1;
    if (type.Is<Vector2>()) return 2;
    if (type.Is<Vector3>()) return 3;
    return type.Is<Vector4>() || type.Is<Colour>() || type.Is<Rect>() ? 4 : 0;
}

/// Gives the number of names that it used.
size_t ParseFields(TrackAddress& address, const std::vector<std::string>& names) {
    address.componentType = FindType(names[0], &TypeOf<Component>());
    if (!address.componentType || names.size() < 2) throw FormatError("expected a property, or a class and its field");
    address.width = 1;
    if (names[1] == "enabled") {
        address.property = Property::Enabled;
        return 2;
    }

    // Name 0 was the class. At least one more name exists here, so the loop runs at least once and
    // `fields.back()` below is valid.
    size_t used = 1;
    for (const TypeInfo* owner = address.componentType; owner && used < names.size(); ++used) {
        const FieldInfo* field = owner->FindField(names[used]);
        if (!field) throw FormatError(owner->Name() + " has no field \"" + names[used] + "\"");
        address.fields.push_back(field);
        // A field that is no record ends the walk, and the names after it are left for `Parse` to
        // read as an axis.
        owner = field->type->record ? &field->type->record() : nullptr;
    }

    const ValueType& type = *address.fields.back()->type;
    address.width = std::max(FloatsIn(type), 1);
    address.property = FloatsIn(type) > 0 ? Property::Floats
                       : type.Is<int>()   ? Property::Integer
                       : type.Is<bool>()  ? Property::Bool
                                          : Property::Other;
    return used;
}

int ParseAxis(const std::string& name, int width) {
    // The length is tested first because `find` would also accept a run of letters such as "xy".
    const size_t found = name.size() == 1 ? std::string_view("xyzwrgba").find(name) : std::string_view::npos;
    // Both spellings share their numbers: "g" is found at 5, and 5 % 4 gives 1, the same as "y". A
    // failed search also yields a number in 0..3 here, so the next line has to test `found`
    // itself.
    const int axis = static_cast<int>(found % 4);
    if (found == std::string_view::npos || axis >= width) throw FormatError("there is no part \"" + name + "\"");
    return axis;
}

}

TrackAddress TrackAddress::Parse(const std::string& text) {
    TrackAddress address;
    const size_t colon = text.rfind(':');
    if (colon != std::string::npos) address.path = text.substr(0, colon);
    const std::vector<std::string> names = Split(colon == std::string::npos ? text : text.substr(colon + 1), ".");

    size_t used = 1;
    if (names[0] == "position" || names[0] == "offset") {
        address.isRelative = names[0] == "offset";
    } else if (names[0] == "rotation") {
        address.property = Property::Rotation;
    } else if (names[0] == "scale") {
        address.property = Property::Scale;
    } else if (names[0] == "active") {
        address.property = Property::Active;
        address.width = 1;
    } else {
        used = ParseFields(address, names);
    }

    // With a width of 3, "position.z" gives axis 2, while "position.w" would be 3 and throws.
    if (used < names.size()) address.axis = ParseAxis(names[used++], address.width);
    if (used < names.size()) throw FormatError("there is no part \"" + names[used] + "\"");
    return address;
}

}
