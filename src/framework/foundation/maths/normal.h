#pragma once

#include "framework/foundation/maths/angle.h"

namespace Zelvoran::Maths {

/// A direction: a vector of length 1, or zero when it was made from one too short to have a direction.
class Normal {
public:
    static const Normal up, down, left, right, forward, back;

    Normal() = default;
    /// Throws `ArgumentOutOfRangeError` unless the squared length is within 0.001 of 1.
    static Normal FromNormalisedVector(Base::Vector3 vector);
    static Normal FromNormalisedVector(float x, float y, float z) { return FromNormalisedVector({x, y, z}); }
    static Normal FromNonNormalisedVector(Base::Vector3 vector);
    static Normal FromNonNormalisedVector(float x, float y, float z) { return FromNonNormalisedVector({x, y, z}); }
    static Normal FromVectorBetween(Base::Vector3 from, Base::Vector3 to) { return FromNonNormalisedVector(to - from); }

    static float Dot(Normal lhs, Normal rhs) { return glm::dot(lhs.components, rhs.components); }
    static Normal Cross(Normal lhs, Normal rhs);
    static Normal Slerp(Normal a, Normal b, float t) { return SlerpUnclamped(a, b, Base::Clamp01(t)); }
    static Normal SlerpUnclamped(Normal a, Normal b, float t);
    static Normal ProjectOnPlane(Normal direction, Normal planeNormal);
    static Angle AngleBetween(Normal from, Normal to);

    float X() const { return components.x; }
    float Y() const { return components.y; }
    float Z() const { return components.z; }
    Base::Vector3 ToVector3() const { return components; }
    operator Base::Vector3() const { return components; }
    std::string ToString() const;

    /// Within 0.00001 of each other. Such equality has no hash.
    bool operator==(const Normal& other) const;
    Base::Vector3 operator*(float length) const { return components * length; }
    friend Normal operator*(const Base::Quaternion& rotation, Normal normal) {
        return FromNonNormalisedVector(rotation * normal.components);
    }

private:
    explicit Normal(Base::Vector3 components) : components(components) {}

    Base::Vector3 components;
};

inline const Normal Normal::up({0, 1, 0});
inline const Normal Normal::down({0, -1, 0});
inline const Normal Normal::left({-1, 0, 0});
inline const Normal Normal::right({1, 0, 0});
inline const Normal Normal::forward({0, 0, 1});
inline const Normal Normal::back({0, 0, -1});

namespace QuaternionExtensions {
inline Normal GetForward(Base::Quaternion rotation) { return rotation * Normal::forward; }
inline Normal GetRight(Base::Quaternion rotation) { return rotation * Normal::right; }
}

namespace Vector3Extensions {
/// Whether each pair of components is within a millionth of the larger.
bool Approximately(Base::Vector3 a, Base::Vector3 b);
/// Where `value` falls on the line through `a` (0) and `b` (1), without limits.
float InverseLerp(Base::Vector3 a, Base::Vector3 b, Base::Vector3 value);
}

}
