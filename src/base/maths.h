#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace Base {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float degreesToRadians = pi / 180;
constexpr float radiansToDegrees = 180 / pi;
constexpr float epsilon = std::numeric_limits<float>::denorm_min();
constexpr float infinity = std::numeric_limits<float>::infinity();

/// The one way from a real to an integer: truncates, stops at the integer's limits, and gives 0 for not-a-number.
template <class Integer = int>
constexpr Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

/// Halves go to the even neighbour.
inline float Round(float value) { return std::nearbyint(value); }
inline double Round(double value) { return std::nearbyint(value); }
inline int RoundToInt(double value) { return Saturate(Round(value)); }
inline int FloorToInt(double value) { return Saturate(std::floor(value)); }
inline int CeilToInt(double value) { return Saturate(std::ceil(value)); }

/// Unlike `std::clamp`, defined when `low` is above `high`: the low limit is tested first.
template <class Number>
constexpr Number Clamp(Number value, std::type_identity_t<Number> low, std::type_identity_t<Number> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// For numbers, vectors and colours.
template <class Value>
constexpr Value LerpUnclamped(const Value& from, const std::type_identity_t<Value>& to, float fraction) {
    static_assert(!std::is_integral_v<Value>, "Interpolate reals, not integers");
    return from + (to - from) * fraction;
}
template <class Value>
constexpr Value Lerp(const Value& from, const std::type_identity_t<Value>& to, float fraction) {
    return LerpUnclamped(from, to, Clamp01(fraction));
}
/// 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// Wraps into 0..length, also for negative values.
inline float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0, length); }

}
