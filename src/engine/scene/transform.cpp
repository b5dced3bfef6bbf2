/*
 * Holds a pose relative to the parent and derives the world matrices from it on demand. A setter
 * that changes something marks this transform and those below it as stale; Recompute later
 * rebuilds the forward matrix from the parent's. The inverse is cached apart and compared by
 * version. World setters convert into the parent's space and then go through the local ones.
 */
#include "engine/scene/transform.h"

#include "base/reflection.h"

namespace Engine {

REGISTER_TYPE(Engine::Transform);

void Transform::Describe(Reflect<Transform>& type) {
    type.Field("position", &Transform::localPosition);
    type.Field("rotation", &Transform::localRotation);
    type.Field("scale", &Transform::localScale);
}

void Transform::SetLocalPosition(Vector3 value) {
    // An unchanged value neither invalidates nor reaches OnLocalPositionSet.
    if (value == localPosition) return;
    MoveTo(value);
    OnLocalPositionSet();
}

// Moves without calling OnLocalPositionSet, which is left to SetLocalPosition.
void Transform::MoveTo(Vector3 local) {
    if (std::exchange(localPosition, local) != local) Invalidate();
}

void Transform::SetLocalRotation(Quaternion value) {
    if (std::exchange(localRotation, value) != value) Invalidate();
}

void Transform::SetLocalScale(Vector3 value) {
    if (std::exchange(localScale, value) != value) Invalidate();
}

void Transform::SetPosition(Vector3 value) {
    const GameObject* parent = GetGameObject().Parent().Get();
    SetLocalPosition(parent ? parent->GetTransform().InverseTransformPoint(value) : value);
}

Quaternion Transform::Rotation() const {
    const GameObject* parent = GetGameObject().Parent().Get();
    return parent ? parent->GetTransform().Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion value) {
    const GameObject* parent = GetGameObject().Parent().Get();
    // World is parent times local, so local is the parent's inverse times world. The conjugate is
    // that inverse for unit quaternions only; normalising keeps rounding from building up.
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->GetTransform().Rotation()) * value : value));
}

Vector3 Transform::LossyScale() const {
    const GameObject* parent = GetGameObject().Parent().Get();
    // Multiplies axis by axis and ignores rotation: under a parent scaled (2, 1, 1), an unscaled
    // child turned by 90 degrees about z still reports (2, 1, 1).
    return parent ? parent->GetTransform().LossyScale() * localScale : localScale;
}

const Matrix4& Transform::WorldToLocal() const {
    // Every change to this pose or to one above it recomputes the forward matrix, which moves the version on.
    if (PoseVersion() == inverseVersion) return worldToLocal;
    glm::mat3 undo = glm::mat3_cast(glm::conjugate(localRotation));
    // An axis scaled to 0 gets 0 instead of infinity: (2, 0, 4) becomes (0.5, 0, 0.25).
    const Vector3 unscale = glm::mix(1.0f / localScale, Vector3(0), glm::equal(localScale, Vector3(0)));
    // Multiplying each column by the vector scales the rows, which undoes the scale after the
    // rotation.
    for (int axis = 0; axis < 3; ++axis) undo[axis] *= unscale;
    Matrix4 parentToLocal(undo);
    // At position 3 with scale 2 and no rotation the offset is -1.5, so 5 in the parent's space
    // maps to 2.5 - 1.5 = 1.
    parentToLocal[3] = Vector4(undo * -localPosition, 1);

    const GameObject* parent = GetGameObject().Parent().Get();
    worldToLocal = parent ? parentToLocal * parent->GetTransform().WorldToLocal() : parentToLocal;
    inverseVersion = poseVersion;
    return worldToLocal;
}

Ref<Transform> Transform::Parent() const {
    const GameObject* parent = GetGameObject().Parent().Get();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(const Ref<Transform>& parent, bool keepWorldPose) {
    GetGameObject().SetParent(parent ? &parent->GetGameObject() : nullptr, keepWorldPose);
}

void Transform::Invalidate() {
    // Stopping here relies on everything below a stale transform being stale too. Recompute keeps
    // that true by bringing the parent up to date first.
    if (std::exchange(isStale, true)) return;
    for (const Shared<GameObject>& child : GetGameObject().Children()) child->GetTransform().Invalidate();
}

void Transform::Recompute() const {
    Matrix4 local = glm::mat4_cast(localRotation);
    // Scales the rotation's columns, so a point is scaled first, then rotated, then moved.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
    local[3] = Vector4(localPosition, 1);

    const GameObject* parent = GetGameObject().Parent().Get();
    localToWorld = parent ? parent->GetTransform().LocalToWorld() * local : local;
    // Tells WorldToLocal that its cached inverse is out of date.
    ++poseVersion;
    isStale = false;
}

}
