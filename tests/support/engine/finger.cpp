/*
 * Turns the gestures of a test into input events, each followed by a frame so that the game reacts
 * before the next one. An aim is resolved to a pixel when it is made, and the finger remembers its
 * last position for later moves and for the release.
 */
#include "support/engine/finger.h"

#include "engine/scene/runtime.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace Testing {

using namespace Engine;

Vector2 ScreenCentreOf(const GameObject& object) {
    Canvas::UpdateAll();
    const Ref<Canvas> canvas = Canvas::Above(object);
    const RectTransform* rect = RectTransform::Of(object);
    if (!canvas || !rect) throw InvalidOperationError(object.Path() + " is on no canvas");
    return rect->LocalToScreenPoint(rect->GetRect().Centre(), canvas->EventCamera());
}

Ref<GameObject> UiObjectAt(Vector2 point) {
    if (!EventSystem::Current()) throw InvalidOperationError("There is no event system");
    const std::vector<UiHit> hits = EventSystem::Current()->RaycastAll(point);
    return hits.empty() ? nullptr : hits.front().object;
}

Finger::Aim::Aim(const GameObject& object) : point(ScreenCentreOf(object)) {
    const Ref<GameObject> hit = UiObjectAt(point);
    // A hit on a child counts, such as a label that covers its button.
    if (!hit || !hit->IsChildOf(object)) {
        throw InvalidOperationError("A finger on " + object.Path() + " hits " + (hit ? hit->Path() : "nothing"));
    }
}

Finger::Aim::Aim(const Component& component) : Aim(component.GetGameObject()) {}

Finger& Finger::Press(Aim aim) {
    position = aim.point;
    return Feed(TouchPhase::Began);
}

Finger& Finger::MoveTo(Aim aim, int frames) {
    const Vector2 start = position;
    for (int frame = 1; frame <= frames; ++frame) {
        // Measured from the fixed start, so the steps are equal and the last one lands on the
        // target: 0 to 10 in four frames gives 2.5, 5, 7.5 and 10.
        position = Lerp(start, aim.point, static_cast<float>(frame) / static_cast<float>(frames));
        Feed(TouchPhase::Moved);
    }
    return *this;
}

Finger& Finger::Wait(Duration duration) {
    const double end = Time::RealSinceStart() + duration.count();
    while (Time::RealSinceStart() < end) runFrame();
    return *this;
}

Finger& Finger::Type(std::string text) {
    Slot<Input>().FeedText(std::move(text));
    runFrame();
    return *this;
}

Finger& Finger::PressKey(Key key) {
    // Down and up get a frame each, so the game can see the key held.
    for (const bool down : {true, false}) {
        Slot<Input>().FeedKey(key, down);
        runFrame();
    }
    return *this;
}

Finger& Finger::Feed(TouchPhase phase) {
    Slot<Input>().FeedFinger(id, phase, position);
    runFrame();
    return *this;
}

}
