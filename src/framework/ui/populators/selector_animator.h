#pragma once

#include "framework/prelude.h"

namespace Engine {
class Animator;
struct AnimationEvent;
}

namespace Zelvoran::Ui {

class UiSelectorPopulatorAnimator;

/// On an animator's object, passes the clip events that call "Trigger" on to the selector populator that drives it.
class SelectorAnimator : public Engine::Component {
public:
    static void Describe(Reflect<SelectorAnimator>& type);

    void OnAfterLoad() override;
    void Initialise(const Ref<UiSelectorPopulatorAnimator>& ownerSelector) { owner = ownerSelector; }
    const Ref<Engine::Animator>& GetAnimator() const { return animator; }
    /// Takes the event's text as the name of a state whose transition has finished.
    void Trigger(const Engine::AnimationEvent& animationEvent);

private:
    Ref<Engine::Animator> animator;
    Ref<UiSelectorPopulatorAnimator> owner;
};

}
