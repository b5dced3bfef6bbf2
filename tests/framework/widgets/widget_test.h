/*
 * Boots the framework for a test of widgets, builds a canvas from JSON text and touches it with a
 * simulated finger. Show has to run before Object, The or RectOf, since these look names up below
 * the canvas it stores.
 */
#pragma once

#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "support/engine/finger.h"
#include "support/engine/near.h"
#include "support/framework/framework_test.h"

namespace Zelvoran::Ui {

using Testing::Finger;
using Testing::IsNear;

class WidgetTest : public Testing::FrameworkTest {
public:
    WidgetTest() {
        Boot<>();
        // Spawned only if booting has left no current event system, so that a second one is not
        // added.
        if (!Engine::EventSystem::Current()) Spawn<Engine::EventSystem>();
    }

    /// An overlay whose units are pixels, with those list entries as its children.
    void Show(const std::string& children) {
        canvas = Build(R"({"rect": {}, "Canvas": {}, "CanvasRaycaster": {}, "children": [)" + children + "]}");
        RunFrames(3);
    }
    GameObject& Object(const std::string& name) const { return *canvas->FindDescendant(name); }
    template <class T>
    T& The(const std::string& name) const {
        return *Object(name).GetComponent<T>();
    }
    Engine::RectTransform& RectOf(const std::string& name) const { return The<Engine::RectTransform>(name); }

    Ref<GameObject> canvas;
    Finger finger{*this};
};

}
