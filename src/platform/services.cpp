/*
 * Keeps one provider for each interface in a list, which lookups scan by exact interface type and
 * whose order is that of pumping and finishing.
 */
#include "platform/services.h"

#include "base/type_name.h"

namespace Platform {

void Services::Pump() const {
    // An index survives the list growing if a service provides another while pumped, and the
    // captured copy keeps the running provider alive.
    for (size_t i = 0; i < entries.size(); ++i) {
        CatchAndReport("Platform service", [provider = entries[i].provider] { provider->Pump(); });
    }
}

void Services::Finish() const {
    for (const Entry& entry : entries) {
        CatchAndReport("Platform service", [provider = entry.provider] { provider->Finish(); });
    }
}

void Services::Set(const std::type_info& interface, std::shared_ptr<Service> provider) {
    // A replacement goes to the end: after A, B and A again, B is pumped first.
    std::erase_if(entries, [&](const Entry& entry) { return entry.interface == interface; });
    entries.push_back({interface, std::move(provider)});
}

Service* Services::Lookup(const std::type_info& interface) const {
    for (const Entry& entry : entries) {
        if (entry.interface == interface) return entry.provider.get();
    }
    return nullptr;
}

Service& Services::Require(const std::type_info& interface) const {
    if (Service* service = Lookup(interface)) return *service;
    throw InvalidOperationError("This platform has no " + SourceNameOf(interface));
}

}
