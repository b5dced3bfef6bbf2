/*
 * Plays a timeline by making a behaviour for each clip and telling it when the time enters, passes
 * through and leaves that clip. `Build` fills the graph, `Apply` holds the time against every clip
 * in it, and `Stop` empties it. Both `Build` and `Stop` raise `generation`, which tells a running
 * pass that a callback has replaced the graph. The graph points into the timeline's clips, so that
 * list must not change while it is built.
 */
#include "engine/timeline/timeline.h"

#include <algorithm>

#include "base/reflection.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

REGISTER_TYPE(Engine::PlayableAsset);
REGISTER_TYPE(Engine::TimelineClip);
REGISTER_TYPE(Engine::TimelineAsset);
REGISTER_TYPE(Engine::PlayableDirector);

namespace Engine {

void PlayableAsset::Describe(Reflect<PlayableAsset>& /*type*/) {}

Ref<GameObject> ExposedReference::Resolve(const PlayableDirector& director) const {
    return exposedName.empty() ? nullptr : director.GetReferenceValue(exposedName);
}

void TimelineClip::Describe(Reflect<TimelineClip>& type) {
    type.Field("start", &TimelineClip::start);
    type.Field("duration", &TimelineClip::duration);
    type.Field("asset", &TimelineClip::asset);
}

void TimelineAsset::Describe(Reflect<TimelineAsset>& type) { type.Field("clips", &TimelineAsset::clips); }

double TimelineAsset::Duration() const {
    double end = 0;
    // The latest end, whatever the order: clips from 0 to 2 and from 1 to 1.5 last 2.
    for (const TimelineClip& clip : clips) end = std::max(end, clip.start + clip.duration);
    return end;
}

void PlayableDirector::Describe(Reflect<PlayableDirector>& type) {
    type.Field("timeline", &PlayableDirector::timeline);
    type.Field("bindings", &PlayableDirector::bindings);
    type.Field("playOnAwake", &PlayableDirector::playOnAwake);
}

Ref<GameObject> PlayableDirector::GetReferenceValue(const std::string& name) const { return bindings.GetOr(name); }

void PlayableDirector::SetTimeline(const Shared<TimelineAsset>& value) {
    // Comes first, because the graph points into the old timeline's clips, which the assignment
    // may release.
    Stop();
    timeline = value;
}

void PlayableDirector::OnStart() {
    if (playOnAwake) Play();
}

void PlayableDirector::Build() {
    graph.clear();
    ++generation;
    if (timeline) {
        for (const TimelineClip& clip : timeline->clips) {
            if (!clip.asset) continue;
            if (Shared<PlayableBehaviour> behaviour = clip.asset->CreatePlayable(*this, GetGameObject())) {
                graph.push_back({&clip, std::move(behaviour)});
            }
        }
    }
    // Set even without a timeline, so that an empty graph is not built again on each call.
    built = true;
}

void PlayableDirector::Apply(bool seeking) {
    // A behaviour may stop, rebuild or replace the timeline from its callbacks; the pass ends there.
    const uint64_t pass = generation;
    for (size_t index = 0; index < graph.size() && generation == pass; ++index) {
        Running& running = graph[index];
        // A copy, since a callback may empty the graph and would otherwise destroy the behaviour
        // in the middle of its own method.
        const Shared<PlayableBehaviour> behaviour = running.behaviour;
        const FrameInfo info{time - running.clip->start, running.clip->duration, seeking};
        // Both ends belong to the clip, so at time 2 clips from 0 to 2 and from 2 to 3 are both
        // inside.
        const bool inside = info.time >= 0 && info.time <= info.duration;
        if (inside && !running.inside) {
            // Set before the callback, after which `running` may no longer exist.
            running.inside = true;
            behaviour->OnBehaviourPlay(info);
        } else if (!inside && running.inside) {
            running.inside = false;
            // Reports the edge that was crossed: 2.4 into a clip of length 2 becomes 2, and a time
            // before its start becomes 0.
            behaviour->OnBehaviourPause({std::clamp(info.time, 0.0, info.duration), info.duration, seeking});
        }
        if (inside && generation == pass) behaviour->ProcessFrame(info);
    }
}

void PlayableDirector::Play() {
    // After a pause the graph still stands and the time goes on from where it was; after a stop it
    // begins at 0.
    if (!built) {
        time = 0;
        Build();
    }
    playing = true;
    Apply(false);
}

void PlayableDirector::Pause() {
    if (!playing) return;
    playing = false;
    const uint64_t pass = generation;
    for (size_t index = 0; index < graph.size() && generation == pass; ++index) {
        Running& running = graph[index];
        // Clearing the flag makes a later `Apply` announce the clip with `OnBehaviourPlay` again.
        if (!std::exchange(running.inside, false)) continue;
        const Shared<PlayableBehaviour> behaviour = running.behaviour;
        behaviour->OnBehaviourPause({time - running.clip->start, running.clip->duration, false});
    }
}

void PlayableDirector::Stop() {
    // `Pause` returns at once when nothing plays, but `Evaluate` can leave behaviours inside their
    // clips without playing.
    playing = true;
    Pause();
    // A callback of `Pause` may have called `Play`.
    playing = false;
    // Everything is reset before the callbacks, so one that plays again builds a fresh graph while
    // this loop walks its own list.
    const std::vector<Running> released = std::exchange(graph, {});
    ++generation;
    built = false;
    time = 0;
    for (const Running& running : released) running.behaviour->OnPlayableDestroy();
}

void PlayableDirector::Evaluate() {
    // Unlike `Play`, keeps the present time when it builds.
    if (!built) Build();
    Apply(true);
}

void PlayableDirector::OnFrame() {
    if (!playing) return;
    const double end = timeline ? timeline->Duration() : 0;
    // Held at the end, so the last frame falls exactly there before the stop: 4.99 plus 0.02
    // becomes 5 in a timeline of 5. Without a timeline the end is 0, and the first frame stops it.
    time = std::min(time + Engine::Time::Delta(), end);
    Apply(false);
    if (time >= end) Stop();
}

}
