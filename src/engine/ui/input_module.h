#pragma once

#include <map>

#include "engine/input/input.h"
#include "engine/ui/pointer_event.h"

namespace Engine {

class EventSystem;

/// Follows each finger over the UI and sends its events. It lives on the event system's object.
class InputModule : public Component {
public:
    static void Describe(Reflect<InputModule>& type);

    /// The step of one frame.
    virtual void Process();
    bool IsPointerOverUi(int pointerId) const;
    /// Ends every press without a click.
    void CancelPointers();

protected:
    /// This frame's touches, without the wheel's pinch.
    std::vector<Touch> Touches() const;
    /// The touch as its events will see it, with what it hits. Changes nothing.
    PointerEvent EventFor(const Touch& touch) const;

private:
    struct Pointer {
        PointerEvent event;
        /// From the hit object up to its root.
        std::vector<Ref<GameObject>> entered;
        Ref<GameObject> pressed;
        Ref<GameObject> clickable;
        Ref<GameObject> dragged;
        bool wasTakenByDrag = false;
        /// Kept apart from the hit, whose object a click may destroy.
        bool isOnUi = false;
        bool isOver = false;
    };

    EventSystem& System() const;
    void Follow(Pointer& pointer, const Touch& touch);
    void Hover(Pointer& pointer, const Ref<GameObject>& object);
    void Press(Pointer& pointer);
    void Drag(Pointer& pointer);
    void CancelPress(Pointer& pointer);
    void Release(Pointer& pointer, bool cancelled);

    /// In pixels, at 160 to the inch or fewer.
    float dragThreshold = 10;
    /// Shared, so that a handler may cancel the pointers while one of them is being followed.
    std::map<int, Shared<Pointer>> pointers;
};

}
