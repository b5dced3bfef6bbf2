/*
 * Answers ray, point and bounds queries for boxes and spheres. A collider joins the Physics slot's
 * list when enabled and leaves it when disabled. World centres and sizes are worked out from the
 * transform at each call, so moving an object needs no update here.
 */
#include "engine/physics/collider.h"

#include "base/reflection.h"
#include "engine/physics/physics.h"
#include "engine/scene/runtime.h"
#include "engine/scene/transform.h"

REGISTER_TYPE(Engine::BoxCollider);
REGISTER_TYPE(Engine::SphereCollider);

namespace Engine {

void Collider::Describe(Reflect<Collider>& type) { type.Field("centre", &Collider::centre); }

void Collider::OnEnable() { Slot<Physics>().colliders.push_back(this); }

void Collider::OnDisable() { std::erase(Slot<Physics>().colliders, this); }

Vector3 Collider::WorldCentre() const { return GetTransform().TransformPoint(centre); }

void BoxCollider::Describe(Reflect<BoxCollider>& type) { type.Field("size", &BoxCollider::size); }

// Half sizes, kept positive under mirroring: size 2 at scale -3 gives 3.
Vector3 BoxCollider::WorldExtents() const { return glm::abs(size * GetTransform().LossyScale()) / 2.0f; }

Bounds BoxCollider::WorldBounds() const { return Bounds{Centre(), size}.Transformed(GetTransform().LocalToWorld()); }

bool BoxCollider::Contains(Vector3 worldPoint) const {
    const Vector3 offset = glm::inverse(GetTransform().Rotation()) * (worldPoint - WorldCentre());
    return glm::all(glm::lessThanEqual(glm::abs(offset), WorldExtents()));
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    // Turned but not scaled into the box's space, which keeps distances and copes with a flat box.
    const Quaternion toBox = glm::inverse(GetTransform().Rotation());
    const Vector3 origin = toBox * (ray.origin - WorldCentre());
    const Vector3 direction = toBox * ray.direction;
    const Vector3 extents = WorldExtents();

    // The stretch of the ray that lies between the box's faces on all axes so far. From z = -5
    // along +z, a box of half size 1 at the origin gives 4 to 6, so the hit is at 4.
    float enter = -infinity;
    float leave = infinity;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them, and dividing by zero could give NaN.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > extents[axis]) return {};
            continue;
        }
        const float low = (-extents[axis] - origin[axis]) / direction[axis];
        const float high = (extents[axis] - origin[axis]) / direction[axis];
        // A negative direction meets the high face first, hence the sorting.
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    // A negative entry means that the ray starts inside or the box lies behind.
    if (enter < 0 || enter > leave) return {};
    return enter;
}

void SphereCollider::Describe(Reflect<SphereCollider>& type) { type.Field("radius", &SphereCollider::radius); }

float SphereCollider::WorldRadius() const {
    const Vector3 scale = glm::abs(GetTransform().LossyScale());
    return radius * std::max(scale.x, std::max(scale.y, scale.z));
}

Bounds SphereCollider::WorldBounds() const { return {WorldCentre(), Vector3(2 * WorldRadius())}; }

bool SphereCollider::Contains(Vector3 worldPoint) const {
    return glm::distance(worldPoint, WorldCentre()) <= WorldRadius();
}

// The direction must have length 1, or `nearest` is no distance.
std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
    const Vector3 middle = WorldCentre();
    const float nearest = glm::dot(middle - ray.origin, ray.direction);
    const float miss = glm::distance(ray.PointAt(nearest), middle);
    const float reach = WorldRadius();
    if (miss > reach) return {};
    // Half the chord by Pythagoras: radius 5 missed by 3 gives 4, so with the middle 10 ahead the
    // ray enters at 6. The check above keeps the root's argument from being negative.
    const float enter = nearest - std::sqrt(reach * reach - miss * miss);
    if (enter < 0) return {};
    return enter;
}

}
