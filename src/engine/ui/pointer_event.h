#pragma once

#include "engine/scene/component.h"
#include "engine/scene/logger.h"

namespace Engine {

class Camera;

/// A graphic under a point.
struct UiHit {
    Ref<GameObject> object;
    /// The camera that its canvas is seen through; none on an overlay.
    Ref<Camera> camera;
    /// The place of its canvas, and its own place in that canvas, in the order of drawing.
    int canvasRank = 0;
    int depth = 0;

    static bool IsAbove(const UiHit& a, const UiHit& b) {
        return std::pair(a.canvasRank, a.depth) > std::pair(b.canvasRank, b.depth);
    }
};

enum class PointerButton { Primary, Secondary, Middle };

/// The state of one pointer when an event is sent. Copy it to read it later.
struct PointerEvent {
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    PointerButton button = PointerButton::Primary;
    /// The finger's id.
    int pointerId = -1;
    /// What is topmost under it now, and what was when it went down.
    UiHit hit;
    UiHit pressHit;
    bool isDragging = false;

    void Reset() { *this = {}; }
};

// Every enabled component of the receiving object that has the interface gets the event. A tap gives enter, down, up,
// click and exit. A press that is cancelled, deactivated or taken by a drag further up gives exit and then up.

/// These two reach the hit object and all its ancestors.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};
/// Reaches the pressed object wherever the pointer is.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// A pointer has gone down, and this would get its drag.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    /// Positive away from the player.
    virtual void OnWheel(float notches) = 0;
};

/// The first active object from `start` upwards that has an enabled `Handler`.
template <class Handler>
Ref<GameObject> FindHandler(const Ref<GameObject>& start) {
    for (const Ref<GameObject>* object = &start; *object; object = &(*object)->Parent()) {
        for (const Shared<Component>& component : (*object)->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.Get())) return *object;
        }
    }
    return {};
}

/// Calls the method on every enabled `Handler` of the object, if there is one, and reports what they throw.
template <class Handler, class Parameter>
void SendEvent(const Ref<GameObject>& object, void (Handler::*method)(Parameter),
               std::type_identity_t<Parameter> argument) {
    if (!object) return;
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        if (handler && component->Enabled()) Guard("UI event", [&] { (handler->*method)(argument); });
    }
}

/// Sends it to the first handler from `start` upwards, and gives that object.
template <class Handler, class Parameter>
Ref<GameObject> SendEventUpwards(const Ref<GameObject>& start, void (Handler::*method)(Parameter),
                                 std::type_identity_t<Parameter> argument) {
    const Ref<GameObject> object = FindHandler<Handler>(start);
    SendEvent(object, method, argument);
    return object;
}

}
