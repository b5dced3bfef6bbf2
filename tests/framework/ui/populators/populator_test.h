/*
 * Gives the populator tests one fixture for opened panels, with typed access to views, a finger
 * and a list of heard events. Hear adds words to that list, and TakeHeard hands it over and
 * empties it, so each check sees only what came since the last.
 */
#pragma once

#include "engine/ui/rect_transform.h"
#include "framework/ui/binding/all_nodes.h"
#include "support/engine/finger.h"
#include "support/framework/panel_test.h"

namespace Zelvoran::Ui {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PopulatorTest : public Testing::PanelTest {
public:
    template <class T>
    T& The(const std::string& name) const {
        // Dereferenced unchecked: the view and its component must exist.
        return *View(name)->GetComponent<T>();
    }
    /// Notes `word` in `heard` whenever the event is raised.
    template <class... Arguments>
    void Hear(Event<Arguments...>& event, const std::string& word) {
        event.Add(ui.Get(), [this, word](Arguments...) { heard.push_back(word); });
    }
    /// A probe populator on an empty panel object, registered with an animator node.
    template <class Probe>
    Ref<Probe> AddProbe() {
        OpenNodes(R"({"type": "UiDataStorageNodeAnimator", "name": "wave"})", R"({"name": "Probe", "rect": {}})");
        const Ref<Probe> probe = View("Probe")->template AddComponent<Probe>();
        probe->Register(Node<UiDataStorageNodeAnimator>("wave"));
        return probe;
    }
    std::vector<std::string> TakeHeard() {
        // Lets late events arrive first.
        RunFrames(2);
        return std::exchange(heard, {});
    }

    Testing::Finger finger{*this};
    std::vector<std::string> heard;
};

}
