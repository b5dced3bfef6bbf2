/*
 * Converts plain field types from JSON and back. The composite ones are read through ReadVector,
 * which takes a list with exactly as many numbers as the vector has components, or a single number
 * for all of them; quaternions, colours and rectangles borrow a vector and then move its
 * components into their own. WritePlain gives the full list, or an object for bounds, in a form
 * that ReadPlain accepts again.
 */
#include "base/reflection.h"

namespace Base::Detail {
namespace {

template <class Vector>
Vector ReadVector(const Json& json) {
    if (!json.IsList()) return Vector(json.AsFloat());
    if (std::ssize(json.Items()) != Vector::length()) {
        throw FormatError("expected " + std::to_string(Vector::length()) + " numbers");
    }
    // The length check above ensures that the loop fills each component.
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = json.Items()[i].AsFloat();
    return vector;
}

}

void ReadPlain(bool& value, const Json& json) { value = json.AsBoolean(); }
void ReadPlain(float& value, const Json& json) { value = json.AsFloat(); }
void ReadPlain(double& value, const Json& json) { value = json.AsDouble(); }
void ReadPlain(std::string& value, const Json& json) { value = json.AsText(); }
void ReadPlain(Json& value, const Json& json) { value = json; }
void ReadPlain(Vector2& value, const Json& json) { value = ReadVector<Vector2>(json); }
void ReadPlain(Vector3& value, const Json& json) { value = ReadVector<Vector3>(json); }
void ReadPlain(Vector4& value, const Json& json) { value = ReadVector<Vector4>(json); }

void ReadPlain(Vector2Int& value, const Json& json) {
    const auto read = ReadVector<Vector2>(json);
    value = {Saturate(read.x), Saturate(read.y)};
}

void ReadPlain(Quaternion& value, const Json& json) {
    // Four entries are a quaternion. Anything else is tried as Euler angles, where a list of any
    // length but three throws.
    if (json.Items().size() != 4) {
        value = FromEuler(ReadVector<Vector3>(json));
        return;
    }
    const auto read = ReadVector<Vector4>(json);
    // The constructor takes w first, while the JSON keeps it last.
    value = Quaternion(read.w, read.x, read.y, read.z);
}

void ReadPlain(Colour& value, const Json& json) {
    if (json.IsText()) {
        const std::optional<Colour> parsed = Colour::TryParse(json.AsText());
        if (!parsed) throw FormatError("'" + json.AsText() + "' is not a colour");
        value = *parsed;
        return;
    }
    // Three numbers leave the colour opaque: [1, 0, 0] is read as 1, 0, 0, 1.
    const Vector4 read = json.Items().size() == 3 ? Vector4(ReadVector<Vector3>(json), 1) : ReadVector<Vector4>(json);
    value = {read.r, read.g, read.b, read.a};
}

void ReadPlain(Rect& value, const Json& json) {
    const auto read = ReadVector<Vector4>(json);
    // Here z and w carry the width and the height.
    value = {read.x, read.y, read.z, read.w};
}

void ReadPlain(Bounds& value, const Json& json) {
    // A missing centre means the origin. A size of 2 stands for 2, 2, 2.
    const Json* centre = json.Find("centre");
    value = {centre ? ReadVector<Vector3>(*centre) : Vector3(), ReadVector<Vector3>(json.At("size"))};
}

Json WritePlain(const Vector2& value) { return Json::List({value.x, value.y}); }
Json WritePlain(const Vector3& value) { return Json::List({value.x, value.y, value.z}); }
Json WritePlain(const Vector4& value) { return Json::List({value.x, value.y, value.z, value.w}); }
Json WritePlain(const Vector2Int& value) { return Json::List({value.x, value.y}); }
Json WritePlain(const Quaternion& value) { return Json::List({value.x, value.y, value.z, value.w}); }
Json WritePlain(const Colour& value) { return Json::List({value.r, value.g, value.b, value.a}); }
Json WritePlain(const Rect& value) { return Json::List({value.x, value.y, value.width, value.height}); }

Json WritePlain(const Bounds& value) {
    return Json::Object({{"centre", WritePlain(value.centre)}, {"size", WritePlain(value.size)}});
}

}
