#pragma once

#include "engine/scene/component.h"

namespace Engine {

enum class FramePhase;

/// A component that one of the engine's phases steps for as long as it has work. An idle one costs nothing.
class SteppedComponent : public Component {
protected:
    explicit SteppedComponent(FramePhase phase) : phase(phase) {}

    /// The steps end by themselves when the component is no longer active and enabled.
    void StartStepping();
    void StopStepping() { wantsSteps = false; }
    virtual void Step() = 0;

private:
    friend class PhaseStepper;

    FramePhase phase;
    bool wantsSteps = false;
    bool isListed = false;
};

}
