#pragma once

#include <vector>

#include "base/json.h"
#include "base/ordered_map.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace Engine {

class GameObject;
class PlayableDirector;

/// Where the play head stands in a clip when a behaviour is called.
struct FrameInfo {
    /// Seconds into the clip, and the clip's length.
    double time = 0;
    double duration = 0;
    /// True when the director was moved by hand (`Evaluate` after `SetTime`) rather than played.
    bool seeking = false;
};

/// What a clip does while the play head is inside it.
class PlayableBehaviour : public Tracked {
public:
    virtual ~PlayableBehaviour() = default;
    /// The play head has entered the clip, or the director resumed inside it.
    virtual void OnBehaviourPlay(const FrameInfo& /*info*/) {}
    /// The play head has left the clip, or the director paused or stopped inside it.
    virtual void OnBehaviourPause(const FrameInfo& /*info*/) {}
    /// Each evaluated frame inside the clip.
    virtual void ProcessFrame(const FrameInfo& /*info*/) {}
    /// The director has let go of the behaviour.
    virtual void OnPlayableDestroy() {}
};

/// The settings of one clip. It makes its behaviour when the director builds the timeline.
class PlayableAsset : public Asset {
public:
    static void Describe(Reflect<PlayableAsset>& type);
    /// Empty when the clip has nothing to act on.
    virtual Shared<PlayableBehaviour> CreatePlayable(PlayableDirector& director, GameObject& owner) = 0;
};

/// A name that the director binds to an object of its scene.
struct ExposedReference {
    static ExposedReference FromJson(const Json& json) { return {json.IsText() ? json.AsText() : ""}; }
    Json ToJson() const { return exposedName; }
    /// The bound object, or empty.
    Ref<GameObject> Resolve(const PlayableDirector& director) const;
    /// The first component of that class on the bound object, or empty.
    template <class T>
    Ref<T> Resolve(const PlayableDirector& director) const;

    std::string exposedName;
};

struct TimelineClip {
    static void Describe(Reflect<TimelineClip>& type);

    double start = 0;
    double duration = 1;
    Shared<PlayableAsset> asset;
};

/// Clips placed in time. It lasts until its last clip ends.
class TimelineAsset : public Asset {
public:
    static void Describe(Reflect<TimelineAsset>& type);
    double Duration() const;

    std::vector<TimelineClip> clips;
};

/// Plays a timeline on its object, on scaled time, and stops at its end.
class PlayableDirector : public Component {
public:
    static void Describe(Reflect<PlayableDirector>& type);

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

    /// From the start when stopped, else from where it paused.
    void Play();
    void Pause();
    /// Leaves every clip and lets go of the behaviours.
    void Stop();
    /// Moves the play head; `Evaluate` then applies it as a seek.
    void SetTime(double seconds) { time = seconds; }
    void Evaluate();

    bool IsPlaying() const { return playing; }
    double Time() const { return time; }
    const Shared<TimelineAsset>& Timeline() const { return timeline; }
    void SetTimeline(const Shared<TimelineAsset>& value);
    Ref<GameObject> GetReferenceValue(const std::string& name) const;
    void SetReferenceValue(const std::string& name, const Ref<GameObject>& object) { bindings.Set(name, object); }

private:
    struct Running {
        const TimelineClip* clip;
        Shared<PlayableBehaviour> behaviour;
        bool inside = false;
    };

    void Build();
    void Apply(bool seeking);

    Shared<TimelineAsset> timeline;
    OrderedMap<std::string, Ref<GameObject>> bindings;
    bool playOnAwake = true;

    std::vector<Running> graph;
    /// Moves on whenever the graph is rebuilt or let go, so that a pass over it can tell.
    uint64_t generation = 0;
    bool built = false;
    bool playing = false;
    double time = 0;
};

template <class T>
Ref<T> ExposedReference::Resolve(const PlayableDirector& director) const {
    const Ref<GameObject> object = Resolve(director);
    return object ? object->GetComponent<T>() : nullptr;
}

}
