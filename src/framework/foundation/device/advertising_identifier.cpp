/*
 * Turns one question to the plug-in into one call of the caller's completion. Request puts the
 * callback on a component of a new object, and that component asks the plug-in when it starts. The
 * answer arrives as a method name with a text, and the handler it names ends in Complete.
 */
#include "framework/foundation/device/advertising_identifier.h"

#include "base/reflection.h"
#include "platform/plugins.h"

REGISTER_TYPE(Zelvoran::AdvertisingIdentifier);

namespace Zelvoran {

void AdvertisingIdentifier::Describe(Reflect<AdvertisingIdentifier>& type) {
    type.Method("OnAvailable", &AdvertisingIdentifier::OnAvailable);
    type.Method("OnLimited", &AdvertisingIdentifier::OnLimited);
    type.Method("OnUnavailable", &AdvertisingIdentifier::OnUnavailable);
    type.Method("Log", &AdvertisingIdentifier::Log);
}

bool AdvertisingIdentifier::Request(Completion onComplete) {
    const Ref<GameObject> object = GameObject::Create("AdvertisingIdentifier");
    object->KeepAcrossScenes();
    const auto request = object->AddComponent<AdvertisingIdentifier>();
    request->HasCompleted.Add(request.Get(), std::move(onComplete));
    return true;
}

void AdvertisingIdentifier::OnStart() {
    // Sent by the object's name, the answers to two requests would both reach the first.
    Engine::Service<Platform::AdvertisingIdentifierPlugin>().Request(
        Bind(this, [this](const std::string& message, const std::string& text) { CallMethod(message, text); }));
}

void AdvertisingIdentifier::Complete(const std::string& id, bool trackingEnabled, const std::string& error) {
    // The event is emptied before it is called, so a second answer finds no listener. The object
    // is destroyed only after the callback has returned.
    std::exchange(HasCompleted, {})(id, trackingEnabled, error);
    Engine::Destroy(GetGameObject());
}

}
