#pragma once

#include <atomic>
#include <cstdint>

#include "base/vector.h"

namespace Base {

/// Random numbers that depend only on the seed, whatever the compiler or library. Any thread may draw.
class Random {
public:
    explicit Random(uint64_t seed = 1) : state(seed) {}

    void Seed(uint64_t seed) { state = seed; }
    uint64_t NextBits();
    /// Excludes `top`; an empty range gives `bottom`.
    int Range(int bottom, int top);
    /// Includes both ends.
    float Range(float bottom, float top) { return LerpUnclamped(bottom, top, Value()); }
    /// 0 to 1, both included.
    float Value();
    /// 0 to 1, without 1.
    double NextDouble();
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();

private:
    std::atomic<uint64_t> state;
};

}
