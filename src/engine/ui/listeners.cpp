/*
 * Turns calls written in content into calls on live objects: text is split into target and method
 * while fields are read, and `CallListeners` later runs the list in order.
 */
#include "engine/ui/listeners.h"

#include "base/reflection.h"
#include "engine/scene/game_object.h"

namespace Engine {
namespace {

// The last dot splits, so "A.B.Show" gives target "A.B" and method "Show".
Json ExpandCall(const Json& written) {
    if (!written.IsText()) return written;
    const std::string& call = written.AsText();
    const size_t dot = call.rfind('.');
    if (dot == std::string::npos) return Json::Object({{"target", "."}, {"method", call}});
    return Json::Object({{"target", call.substr(0, dot)}, {"method", call.substr(dot + 1)}});
}

}

REGISTER_TYPE(Engine::Listener);

void Listener::Describe(Reflect<Listener>& type) {
    type.Field("target", &Listener::target).Required();
    type.Field("method", &Listener::method).Required();
    type.Field("argument", &Listener::argument);
    type.Shorthand(ExpandCall);
}

void CallListeners(const std::vector<Listener>& listeners, const Json& value) {
    for (const auto& [target, method, authored] : listeners) {
        if (!target) continue;
        // An authored argument wins over the event's value.
        const Json& argument = authored.IsNull() ? value : authored;
        const Ref<GameObject> object = target.As<GameObject>();
        // The target's own `CallMethod` is tried when it is no game object or its `SendMessage`
        // finds no taker.
        const bool wasTaken = (object && object->SendMessage(method, argument)) || target->CallMethod(method, argument);
        if (!wasTaken) {
            // Ends the loop, so later listeners are not called.
            throw InvalidOperationError("\"" + target->Name() + "\" has no method called \"" + method + "\"");
        }
    }
}

TypeInfo::Shorthand SingleListenerShorthand(std::string field) {
    return [field = std::move(field)](Json fields) {
        Json* listeners = fields.Find(field);
        // Null stays null instead of becoming a list that holds a null.
        if (listeners && !listeners->IsList() && !listeners->IsNull()) *listeners = Json::List({*listeners});
        return fields;
    };
}

}
