#pragma once

#include "game/prelude.h"

namespace Engine {
class Image;
}

namespace Game {

/// A border that empties over its time once started, in scaled time. Before the first start and after a run it is
/// empty.
class UiTimerBorder : public Engine::Component {
public:
    static void Describe(Reflect<UiTimerBorder>& type);

    void OnFrame() override;

    /// Set it before `StartTimer`, which does not change it.
    float Timer() const { return time; }
    void SetTimer(float value) { time = value; }
    void StartTimer();

    /// The run's length in seconds.
    float time = 10;

private:
    Ref<Engine::Image> image;
    float progress = 0;
    bool started = false;
};

}
