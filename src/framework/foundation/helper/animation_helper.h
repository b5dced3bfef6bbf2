#pragma once

#include <string>

#include "framework/foundation/maths/hermite_spline3.h"

namespace Engine {
class ClipPlayer;
struct ClipState;
}

namespace Zelvoran::Helper::AnimationHelper {

/// The path along which the clip takes the player's object, in `numSamples` segments, with its facing as the gradient.
/// Without samples it holds only the end. The clip is left selected and playing at speed 0.
Maths::HermiteSpline3 ConvertAnimationToHermiteSpline(Engine::ClipPlayer& animation, const std::string& clipName,
                                                      int numSamples);

/// Poses the object as the clip has it at that point.
void SampleAnimationNormalizedTime(Engine::ClipPlayer& animation, Engine::ClipState& animationState,
                                   float normalizedSampleTime, bool stopAnimationAfterSample = true);
void SampleAnimationTime(Engine::ClipPlayer& animation, Engine::ClipState& animationState, float sampleTime,
                         bool stopAnimationAfterSample = true);

}
