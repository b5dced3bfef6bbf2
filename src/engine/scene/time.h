#pragma once

#include <cstdint>

/// The frame's clocks. At a scale of 0 frames go on, with a step of 0.
namespace Engine::Time {

/// Scaled seconds since the last frame, at most `MaximumDelta()` before scaling. In a fixed step, that step.
float Delta();
float UnscaledDelta();
/// The sums of those steps. Neither moves while the game is paused.
double Now();
double UnscaledNow();
/// Read from the steady clock at the call; it runs on through a pause.
double RealSinceStart();
/// Likewise, since the last frame began or the game was last resumed.
double RealSinceLastFrame();
/// 1 in the first frame.
int64_t FrameCount();

float Scale();
void SetScale(float scale);
float FixedDelta();
float MaximumDelta();
void SetMaximumDelta(float seconds);

/// For the runtime.
void BeginFrame();
/// True while another fixed step is due; `Delta()` is then that step.
bool NextFixedStep();
/// Leaves the time since the last frame out of the next step.
void SkipPause();

}
