/*
 * Draws numbers from one atomic counter that NextBits steps and scrambles; the other methods shape
 * its result, so the same seed and order of calls give the same numbers.
 */
#include "base/random.h"

namespace Base {

// SplitMix64: its whole state is one counter, which is what makes it safe without a lock.
uint64_t Random::NextBits() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::Range(int bottom, int top) {
    if (top <= bottom) return bottom;
    // Widened to 64 bits because `top - bottom` can exceed an `int`.
    return static_cast<int>(bottom + static_cast<int64_t>(NextBits() % (static_cast<int64_t>(top) - bottom)));
}

// The 24 bits kept fit a `float` exactly; the largest, 0xffffff, gives 1.
float Random::Value() { return static_cast<float>(NextBits() >> 40) / 0xffffff; }

double Random::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

// Redraws points of the square until one lies in the circle, so the number of draws varies.
Vector2 Random::InsideUnitCircle() {
    while (true) {
        const Vector2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vector3 Random::InsideUnitSphere() {
    while (true) {
        const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}
