#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Zelvoran {

/// One request for the device's advertising identifier. Its object outlives scene changes and ends with the answer.
class AdvertisingIdentifier : public Engine::Component {
public:
    using Completion = Action<const std::string& /*id*/, bool /*trackingEnabled*/, const std::string& /*error*/>;

    static void Describe(Reflect<AdvertisingIdentifier>& type);

    static bool Request(Completion onComplete);

    Event<const std::string&, bool, const std::string&> HasCompleted;

    void OnStart() override;

    /// The plug-in's messages.
    void OnAvailable(const std::string& id) { Complete(id, true, ""); }
    void OnLimited(const std::string& id) { Complete(id, false, ""); }
    void OnUnavailable(const std::string& error) { Complete("", false, error); }
    void Log(const std::string&) {}

private:
    void Complete(const std::string& id, bool trackingEnabled, const std::string& error);
};

}
