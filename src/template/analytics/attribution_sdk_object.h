#pragma once

#include "engine/scene/component.h"
#include "template/prelude.h"

namespace Template {

/// Carries the attribution service's settings on the scene object that stands for the service, and starts it.
class AttributionSdkObject : public Engine::Component {
public:
    static void Describe(Reflect<AttributionSdkObject>& type);

    void OnWake() override;

    /// Starts the service with these settings.
    void Initialise();

    std::string apiKey;
    std::string apiSecret;
    int sessionTimeout = 60;
    /// Whether the service starts as soon as the object wakes; the analytics controller starts it itself.
    bool initialiseOnCreate = true;
};

}
