/*
 * Moves numbers, vectors and rotations towards a target and measures angles. The templates at the
 * top hold arithmetic that the overloads for numbers and vectors share. Turning one direction to
 * another joins `AngleBetween`, for the amount, with `AxisBetween`, for the axis, and `AngleAxis`
 * makes the quaternion. No state is kept here: the caller holds the velocity of a damped movement
 * and passes it in again at each step.
 */
#include "base/interpolation.h"

#include <algorithm>

namespace Base {
namespace {

constexpr float negligibleLength = 0.00001f;

template <class Value>
Value Unit(Value value) {
    const float length = glm::length(value);
    return length > negligibleLength ? value / length : Value(0);
}

template <class Value>
Value Limited(Value value, float maxLength) {
    const float length = glm::length(value);
    // The second test matters for a negative limit, where a zero vector would otherwise be divided
    // by its length.
    return length > maxLength && length > 0 ? value / length * maxLength : value;
}

template <class Value>
Value Step(Value current, Value target, float maxStep) {
    // Returns the target itself once it is in reach, so repeated steps end exactly there: with a
    // step of 3, 0 goes to 3, 6, 9 and then 10.
    return glm::distance(current, target) <= maxStep ? target : current + Limited(target - current, maxStep);
}

template <class Value>
Value Damp(Value current, Value target, Value& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(smoothTime, 0.0001f);
    const float frequency = 2 / smoothTime;
    const float decay = std::exp(-frequency * deltaTime);
    // The speed limit works by shortening the distance: the spring then pulls towards `current -
    // offset`, a point nearer than the real target.
    const Value offset = Limited(current - target, maxSpeed * smoothTime);
    const Value drift = (velocity + offset * frequency) * deltaTime;
    // From 0 to 10 at rest, with a smooth time of 1 and a step of 0.5, the decay is about 0.368,
    // offset and drift are both -10, and the result is about 2.64.
    const Value next = current - offset + (offset + drift) * decay;
    // Positive when the new value lies past the target as seen from the old one; the movement then
    // stops on the target with no velocity left.
    const bool overshoots = glm::dot(target - current, next - target) > 0;
    velocity = overshoots ? Value(0) : (velocity - drift * frequency) * decay;
    return overshoots ? target : next;
}

/// Opposite directions have no axis of their own, so they turn about one that is as upright as can be.
Vector3 AxisBetween(Vector3 from, Vector3 to) {
    const Vector3 direction = Unit(from);
    const Vector3 axis = Unit(glm::cross(direction, Unit(to)));
    if (axis != Vector3(0)) return axis;
    // Up would nearly vanish when flattened against an almost vertical direction, so right
    // replaces it there.
    return Unit(ProjectOnPlane(std::abs(direction.y) < 0.99f ? Direction::up : Direction::right, direction));
}

}

bool Approximately(float a, float b) {
    // The relative margin shrinks to nothing near zero, so a fixed smallest margin takes over.
    return std::abs(b - a) < std::max(0.000001f * std::max(std::abs(a), std::abs(b)), 8 * epsilon);
}

bool Approximately(Vector2 a, Vector2 b) { return Approximately(Vector3(a, 0), Vector3(b, 0)); }

bool Approximately(Vector3 a, Vector3 b) { return SquaredLength(a - b) < negligibleLength * negligibleLength; }

float PingPong(float value, float length) {
    // A length of 3 takes 5 to 3 - |5 - 3| = 1, on the way back.
    return length == 0 ? 0 : length - std::abs(Repeat(value, 2 * length) - length);
}

float SmoothStep(float from, float to, float fraction) { return Hermite(from, 0.f, to, 0.f, Clamp01(fraction)); }

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; the other way 340 becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float fraction) { return from + DeltaAngle(from, to) * Clamp01(fraction); }

float MoveTowards(float current, float target, float maxStep) { return Step(current, target, maxStep); }

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep) { return Step(current, target, maxStep); }

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) { return Step(current, target, maxStep); }

Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees) {
    const float angle = AngleBetween(current, target);
    // The test for 0 protects the division even when `maxDegrees` is negative. For 90 degrees with
    // a limit of 30 the fraction is a third.
    return angle == 0 || angle <= maxDegrees ? target : SlerpUnclamped(current, target, maxDegrees / angle);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    return Damp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
    return Damp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
    return Damp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

Vector3 SlerpUnclamped(Vector3 from, Vector3 to, float fraction) {
    // A vector without a direction cannot be turned, so it is blended in a straight line.
    if (Unit(from) == Vector3(0) || Unit(to) == Vector3(0)) return LerpUnclamped(from, to, fraction);
    const Quaternion turn = AngleAxis(AngleBetween(from, to) * fraction, AxisBetween(from, to));
    return turn * Unit(from) * LerpUnclamped(glm::length(from), glm::length(to), fraction);
}

Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float fraction) {
    return glm::normalize(glm::slerp(from, to, fraction));
}

Vector2 Normalised(Vector2 vector) { return Unit(vector); }

Vector3 Normalised(Vector3 vector) { return Unit(vector); }

Vector2 ClampLength(Vector2 vector, float maxLength) { return Limited(vector, maxLength); }

Vector3 ClampLength(Vector3 vector, float maxLength) { return Limited(vector, maxLength); }

Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    const float squared = SquaredLength(planeNormal);
    // Dividing by the squared length lets the normal have any length.
    return squared < epsilon ? vector : vector - planeNormal * glm::dot(vector, planeNormal) / squared;
}

// The arc tangent stays accurate for the small angles at which the arc cosine does not.
float AngleBetween(Vector3 from, Vector3 to) {
    const float sine = glm::length(glm::cross(from, to));
    const float cosine = glm::dot(from, to);
    return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * radiansToDegrees;
}

float AngleBetween(Quaternion from, Quaternion to) {
    const Quaternion turn = glm::conjugate(from) * to;
    // A quaternion holds half the angle, hence the doubling. It and its negative are the same
    // rotation, so the absolute value picks the turn of at most 180 degrees.
    return 2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * radiansToDegrees;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // `Sign` gives 1 for zero, so opposite vectors give 180 and not 0.
    return AngleBetween(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

float SignedAngle(Vector2 from, Vector2 to) {
    return SignedAngle(Vector3(from, 0), Vector3(to, 0), Direction::forward);
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Unit(axis);
    return unit == Vector3(0) ? Quaternion() : glm::angleAxis(degrees * degreesToRadians, unit);
}

Quaternion FromToRotation(Vector3 from, Vector3 to) { return AngleAxis(AngleBetween(from, to), AxisBetween(from, to)); }

}
