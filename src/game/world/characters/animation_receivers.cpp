// The components that take the events of animation clips, and one that sets an animator up. Only content names them.

#include "base/reflection.h"
#include "game/world/buildings/activity.h"
#include "game/world/characters/character.h"

namespace Game {
namespace {

/// Lets a station's clip fire a trigger of a character's animator.
class AnimatorActivityEventListener : public Engine::Component {
public:
    // Clip events reach the method by the name registered here, so the string must match the one
    // that the clips use.
    static void Describe(Reflect<AnimatorActivityEventListener>& type) {
        type.Field("characterController", &AnimatorActivityEventListener::characterController).Required();
        type.Method("OnSetTrigger", &AnimatorActivityEventListener::OnSetTrigger);
    }

    // Uses the animator unchecked, relying on the field being marked as required.
    void OnSetTrigger(const std::string& trigger) { characterController->SetTrigger(trigger); }

private:
    // An animator, in spite of its name.
    Ref<Engine::Animator> characterController;
};

/// Lets a character's clips count, for graphs to test.
class CharacterAnimatorEvents : public Engine::Component {
public:
    // These names are what the clips call; each method takes the counter's id as its only
    // argument.
    static void Describe(Reflect<CharacterAnimatorEvents>& type) {
        using Self = CharacterAnimatorEvents;
        type.Method("IncrementCharacterCounter", &Self::IncrementCharacterCounter);
        type.Method("DecrementCharacterCounter", &Self::DecrementCharacterCounter);
        type.Method("ResetCharacterCounter", &Self::ResetCharacterCounter);
        type.Method("IncrementActivityCounter", &Self::IncrementActivityCounter);
        type.Method("DecrementActivityCounter", &Self::DecrementActivityCounter);
        type.Method("ResetActivityCounter", &Self::ResetActivityCounter);
    }

    void OnWake() override {
        // Looks downwards first and then upwards, so the component may sit above or below the
        // character in the hierarchy.
        character = GetComponentInChildren<Character>();
        if (!character) character = GetComponentInParent<Character>();
    }

    // Each event counts by one, so a clip that fires it three times adds 3. Resetting is setting
    // the counter to 0.
    void IncrementCharacterCounter(const std::string& id) { ChangeOwn<RuntimeActionGraph::IncrementCounter, 1>(id); }
    void DecrementCharacterCounter(const std::string& id) { ChangeOwn<RuntimeActionGraph::DecrementCounter, 1>(id); }
    void ResetCharacterCounter(const std::string& id) { ChangeOwn<RuntimeActionGraph::SetCounter, 0>(id); }
    /// These three do nothing while the character is in no activity.
    void IncrementActivityCounter(const std::string& id) {
        ChangeActivitys<RuntimeActionGraph::IncrementCounter, 1>(id);
    }
    void DecrementActivityCounter(const std::string& id) {
        ChangeActivitys<RuntimeActionGraph::DecrementCounter, 1>(id);
    }
    void ResetActivityCounter(const std::string& id) { ChangeActivitys<RuntimeActionGraph::SetCounter, 0>(id); }

private:
    // The graph function and its number are fixed at compile time, leaving the id as the only
    // thing a clip supplies. Needs the character that OnWake looked for.
    template <auto change, int value>
    void ChangeOwn(const std::string& id) {
        change(id, value, character->LocalCounters());
    }
    // The activity is looked up at the moment of the event, so the change goes to the one that the
    // character is in then, not to the one it was in when the clip began.
    template <auto change, int value>
    void ChangeActivitys(const std::string& id) {
        if (const Ref<Activity>& activity = character->CurrentActivity()) change(id, value, activity->LocalCounters());
    }

    Ref<Character> character;
};

// Passes its setting to one animator, on itself or below it, when it wakes. Changing keepState
// afterwards has no effect on that animator.
class KeepAnimatorControllerStateOnDisable : public Engine::Component {
public:
    static void Describe(Reflect<KeepAnimatorControllerStateOnDisable>& type) {
        type.Field("keepState", &KeepAnimatorControllerStateOnDisable::keepState);
    }

    void OnWake() override {
        // Having no animator is allowed, and then nothing happens.
        if (const auto animator = GetComponentInChildren<Engine::Animator>())
            animator->SetKeepsStateWhileDisabled(keepState);
    }

private:
    bool keepState = true;
};

// The types are local to this file, so they have to be registered here; no other file can name
// them in code.
REGISTER_TYPE(AnimatorActivityEventListener);
REGISTER_TYPE(CharacterAnimatorEvents);
REGISTER_TYPE(KeepAnimatorControllerStateOnDisable);

}
}
