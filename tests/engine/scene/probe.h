/*
 * Gives tests a component that records its hooks in one shared diary, as words such as "a.wake",
 * and can run an action at any of them. Heard() returns the words so far and clears them.
 */
#pragma once

#include "support/engine/runtime_test.h"

namespace Engine {

/// What probes have heard, as "name.hook" words.
struct Diary {
    void Note(const std::string& word) { text += (text.empty() ? "" : " ") + word; }
    std::string Take() { return std::exchange(text, ""); }

    std::string text;
};

/// Notes each of its hooks, and then runs what the test has attached to that hook.
class Probe : public Component {
public:
    static void Describe(Reflect<Probe>& type) {
        type.Field("friend", &Probe::other);
        type.Method("Say", &Probe::Note);
    }

    // With a friend set, the word is also the key of the action, so an action attached to plain
    // "wake" does not run then.
    void OnWake() override { Note(other ? "wake(" + other->Name() + ")" : "wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnAppFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnAppQuit() override { Note("quit"); }

    void Note(const std::string& hook) {
        Slot<Diary>().Note(Name() + "." + hook);
        // The word is already noted when the action throws, and the local copy outlives a probe
        // that the action destroys.
        if (const Action<> action = actions.GetOr(hook)) action();
    }

    Ref<Probe> other;
    OrderedMap<std::string, Action<>> actions;
};

REGISTER_TYPE(Engine::Probe);

inline std::string Heard() { return Slot<Diary>().Take(); }

}
