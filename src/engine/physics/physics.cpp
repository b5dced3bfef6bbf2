/*
 * Finds the nearest hit by testing the listed colliders one by one, so the cost of a raycast grows
 * with their number.
 */
#include "engine/physics/physics.h"

#include "engine/scene/runtime.h"
#include "engine/scene/transform.h"

namespace Engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maximumDistance, LayerMask layers) {
    std::optional<RaycastHit> nearest;
    for (const Ref<Collider>& collider : Slot<Physics>().colliders) {
        if (!collider || !layers.Contains(collider->GetGameObject().Layer())) continue;
        const std::optional<float> distance = collider->Intersect(ray);
        // On a tie the collider enabled earlier stays, since an equal distance is skipped.
        if (!distance || *distance > maximumDistance || (nearest && *distance >= nearest->distance)) continue;
        nearest = RaycastHit{ray.PointAt(*distance), *distance, collider, collider->GetTransform()};
    }
    return nearest;
}

}
