#pragma once

#include "framework/core/hierarchy/locator.h"
#include "framework/prelude.h"

namespace Zelvoran::Hierarchy {

/// A place in the world that stands for a scene object: it makes and adopts its children and hands out its components.
class IComponentLocator : public IMutableLocator {
public:
    virtual Ref<GameObject> InstantiateChild(const GameObject& prefab) = 0;
    virtual Ref<GameObject> InstantiateChild(const GameObject& prefab, Base::Vector3 position,
                                             Base::Quaternion rotation) = 0;
    /// The located object's component of this class.
    template <class T>
    Ref<T> AcquireComponent() {
        return AcquireComponent(typeid(T)).template As<T>();
    }
    virtual Ref<Engine::Component> AcquireComponent(const std::type_info& type) = 0;
    virtual void LinkChild(Engine::Transform& childTransform) = 0;
};

}
