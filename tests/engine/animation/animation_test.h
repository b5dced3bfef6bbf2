#pragma once

#include "engine/animation/animator.h"
#include "support/engine/near.h"
#include "support/engine/runtime_test.h"

namespace Testing {

using namespace Engine;

/// Has a field of each animatable kind, and notes the events that reach it.
class Puppet : public Component {
public:
    static void Describe(Reflect<Puppet>& type) {
        type.Field("tint", &Puppet::tint);
        type.Field("count", &Puppet::count);
        type.Field("caption", &Puppet::caption);
        type.Method("Note", &Puppet::Note);
        type.Method("Hide", &Puppet::Hide);
    }

    void OnAnimated() override { ++timesAnimated; }
    void Note(const std::string& text) { notes += text; }
    void Hide() { GetGameObject().SetActive(false); }

    Colour tint = Colour::White();
    int count = 0;
    std::string caption;
    std::string notes;
    int timesAnimated = 0;
};

class AnimationTest : public RuntimeTest {
public:
    /// An object with that component, a `Puppet`, and an arm that rests at y = 1.
    template <class T>
    Ref<T> BuildFigure(const std::string& fields) {
        TypeOf<Puppet>();
        figure = Build("{\"" + TypeOf<T>().Name() + "\": " + fields + R"(, "Puppet": {},
            "children": [{"name": "Body", "children": [{"name": "Arm", "position": [0, 1, 0]}]}]})");
        puppet = figure->GetComponent<Puppet>();
        arm = figure->FindDescendant("Arm")->GetTransform();
        return figure->GetComponent<T>();
    }

    Ref<GameObject> figure;
    Ref<Puppet> puppet;
    Ref<Transform> arm;
};

}
