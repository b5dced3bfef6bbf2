#pragma once

#include "base/vector.h"
#include "engine/scene/component.h"

namespace Engine {

/// An object's pose relative to its parent. World values are computed when asked for and kept until something moves.
class Transform : public Component {
public:
    static void Describe(Reflect<Transform>& type);

    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 value);
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion value);
    Vector3 LocalEulerAngles() const { return ToEuler(localRotation); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value);

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    void SetPosition(Vector3 value);
    Quaternion Rotation() const;
    void SetRotation(Quaternion value);
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    /// The product of the scales up to the root; exact unless a rotated ancestor is scaled unevenly.
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Direction::forward; }
    Vector3 Right() const { return Rotation() * Direction::right; }
    Vector3 Up() const { return Rotation() * Direction::up; }
    void LookAt(Vector3 point, Vector3 up = Direction::up) { SetRotation(LookRotation(point - Position(), up)); }

    const Matrix4& LocalToWorld() const {
        if (isStale) Recompute();
        return localToWorld;
    }
    /// An axis of scale 0 maps to 0.
    const Matrix4& WorldToLocal() const;
    Vector3 TransformPoint(Vector3 local) const { return Vector3(LocalToWorld() * Vector4(local, 1)); }
    Vector3 InverseTransformPoint(Vector3 world) const { return Vector3(WorldToLocal() * Vector4(world, 1)); }
    Vector3 TransformVector(Vector3 local) const { return Vector3(LocalToWorld() * Vector4(local, 0)); }
    Vector3 InverseTransformVector(Vector3 world) const { return Vector3(WorldToLocal() * Vector4(world, 0)); }
    /// Differs from its last value when the world pose may have changed since.
    uint32_t PoseVersion() const { return LocalToWorld(), poseVersion; }

    /// The object's hierarchy, seen through its transforms.
    Ref<Transform> Parent() const;
    void SetParent(const Ref<Transform>& parent, bool keepWorldPose = true);
    int ChildCount() const { return static_cast<int>(GetGameObject().Children().size()); }
    Transform& Child(int index) const { return GetGameObject().Children().at(index)->GetTransform(); }

    void OnAfterLoad() override { Invalidate(); }
    void OnAnimated() override { Invalidate(); }

protected:
    friend class GameObject;

    /// For a subclass that derives the position from other values: the position was set from outside.
    virtual void OnLocalPositionSet() {}
    /// The object has a new parent, or this transform has replaced another. Also runs on inactive objects and
    /// templates.
    virtual void OnAttached(bool /*keptWorldPose*/) {}
    /// Sets the position without `OnLocalPositionSet`.
    void MoveTo(Vector3 local);
    void Invalidate();

private:
    void Recompute() const;

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1, 1, 1};
    mutable Matrix4 localToWorld;
    mutable uint32_t poseVersion = 0;
    mutable Matrix4 worldToLocal;
    /// The pose version that `worldToLocal` was worked out for.
    mutable uint32_t inverseVersion = 0;
    /// A stale transform's descendants are stale too, which lets invalidation stop early.
    mutable bool isStale = true;
};

}
