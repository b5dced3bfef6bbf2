#pragma once

#include "framework/prelude.h"

namespace Zelvoran::Onboarding {

/// Lets a guide find an element of a panel by name.
class IOnboardingObjectLocator {
public:
    virtual ~IOnboardingObjectLocator() = default;

    virtual std::string Id() const = 0;
    /// Empty when none is linked; throws `InvalidCastError` for one of another class.
    template <class T>
    Ref<T> GetLinkedComponent() const {
        return LinkedComponent().Cast<T>();
    }
    GameObject& GetLinkedGameObject() const { return LinkedComponent()->GetGameObject(); }
    Transform& GetLinkedTransform() const { return LinkedComponent()->GetTransform(); }

protected:
    virtual Ref<Engine::Component> LinkedComponent() const = 0;
};

}
