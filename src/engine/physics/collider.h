#pragma once

#include "base/geometry.h"
#include "engine/scene/component.h"

namespace Engine {

/// A shape that rays can hit while it is active and enabled. Nothing is simulated.
class Collider : public Component {
public:
    static void Describe(Reflect<Collider>& type);

    void OnEnable() override;
    void OnDisable() override;

    /// In the object's local space.
    Vector3 Centre() const { return centre; }
    void SetCentre(Vector3 value) { centre = value; }
    Vector3 WorldCentre() const;

    virtual Bounds WorldBounds() const = 0;
    virtual bool Contains(Vector3 worldPoint) const = 0;
    /// How far along the ray it enters the shape. A ray that starts inside does not hit.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;

private:
    Vector3 centre;
};

/// A box that moves, turns and scales with its object.
class BoxCollider : public Collider {
public:
    static void Describe(Reflect<BoxCollider>& type);

    Vector3 Size() const { return size; }
    void SetSize(Vector3 value) { size = value; }

    Bounds WorldBounds() const override;
    bool Contains(Vector3 worldPoint) const override;
    std::optional<float> Intersect(const Ray& ray) const override;

private:
    Vector3 WorldExtents() const;

    Vector3 size{1, 1, 1};
};

/// A sphere that grows with the largest scale of its object.
class SphereCollider : public Collider {
public:
    static void Describe(Reflect<SphereCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }

    Bounds WorldBounds() const override;
    bool Contains(Vector3 worldPoint) const override;
    std::optional<float> Intersect(const Ray& ray) const override;

private:
    float WorldRadius() const;

    float radius = 0.5f;
};

}
