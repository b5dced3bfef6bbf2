/*
 * Holds the fade and input switches of a group and announces whatever may alter their effect. The
 * setters go through Change, which stays silent when the value is the same, while enabling,
 * disabling, reparenting and animation announce without comparing. Components that are notified
 * can then work out the combined result with EffectOn.
 */
#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Fades the graphics on and below its object, and switches their input.
class CanvasGroup : public Component {
public:
    /// What the enabled groups on and above an object come to.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    static void Describe(Reflect<CanvasGroup>& type);
    static Effect EffectOn(const GameObject& object);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { Change(alpha, Clamp01(value)); }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { Change(interactable, value); }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { Change(blocksRaycasts, value); }
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { Change(ignoreParentGroups, value); }

    void OnEnable() override { Announce(); }
    void OnDisable() override { Announce(); }
    void OnParentChanged() override { Announce(); }
    void OnAnimated() override { Announce(); }

private:
    template <class Value>
    void Change(Value& field, Value value) {
        // The exchange stores the new value and returns the old one for the comparison, so whoever
        // is notified already reads the new value.
        if (std::exchange(field, value) != value) Announce();
    }
    void Announce();

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}
