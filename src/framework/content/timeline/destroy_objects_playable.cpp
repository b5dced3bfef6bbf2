/*
 * Resolves the listed objects when the playable is created, destroys them when the clip plays, and
 * then asks the content system to unload what is unused.
 */
#include "framework/content/timeline/destroy_objects_playable.h"

#include "base/reflection.h"
#include "engine/content/content.h"
#include "framework/core/hierarchy/hierarchy_helper.h"

REGISTER_TYPE(Zelvoran::Timeline::DestroyObjectsPlayableAsset);
REGISTER_TYPE(Zelvoran::Timeline::DestroyObjectsPlayableAsset::ObjectRef);

namespace Zelvoran::Timeline {

void DestroyObjectsPlayable::Setup(std::vector<Ref<GameObject>> setObjectsToDestroy) {
    objectsToDestroy = std::move(setObjectsToDestroy);
}

void DestroyObjectsPlayable::OnBehaviourPlay(const FrameInfo&) {
    for (Ref<GameObject>& object : objectsToDestroy) {
        if (object) Hierarchy::HierarchyHelper::Destroy(object);
        // Clearing the entry drops the handle, and makes a second play of the clip pass over it.
        object = nullptr;
    }
    // Comes after the loop, since what the objects use could still count as used before they are
    // destroyed.
    Engine::Slot<Engine::Content>().UnloadUnused();
}

void DestroyObjectsPlayableAsset::ObjectRef::Describe(Reflect<ObjectRef>& type) {
    type.Field("objectReference", &ObjectRef::objectReference);
}

void DestroyObjectsPlayableAsset::Describe(Reflect<DestroyObjectsPlayableAsset>& type) {
    type.Field("objectsToDestroy", &DestroyObjectsPlayableAsset::objectsToDestroy);
}

Shared<PlayableBehaviour> DestroyObjectsPlayableAsset::CreatePlayable(PlayableDirector& director, GameObject&) {
    std::vector<Ref<GameObject>> objects;
    // A reference that resolves to nothing goes in as an empty entry, which OnBehaviourPlay skips.
    for (const ObjectRef& reference : objectsToDestroy) objects.push_back(reference.objectReference.Resolve(director));
    const Shared<DestroyObjectsPlayable> playable = MakeShared<DestroyObjectsPlayable>();
    playable->Setup(std::move(objects));
    return playable;
}

}
