#pragma once

#include "base/json.h"
#include "engine/scene/object.h"

namespace Engine {

/// An authored call of a described method. Content writes "Target.Method", or "Target:Class.Method" to choose the
/// component; without a class, every component of the object that has the method is called.
struct Listener {
    static void Describe(Reflect<Listener>& type);

    /// An object or a component.
    Ref<Object> target;
    std::string method;
    /// Passed in place of the event's value.
    Json argument;
};

/// Calls each whose target is still there. Throws `InvalidOperationError` when one has no such method.
void CallListeners(const std::vector<Listener>& listeners, const Json& value = {});
/// A shorthand that lets content write one listener in place of the list `field`.
TypeInfo::Shorthand SingleListenerShorthand(std::string field);

}
