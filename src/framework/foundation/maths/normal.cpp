/*
 * Builds and compares directions on top of the Base and glm vector helpers. Each result that is a
 * direction passes through FromNonNormalisedVector, so it is brought back to unit length before
 * the private constructor stores it. The Vector3Extensions functions take plain vectors and don't
 * normalise them.
 */
#include "framework/foundation/maths/normal.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/interpolation.h"
#include "framework/foundation/device/locale.h"

namespace Zelvoran::Maths {

Normal Normal::FromNormalisedVector(Base::Vector3 vector) {
    const float magnitudeSquared = Base::SquaredLength(vector);
    if (magnitudeSquared < 0.999f || magnitudeSquared > 1.001f) {
        throw Base::ArgumentOutOfRangeError(
            Base::Concat("vector is non-normalised. magnitudeSquared=",
                         Base::FormatNumber(magnitudeSquared, {}, Locale::CultureInfo())));
    }
    // Normalises again, because a squared length such as 1.0005 passes the check without being
    // exactly 1.
    return FromNonNormalisedVector(vector);
}

Normal Normal::FromNonNormalisedVector(Base::Vector3 vector) { return Normal(Base::Normalised(vector)); }

Normal Normal::Cross(Normal lhs, Normal rhs) {
    // The cross product of two unit vectors is as long as the sine of their angle, 0.5 at 30
    // degrees, so it must be stretched.
    return FromNonNormalisedVector(glm::cross(lhs.components, rhs.components));
}

Normal Normal::SlerpUnclamped(Normal a, Normal b, float t) {
    return FromNonNormalisedVector(Base::SlerpUnclamped(a.components, b.components, t));
}

Normal Normal::ProjectOnPlane(Normal direction, Normal planeNormal) {
    return FromNonNormalisedVector(Base::ProjectOnPlane(direction.components, planeNormal.components));
}

// Rounding can take the product of equal directions past 1, where there is no arc cosine.
Angle Normal::AngleBetween(Normal from, Normal to) { return Angle::Acos(Base::Clamp(Dot(from, to), -1, 1)); }

std::string Normal::ToString() const { return Base::ToText(components); }

bool Normal::operator==(const Normal& other) const { return Base::Approximately(components, other.components); }

bool Vector3Extensions::Approximately(Base::Vector3 a, Base::Vector3 b) {
    return Base::Approximately(a.x, b.x) && Base::Approximately(a.y, b.y) && Base::Approximately(a.z, b.z);
}

float Vector3Extensions::InverseLerp(Base::Vector3 a, Base::Vector3 b, Base::Vector3 value) {
    // Projects onto the line: from (0,0,0) to (4,0,0), the value (1,2,0) gives 4 / 16 = 0.25. The
    // ends must differ, as their squared distance is the divisor.
    return glm::dot(value - a, b - a) / Base::SquaredLength(b - a);
}

}
