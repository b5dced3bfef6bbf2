#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "base/event.h"

namespace Platform {

using namespace Base;

/// The base of every interface to something outside the game.
class Service : public Tracked {
public:
    /// Called on the main thread at the start of each frame. Answers that must not arrive inside the call that asked
    /// for them are delivered from here.
    virtual void Pump() {}
    /// Called once on the main thread as the game quits, after it has saved and before it goes. A service whose work
    /// a phone would carry on with after the game has gone (a save on its way to the cloud) does it here, answers
    /// included.
    virtual void Finish() {}
};

/// The services of one machine, by interface. The host fills it and hands it to the runtime.
class Services {
public:
    /// Replaces an earlier provider of `Interface`.
    template <class Interface, class Provider>
    Provider& Provide(std::shared_ptr<Provider> provider) {
        Set(typeid(Interface), std::shared_ptr<Interface>(provider));
        return *provider;
    }

    /// Throws `InvalidOperationError` when the host provides none.
    template <class Interface>
    Interface& Get() const {
        return static_cast<Interface&>(Require(typeid(Interface)));
    }
    template <class Interface>
    Ref<Interface> Find() const {
        return static_cast<Interface*>(Lookup(typeid(Interface)));
    }

    /// Pumps every service in the order provided, and reports what they throw.
    void Pump() const;
    /// Likewise.
    void Finish() const;

private:
    struct Entry {
        std::type_index interface;
        std::shared_ptr<Service> provider;
    };

    void Set(const std::type_info& interface, std::shared_ptr<Service> provider);
    Service* Lookup(const std::type_info& interface) const;
    Service& Require(const std::type_info& interface) const;

    std::vector<Entry> entries;
};

}
