#pragma once

#include <array>

#include "base/geometry.h"

namespace Engine {

using namespace Base;

/// The space that a projection sees.
class Frustum {
public:
    explicit Frustum(const Matrix4& worldToClip);

    /// May be true for a box just beyond a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vector4, 6> planes;
};

}
