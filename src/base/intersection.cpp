/*
 * Tests two boxes for overlap and finds where a ray enters a box, treating the three axes
 * separately.
 */
#include "base/intersection.h"

#include <algorithm>

namespace Base {

bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max())));
}

std::optional<float> Raycast(const Bounds& box, const Ray& ray) {
    // Starting at 0 rejects a box behind the ray: with planes at -3 and -1, `exit` becomes -1,
    // below `entry`.
    float entry = 0;
    float exit = infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = box.Min()[axis] - ray.origin[axis];
        const float high = box.Max()[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        if (speed == 0) {
            if (low > 0 || high < 0) return std::nullopt;
            continue;
        }
        entry = std::max(entry, std::min(low / speed, high / speed));
        exit = std::min(exit, std::max(low / speed, high / speed));
    }
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

}
