/*
 * Poses an object by writing a normalised time into a clip's state and sampling the player. The
 * spline conversion repeats this over the whole clip and reads the object's transform after each
 * sample, so it moves the object as it works.
 */
#include "framework/foundation/helper/animation_helper.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/transform.h"

namespace Zelvoran::Helper::AnimationHelper {

using Engine::ClipPlayer;
using Engine::ClipState;

Maths::HermiteSpline3 ConvertAnimationToHermiteSpline(ClipPlayer& animation, const std::string& clipName,
                                                      int numSamples) {
    ClipState& state = animation.State(clipName);
    animation.SetClip(state.clip);
    state.speed = 0;
    std::vector<Maths::HermiteSpline3::Node> nodes;
    const auto addNode = [&](float time) {
        // Passing false keeps the clip playing from one sample to the next.
        SampleAnimationNormalizedTime(animation, state, time, false);
        nodes.push_back({animation.GetTransform().Position(), animation.GetTransform().Forward(), time});
    };
    // The times step by repeated addition, and the last node lies at exactly 1: without samples it is the only one.
    float time = 0;
    // With 4 samples the loop adds nodes at 0, 0.25, 0.5 and 0.75, and the call after it adds the
    // fifth at 1, which closes the fourth segment.
    for (int index = 0; index < numSamples; ++index, time += 1.f / numSamples) addNode(time);
    addNode(1);
    return Maths::HermiteSpline3(std::move(nodes));
}

void SampleAnimationNormalizedTime(ClipPlayer& animation, ClipState& animationState, float normalizedSampleTime,
                                   bool stopAnimationAfterSample) {
    animation.Play(animationState.name);
    // The time must be in the state before Sample, which poses the object from it.
    animationState.normalisedTime = normalizedSampleTime;
    animation.Sample();
    if (stopAnimationAfterSample) animation.Stop();
}

// Converts to normalised time by the clip's length: 0.5 in a clip of length 2 becomes 0.25. A clip
// without length is sampled at its start, which avoids a division by zero. The state must have a
// clip.
void SampleAnimationTime(ClipPlayer& animation, ClipState& animationState, float sampleTime,
                         bool stopAnimationAfterSample) {
    const float length = animationState.clip->Length();
    SampleAnimationNormalizedTime(animation, animationState, length > 0 ? sampleTime / length : 0,
                                  stopAnimationAfterSample);
}

}
