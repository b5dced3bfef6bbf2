/*
 * Passes the component's described settings to the attribution service, either on waking when
 * initialiseOnCreate is set or when other code calls Initialise.
 */
#include "template/analytics/attribution_sdk_object.h"

#include "base/reflection.h"
#include "platform/analytics.h"

REGISTER_TYPE(Template::AttributionSdkObject);

namespace Template {

void AttributionSdkObject::Describe(Reflect<AttributionSdkObject>& type) {
    type.Field("apiKey", &AttributionSdkObject::apiKey);
    type.Field("apiSecret", &AttributionSdkObject::apiSecret);
    type.Field("sessionTimeout", &AttributionSdkObject::sessionTimeout);
    type.Field("initialiseOnCreate", &AttributionSdkObject::initialiseOnCreate);
}

void AttributionSdkObject::OnWake() {
    // With the flag off, waking does nothing, which leaves time to change the settings before
    // Initialise reads them.
    if (initialiseOnCreate) Initialise();
}

void AttributionSdkObject::Initialise() {
    Engine::Service<::Platform::Attribution>().Initialise({apiKey, apiSecret, sessionTimeout});
}

}
