#pragma once

#include "base/vector.h"

// Angles are in degrees.
namespace Base {

/// Within a millionth of the larger magnitude.
bool Approximately(float a, float b);
/// Within 0.00001 of each other.
bool Approximately(Vector2 a, Vector2 b);
bool Approximately(Vector3 a, Vector3 b);

/// 1 for zero too.
constexpr float Sign(float value) { return value >= 0 ? 1.f : -1.f; }
/// Runs from 0 to `length` and back again.
float PingPong(float value, float length);
/// Starts and ends at rest; `fraction` is limited to 0..1.
float SmoothStep(float from, float to, float fraction);
/// The shorter way round, above -180 and up to 180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float fraction);

/// Never overshoots.
float MoveTowards(float current, float target, float maxStep);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);
Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees);

/// One step of a critically damped spring that arrives in about `smoothTime`. Keep `velocity` between the steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = infinity);
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = infinity);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = infinity);

/// The cubic from one value to another with the given rates of change per whole fraction; for numbers and vectors.
template <class Value>
constexpr Value Hermite(const Value& from, const Value& fromRate, const Value& to, const Value& toRate,
                        float fraction) {
    const float square = fraction * fraction;
    const float cube = square * fraction;
    return from * (2 * cube - 3 * square + 1) + fromRate * (cube - 2 * square + fraction) +
           to * (3 * square - 2 * cube) + toRate * (cube - square);
}

/// Turns the direction evenly and blends the length.
Vector3 SlerpUnclamped(Vector3 from, Vector3 to, float fraction);
inline Vector3 Slerp(Vector3 from, Vector3 to, float fraction) { return SlerpUnclamped(from, to, Clamp01(fraction)); }
/// The shorter way round.
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float fraction);
inline Quaternion Slerp(Quaternion from, Quaternion to, float fraction) {
    return SlerpUnclamped(from, to, Clamp01(fraction));
}

/// Zero for a vector of length 0.00001 or less, where `glm::normalize` would give not-a-number.
Vector2 Normalised(Vector2 vector);
Vector3 Normalised(Vector3 vector);
inline float SquaredLength(Vector2 vector) { return glm::dot(vector, vector); }
inline float SquaredLength(Vector3 vector) { return glm::dot(vector, vector); }
Vector2 ClampLength(Vector2 vector, float maxLength);
Vector3 ClampLength(Vector3 vector, float maxLength);
/// The vector itself for a zero normal.
Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal);

/// 0 to 180; 0 when a vector is zero.
float AngleBetween(Vector3 from, Vector3 to);
float AngleBetween(Quaternion from, Quaternion to);
/// Positive for the turn that `AngleAxis` makes about `axis`.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
/// Positive from x towards y.
float SignedAngle(Vector2 from, Vector2 to);
/// The axis may have any length; a zero one gives the identity.
Quaternion AngleAxis(float degrees, Vector3 axis);
/// The smallest turn that takes one direction onto the other.
Quaternion FromToRotation(Vector3 from, Vector3 to);

}
