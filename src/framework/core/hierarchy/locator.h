/*
 * Separates reading a place from changing it: code that takes the base interface can only query
 * it, while the derived one adds the setters. The one concrete class here stores position,
 * rotation and scale as plain values, and works the forward direction out from the rotation.
 */
#pragma once

#include "base/tracked.h"
#include "framework/foundation/maths/normal.h"

namespace Zelvoran::Hierarchy {

/// Something with a place in the world.
class ILocator {
public:
    virtual ~ILocator() = default;

    virtual Base::Vector3 Position() const = 0;
    virtual Base::Quaternion Rotation() const = 0;
    virtual Base::Vector3 Scale() const = 0;
    virtual Maths::Normal Forward() const = 0;
};

class IMutableLocator : public ILocator {
public:
    virtual void SetPosition(Base::Vector3 value) = 0;
    virtual void SetRotation(Base::Quaternion value) = 0;
    virtual void SetScale(Base::Vector3 value) = 0;
};

/// A place with no scene object behind it.
class DummyLocator : public Base::Tracked, public IMutableLocator {
public:
    // A place given only by its position is unscaled, since the scale defaults to one on each axis
    // rather than to zero.
    explicit DummyLocator(Base::Vector3 position, Base::Quaternion rotation = {}, Base::Vector3 scale = {1, 1, 1})
        : position(position), rotation(rotation), scale(scale) {}

    Base::Vector3 Position() const override { return position; }
    Base::Quaternion Rotation() const override { return rotation; }
    Base::Vector3 Scale() const override { return scale; }
    // Computed at each call, so it follows SetRotation with no stored direction to refresh.
    Maths::Normal Forward() const override { return rotation * Maths::Normal::forward; }

    void SetPosition(Base::Vector3 value) override { position = value; }
    void SetRotation(Base::Quaternion value) override { rotation = value; }
    void SetScale(Base::Vector3 value) override { scale = value; }

private:
    Base::Vector3 position;
    Base::Quaternion rotation;
    Base::Vector3 scale;
};

}
