#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace Engine {

struct RaycastHit {
    Vector3 point;
    float distance = 0;
    Ref<Collider> collider;
    Ref<Transform> transform;
};

/// The colliders that rays can hit.
class Physics {
public:
    /// The nearest hit among the objects on those layers.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maximumDistance = infinity,
                                             LayerMask layers = LayerMask::Everything());

private:
    friend class Collider;

    std::vector<Ref<Collider>> colliders;
};

}
