/*
 * Pairs an authored list of references with the playable that destroys the objects they resolve
 * to.
 */
#pragma once

#include "framework/content/timeline/timeline_names.h"

namespace Zelvoran::Timeline {

/// Destroys objects as the clip starts, then lets go of what they held.
class DestroyObjectsPlayable : public PlayableBehaviour {
public:
    void Setup(std::vector<Ref<GameObject>> setObjectsToDestroy);
    void OnBehaviourPlay(const FrameInfo& info) override;

private:
    // Entries may be empty from the start, and all are empty once the clip has played.
    std::vector<Ref<GameObject>> objectsToDestroy;
};

class DestroyObjectsPlayableAsset : public Engine::PlayableAsset {
public:
    // Wraps the reference so that a list element is an object with a named field.
    struct ObjectRef {
        static void Describe(Reflect<ObjectRef>& type);
        ExposedReference objectReference;
    };

    static void Describe(Reflect<DestroyObjectsPlayableAsset>& type);
    Shared<PlayableBehaviour> CreatePlayable(PlayableDirector& director, GameObject& owner) override;

    std::vector<ObjectRef> objectsToDestroy;
};

}
