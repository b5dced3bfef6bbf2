#pragma once

#include <compare>
#include <functional>
#include <string>

#include "base/vector.h"

namespace Zelvoran::Maths {

class Normal;

/// An angle of any size, whose unit cannot be mistaken. It never wraps, and compares exactly.
class Angle {
public:
    static const Angle zero;
    static const Angle degrees0, degrees90, degrees180, degrees270, degrees360;
    static const Angle radians0, radiansPiOver2, radiansPi, radians3PiOver2, radians2Pi;

    constexpr Angle() = default;
    static constexpr Angle FromRadians(float radians) { return Angle(radians); }
    static constexpr Angle FromDegrees(float degrees) { return Angle(degrees * 0.017453292f); }
    static Angle Acos(float value) { return Angle(std::acos(value)); }
    static Angle Asin(float value) { return Angle(std::asin(value)); }
    static Angle Atan(float value) { return Angle(std::atan(value)); }
    static Angle Atan(float y, float x) { return Angle(std::atan2(y, x)); }

    static Angle CalculateAngleBetween(Normal normal1, Normal normal2);
    /// The second vector lies at z = 0.
    static Angle CalculateAngleBetween(Base::Vector3 vector1, Base::Vector2 vector2);
    /// Along the number line, not the shorter way round.
    static constexpr Angle Lerp(Angle from, Angle to, float t) { return Base::Lerp(from, to, t); }
    static constexpr Angle LerpUnclamped(Angle from, Angle to, float t) { return Base::LerpUnclamped(from, to, t); }

    constexpr float ToRadians() const { return radians; }
    constexpr float ToDegrees() const { return radians * 57.29578f; }
    Angle Abs() const { return Angle(std::abs(radians)); }
    constexpr Angle Clamp(Angle min, Angle max) const { return Angle(Base::Clamp(radians, min.radians, max.radians)); }
    /// How many of `unit` this is; `clamp` limits that to -1..1.
    constexpr float Normalise(Angle unit, bool clamp) const {
        return clamp ? Base::Clamp(*this / unit, -1, 1) : *this / unit;
    }
    float Cos() const { return std::cos(radians); }
    float Sin() const { return std::sin(radians); }
    float Tan() const { return std::tan(radians); }
    /// In degrees, in the player's culture.
    std::string ToString() const;

    constexpr auto operator<=>(const Angle&) const = default;
    constexpr Angle operator+(Angle other) const { return Angle(radians + other.radians); }
    constexpr Angle operator-(Angle other) const { return Angle(radians - other.radians); }
    constexpr Angle operator-() const { return Angle(-radians); }
    constexpr Angle operator*(float factor) const { return Angle(radians * factor); }
    constexpr Angle operator/(float divisor) const { return Angle(radians / divisor); }
    constexpr float operator/(Angle other) const { return radians / other.radians; }

private:
    constexpr explicit Angle(float radians) : radians(radians) {}

    float radians = 0;
};

inline constexpr Angle Angle::zero;
inline constexpr Angle Angle::radians0;
inline constexpr Angle Angle::radiansPiOver2(1.5707964f);
inline constexpr Angle Angle::radiansPi(3.1415927f);
inline constexpr Angle Angle::radians3PiOver2(4.712389f);
inline constexpr Angle Angle::radians2Pi(6.2831855f);
inline constexpr Angle Angle::degrees0 = radians0;
inline constexpr Angle Angle::degrees90 = radiansPiOver2;
inline constexpr Angle Angle::degrees180 = radiansPi;
inline constexpr Angle Angle::degrees270 = radians3PiOver2;
inline constexpr Angle Angle::degrees360 = radians2Pi;

/// A rotation as an angle about each axis.
class EulerAngles {
public:
    static const EulerAngles zero;

    Angle x;
    Angle y;
    Angle z;

    constexpr EulerAngles() = default;
    static constexpr EulerAngles FromAngles(Angle x, Angle y, Angle z) { return EulerAngles(x, y, z); }
    static constexpr EulerAngles FromRadians(float x, float y, float z) { return EulerAngles(x, y, z, false); }
    static constexpr EulerAngles FromDegrees(float x, float y, float z) { return EulerAngles(x, y, z, true); }
    static constexpr EulerAngles FromRadians(Base::Vector3 radians) {
        return EulerAngles(radians.x, radians.y, radians.z, false);
    }
    static constexpr EulerAngles FromDegrees(Base::Vector3 degrees) {
        return EulerAngles(degrees.x, degrees.y, degrees.z, true);
    }

    Base::Vector3 ToRadians() const { return {x.ToRadians(), y.ToRadians(), z.ToRadians()}; }
    Base::Vector3 ToDegrees() const { return {x.ToDegrees(), y.ToDegrees(), z.ToDegrees()}; }
    Base::Quaternion ToQuaternion() const { return Base::FromEuler(ToDegrees()); }
    std::string ToString() const;

    constexpr bool operator==(const EulerAngles&) const = default;
    constexpr EulerAngles operator+(EulerAngles other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr EulerAngles operator-(EulerAngles other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr EulerAngles operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr EulerAngles operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }

private:
    constexpr EulerAngles(Angle x, Angle y, Angle z) : x(x), y(y), z(z) {}
    constexpr EulerAngles(float x, float y, float z, bool degrees)
        : EulerAngles(degrees ? Angle::FromDegrees(x) : Angle::FromRadians(x),
                      degrees ? Angle::FromDegrees(y) : Angle::FromRadians(y),
                      degrees ? Angle::FromDegrees(z) : Angle::FromRadians(z)) {}
};

inline constexpr EulerAngles EulerAngles::zero;

}

template <>
struct std::hash<Zelvoran::Maths::Angle> {
    size_t operator()(Zelvoran::Maths::Angle angle) const { return std::hash<float>()(angle.ToRadians()); }
};
