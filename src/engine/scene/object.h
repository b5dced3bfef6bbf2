#pragma once

#include <string>

#include "base/event.h"
#include "base/type_info.h"

namespace Engine {

using namespace Base;

class Asset;
class Component;
class GameObject;
class Scene;
class Transform;

/// The base of scene objects, components and assets: what content can describe, refer to and the game can destroy.
class Object : public Referable {
public:
    Object();
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& Name() const { return name; }
    virtual void SetName(std::string value) { name = std::move(value); }
    /// Never reused within a process.
    int64_t InstanceId() const { return instanceId; }

    const TypeInfo& GetType() const;
    /// Calls the method that `Describe` lists under that name. False when there is none.
    bool CallMethod(std::string_view method);
    bool CallMethod(std::string_view method, const Json& argument);

    /// Runs when every field of the file or copy has been set, before any wake or enable hook. Also runs in templates.
    virtual void OnAfterLoad() {}

protected:
    friend void DestroyNow(const Ref<Object>& object);

    /// Runs the closing hooks, lets go of the object's place and marks it destroyed.
    virtual void Dismantle() = 0;

    /// Set from the first moment of destruction, while hooks still run and handles still test true.
    bool isDying = false;

private:
    std::string name;
    int64_t instanceId;
    mutable const TypeInfo* type = nullptr;
};

/// Destroys an object with its children, one component, or an asset, at the end of the updates of the frame in which
/// `delaySeconds` of scaled time have passed, so that it is not drawn in it, or else at the end of the frame for one
/// destroyed while the frame is laid out or drawn. An empty handle and a second call are harmless.
void Destroy(const Ref<Object>& object, float delaySeconds = 0);
/// Destroys at once. The memory stays until the end of the frame.
void DestroyNow(const Ref<Object>& object);

}
