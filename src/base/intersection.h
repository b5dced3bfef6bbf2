#pragma once

#include "base/geometry.h"

namespace Base {

/// Boxes that only touch overlap too.
bool Overlap(const Bounds& a, const Bounds& b);
/// How far along the ray it first meets the box: 0 when it starts inside.
std::optional<float> Raycast(const Bounds& box, const Ray& ray);

}
