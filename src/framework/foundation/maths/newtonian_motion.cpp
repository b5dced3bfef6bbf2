#include "framework/foundation/maths/newtonian_motion.h"

#include "engine/render/render_world.h"

namespace Zelvoran::Maths::NewtonianMotion {

using Base::Vector3;

float CalculateTime(float initialVelocity, float distance, float acceleration) {
    if (acceleration != 0) throw Base::NotImplementedError();
    return distance / initialVelocity;
}

float CalculateInitialVelocity(float distance, float acceleration, float time) {
    return distance / time - acceleration * 0.5f * time;
}

Vector3 CalculateInitialVelocity(Vector3 distance, Vector3 acceleration, float time) {
    return distance / time - acceleration * 0.5f * time;
}

Vector3 CalculateFinalPosition(Vector3 initialPosition, Vector3 initialVelocity, Vector3 acceleration, float time) {
    constexpr float step = 0.1f;
    if (time > 0 && time - step == time) throw Base::ArgumentOutOfRangeError("The time is too long to step through");
    Vector3 velocity = initialVelocity;
    Vector3 position = initialPosition + velocity * step;
    for (float remaining = time; remaining > step; remaining -= step) {
        velocity += acceleration * step;
        position += velocity * step;
    }
    return position;
}

void DebugRender(Vector3 initialPosition, Vector3 initialVelocity, Vector3 acceleration, float time) {
    Engine::DrawDebugLine(initialPosition,
                          CalculateFinalPosition(initialPosition, initialVelocity, acceleration, time));
}

}
