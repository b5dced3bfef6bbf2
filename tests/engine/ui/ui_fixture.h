/*
 * Gives UI tests a canvas built from JSON, a finger to touch it with, and lookups by name that
 * start at root.
 */
#pragma once

#include "engine/ui/canvas.h"
#include "support/engine/finger.h"
#include "support/engine/runtime_test.h"

namespace Testing {

using namespace Engine;
using ::testing::ElementsAre;

/// A canvas of one unit to the pixel, with an event system.
class UiTest : public RuntimeTest {
public:
    // Takes JSON objects joined by commas, without brackets around them, as those are added here.
    void Show(const std::string& children) {
        root = Build(R"({"rect": {}, "Canvas": {}, "CanvasRaycaster": {}, "EventSystem": {}, "children": [)" +
                     children + "]}");
        RunFrames();
    }

    template <class T = RectTransform>
    T& Get(std::string_view name) {
        // The name must exist below root and carry a T, since both results are dereferenced
        // directly.
        return *root->FindDescendant(name)->GetComponent<T>();
    }
    std::vector<int> BoundsOf(std::string_view name) {
        const Rect bounds = Get(name).ScreenBounds();
        return {RoundToInt(bounds.x), RoundToInt(bounds.y), RoundToInt(bounds.width), RoundToInt(bounds.height)};
    }

    Ref<GameObject> root;
    Finger finger{*this};
};

}
