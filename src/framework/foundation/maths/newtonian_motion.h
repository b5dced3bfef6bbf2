#pragma once

#include "base/vector.h"

/// Motion under constant acceleration.
namespace Zelvoran::Maths::NewtonianMotion {

/// Only for an acceleration of 0; any other throws `NotImplementedError`.
float CalculateTime(float initialVelocity, float distance, float acceleration);

/// The velocity to start with, so as to cover `distance` in `time`.
float CalculateInitialVelocity(float distance, float acceleration, float time);
Base::Vector3 CalculateInitialVelocity(Base::Vector3 distance, Base::Vector3 acceleration, float time);

/// Simulates whole steps of 0.1, at least one, so it runs past a `time` that falls between two.
Base::Vector3 CalculateFinalPosition(Base::Vector3 initialPosition, Base::Vector3 initialVelocity,
                                     Base::Vector3 acceleration, float time);
/// Draws a debug line to the final position.
void DebugRender(Base::Vector3 initialPosition, Base::Vector3 initialVelocity, Base::Vector3 acceleration, float time);

}
