#pragma once

#include "engine/timeline/timeline.h"
#include "framework/prelude.h"

namespace Zelvoran::Timeline {

using Engine::ExposedReference;
using Engine::FrameInfo;
using Engine::PlayableBehaviour;
using Engine::PlayableDirector;

/// Destroys objects as the clip starts, then lets go of what they held.
class DestroyObjectsPlayable : public PlayableBehaviour {
public:
    void Setup(std::vector<Ref<GameObject>> setObjectsToDestroy);
    void OnBehaviourPlay(const FrameInfo& info) override;

private:
    std::vector<Ref<GameObject>> objectsToDestroy;
};

class DestroyObjectsPlayableAsset : public Engine::PlayableAsset {
public:
    struct ObjectRef {
        static void Describe(Reflect<ObjectRef>& type);
        ExposedReference objectReference;
    };

    static void Describe(Reflect<DestroyObjectsPlayableAsset>& type);
    Shared<PlayableBehaviour> CreatePlayable(PlayableDirector& director, GameObject& owner) override;

    std::vector<ObjectRef> objectsToDestroy;
};

}
