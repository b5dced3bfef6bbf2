/*
 * Moves each layer of a state machine through time, sends the clips' events on the way and blends
 * the layers into a pose. `Reset` fills `values` and `runs` in the order of the controller's
 * parameters and layers, and the rest finds them by position. A step looks for the earliest
 * transition that is due, advances the state up to it, sends the events and enters the next state
 * with the time that is left. Events and behaviours may call back into the animator, so
 * `jumpCount` has to be compared after them before a run is used again.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "base/reflection.h"
#include "engine/animation/pose.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/render_world.h"
#include "engine/scene/logger.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

REGISTER_TYPE(Engine::Animator);

namespace Engine {
namespace {

/// Bounds the work of one step when states of next to no length lead to each other.
constexpr int maximumTransitionsPerStep = 64;

/// What the cameras see, worked out once a frame.
class CameraViews {
public:
    /// Without a camera everything counts as seen.
    bool See(const Bounds& bounds) {
        // Stores the new frame number while comparing the old one, so the first question of a
        // frame rebuilds the frusta and later ones share them.
        if (std::exchange(frame, Time::FrameCount()) != Time::FrameCount()) {
            frusta.clear();
            for (const Ref<Camera>& camera : Slot<RenderWorld>().cameras) frusta.emplace_back(camera->WorldToClip());
        }
        return frusta.empty() || std::ranges::any_of(frusta, [&](const Frustum& view) { return view.Touches(bounds); });
    }

private:
    std::vector<Frustum> frusta;
    int64_t frame = -1;
};

}

void Animator::Describe(Reflect<Animator>& type) {
    type.Field("controller", &Animator::controller);
    type.Field("speed", &Animator::speed);
    type.Field("keepState", &Animator::keepState);
    type.Field("unscaledTime", &Animator::unscaledTime);
    type.Field("cullRadius", &Animator::cullRadius);
}

Animator::Animator() : SteppedComponent(FramePhase::Animation) {}
// Defined here because destroying the `unique_ptr` needs the complete `Pose`, which the header
// only declares.
Animator::~Animator() = default;

void Animator::OnDisable() {
    if (!keepState && !GetGameObject().ActiveInScene()) Reset();
}

void Animator::SetController(const Shared<AnimatorController>& value) {
    const bool isSameMachine = controller && value && &controller->Machine() == &value->Machine();
    controller = value;
    if (!isSameMachine) return Reset();
    // The states belong to the shared machine, so the runs stay valid and keep their times. A fade
    // in progress keeps the clip of the state that it leaves.
    for (LayerRun& run : runs) run.current.clip = controller->ClipOf(*run.current.state);
}

const std::vector<AnimatorParameter>& Animator::Parameters() const {
    static const std::vector<AnimatorParameter> none;
    return controller ? controller->Parameters() : none;
}

void Animator::Set(ParameterId parameter, double value) {
    const std::vector<AnimatorParameter>& all = Parameters();
    const auto found = std::ranges::find(all, parameter.id, &AnimatorParameter::id);
    if (found != all.end()) values.at(found - all.begin()) = value;
}

double Animator::Get(ParameterId parameter) const {
    const std::vector<AnimatorParameter>& all = Parameters();
    const auto found = std::ranges::find(all, parameter.id, &AnimatorParameter::id);
    return found == all.end() ? 0 : values.at(found - all.begin());
}

const Animator::LayerRun* Animator::FindRun(int layer) const {
    return layer >= 0 && layer < std::ssize(runs) ? &runs[layer] : nullptr;
}

std::string_view Animator::StateName(int layer) const {
    const LayerRun* run = FindRun(layer);
    return run ? std::string_view(run->current.state->name) : "";
}

float Animator::NormalisedTime(int layer) const {
    const LayerRun* run = FindRun(layer);
    return run ? static_cast<float>(run->current.time) : 0;
}

bool Animator::IsFading(int layer) const {
    const LayerRun* run = FindRun(layer);
    return run && run->fadeLeft > 0;
}

bool Animator::Play(std::string_view state, int layer, float normalisedTime) {
    for (size_t i = 0; i < runs.size(); ++i) {
        if (layer >= 0 && i != static_cast<size_t>(layer)) continue;
        const AnimatorLayer& candidate = controller->Layers()[i];
        const std::optional<size_t> index = candidate.IndexOf(state);
        if (!index) continue;
        ++jumpCount;
        Enter(runs[i], *candidate.indexed[*index], 0);
        // Has to follow `Enter`, which replaces the playback and starts it at 0. Events after this
        // time are sent, and one exactly at it only when it is 0.
        runs[i].current.time = normalisedTime;
        return true;
    }
    return false;
}

void Animator::Reset() {
    ++jumpCount;
    values.clear();
    runs.clear();
    if (!controller) return;
    for (const AnimatorParameter& parameter : controller->Parameters()) values.push_back(parameter.initial);
    for (const AnimatorLayer& layer : controller->Layers()) Enter(runs.emplace_back(), *layer.indexed.at(0), 0);
}

void Animator::Advance(float seconds) {
    RunLayers(seconds);
    ApplyPose();
}

void Animator::Step() {
    RunLayers(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    // An event or behaviour may have disabled the animator while the layers ran.
    if (!IsActiveAndEnabled()) return;
    if (cullRadius <= 0 || Slot<CameraViews>().See({GetTransform().Position(), Vector3(2 * cullRadius)})) ApplyPose();
}

void Animator::RunLayers(float seconds) {
    if (!controller) return;
    // The size is read again for each layer, because an event may reset the animator or take its
    // controller away.
    for (size_t layer = 0; layer < runs.size(); ++layer) RunLayer(layer, seconds * speed);
}

// The step is cut at each transition and the rest of it goes to the next state, so a long frame loses no event.
void Animator::RunLayer(size_t layer, double seconds) {
    const uint32_t jumpsBefore = jumpCount;
    bool allowInstant = true;
    for (int transitions = 0; transitions < maximumTransitionsPerStep; ++transitions) {
        LayerRun& run = runs[layer];
        // The call waits for a step, so `Play` and `Reset` run no behaviour themselves.
        if (!std::exchange(run.hasEntered, true)) {
            for (const Shared<StateBehaviour>& behaviour : run.current.state->behaviours) {
                Guard("OnStateEnter", [&] { behaviour->OnStateEnter(*this); });
            }
            if (jumpCount != jumpsBefore) return;
        }

        const double rate = RateOf(run.current);
        const double start = run.current.time;
        const Exit exit = FindExit(layer, start + seconds * rate, allowInstant);
        // Converts the normalised way to the exit back into seconds. At 0.8 of a 2 second clip the
        // rate is 0.5, so an exit at 1 uses 0.4 of a 0.6 second step and leaves 0.2. An exit lies
        // past `start` only when the step moves forward, so the rate is not 0 in the division.
        const double used = !exit.transition ? seconds : exit.time > start ? (exit.time - start) / rate : 0;
        run.current.time = exit.time;
        AdvanceFade(run, used);
        // Before the events, so that a trigger set by one of them is kept for a later transition.
        if (exit.transition) ConsumeTriggers(*exit.transition);

        const bool isFirstStep = std::exchange(run.isAtStart, false) && start == 0;
        if (const AnimationClip* clip = run.current.clip.Get()) {
            clip->SendEvents(GetGameObject(), isFirstStep ? AnimationClip::beforeStart : start, exit.time);
        }
        if (!exit.transition || jumpCount != jumpsBefore) return;

        Enter(run, *controller->Layers()[layer].indexed[exit.transition->target], *exit.transition->fade);
        seconds -= used;
        // After a transition that used no time, the next one needs time to pass. Otherwise two
        // states whose conditions both hold would swap back and forth within one step.
        allowInstant = used > 0;
    }
}

// In normalised time per second: a 4 second clip at speed 2 gives 0.5. A state without a clip
// counts as 1 second long.
double Animator::RateOf(const Playback& playback) const {
    const AnimatorState& state = *playback.state;
    const double stateSpeed = state.speed * (state.speedIndex ? values[*state.speedIndex] : 1);
    return playback.clip ? stateSpeed / playback.clip->Length() : stateSpeed;
}

// Finds the transition that comes due first, or returns `until` without one. At equal times the
// first one considered wins. Conditions are tested against the present values, even when the exit
// lies later in the step.
Animator::Exit Animator::FindExit(size_t layer, double until, bool allowInstant) const {
    const AnimatorLayer& machine = controller->Layers()[layer];
    const Playback& current = runs[layer].current;
    Exit earliest{nullptr, until};

    const auto consider = [&](const AnimatorTransition& transition) {
        for (const AnimatorCondition& condition : transition.conditions) {
            if (!condition.HoldsFor(values[condition.parameter])) return;
        }
        double due = current.time;
        if (transition.after) {
            // In a looping state the moment comes round again in every loop.
            const double overdue = std::max(current.time - *transition.after, 0.0);
            // With `after` at 0.25 and the time at 1.5, 1.25 is overdue. A loop rounds that up to
            // 2 and waits for 2.25, while any other state gets 1.5, which is now.
            due = *transition.after + (current.clip && current.clip->Loops() ? std::ceil(overdue) : overdue);
        }
        const bool isReached = due <= current.time ? allowInstant : due <= until;
        if (isReached && (!earliest.transition || due < earliest.time)) earliest = {&transition, due};
    };

    for (const AnimatorTransition& transition : machine.any) {
        // A condition that stays true would otherwise restart its own state in every frame.
        if (transition.needsTrigger || machine.indexed[transition.target] != current.state) consider(transition);
    }
    for (const AnimatorTransition& transition : current.state->transitions) consider(transition);
    return earliest;
}

// The layers share `values` and run in order, so a trigger consumed here already reads as 0 for
// the later layers of the same step.
void Animator::ConsumeTriggers(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        if (Parameters()[condition.parameter].type == AnimatorParameterType::Trigger) values[condition.parameter] = 0;
    }
}

void Animator::AdvanceFade(LayerRun& run, double seconds) const {
    if (run.fadeLeft <= 0) return;
    // The absolute value lets a fade run out at negative speed too. The result may fall below 0,
    // which counts as no fade.
    run.fadeLeft -= static_cast<float>(std::abs(seconds));
    run.outgoing.time += seconds * RateOf(run.outgoing);
}

// With 0.3 of a 0.4 second fade left, the current state shows only a quarter, so the outgoing one
// stays. With 0.1 left it shows three quarters and becomes the outgoing one.
void Animator::Enter(LayerRun& run, const AnimatorState& state, float fadeSeconds) const {
    // A fade that is cut short goes on from whichever of its states shows more.
    if (run.fadeLeft <= run.fadeSeconds / 2) run.outgoing = run.current;
    run.current = {&state, controller->ClipOf(state)};
    run.fadeSeconds = run.fadeLeft = fadeSeconds;
    run.hasEntered = false;
    run.isAtStart = true;
}

void Animator::ApplyPose() {
    if (!pose) pose = std::make_unique<Pose>(GetGameObject(), Pose::Release::ReturnToRest);
    for (const LayerRun& run : runs) {
        if (&run != &runs.front()) pose->EndLayer();
        // With 0.05 of 0.2 seconds left, the outgoing clip weighs 0.25 and the current one 0.75.
        // The test also keeps a fade of 0 seconds out of the division.
        const float outgoing = run.fadeLeft > 0 ? run.fadeLeft / run.fadeSeconds : 0;
        pose->Add(run.outgoing.clip, run.outgoing.time, outgoing);
        pose->Add(run.current.clip, run.current.time, 1 - outgoing);
    }
    pose->Apply();
}

}
