/*
 * Cuts the listed objects out of a copy as it wakes. OnWake gathers everything below each listed
 * object, has the listed cells and selectors drop their references to it, and destroys the objects
 * last, so that no populator in those lists is left holding a part that is gone.
 */
#include "framework/ui/populators/prefab_trimmer.h"

#include "base/reflection.h"
#include "framework/ui/populators/list_populators.h"
#include "framework/ui/populators/ui_selector_populator.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(PrefabTrimmer);

void PrefabTrimmer::Describe(Reflect<PrefabTrimmer>& type) {
    type.Field("destroyObjectList", &PrefabTrimmer::destroyObjectList);
    type.Field("cellDereferenceList", &PrefabTrimmer::cellDereferenceList);
    type.Field("selectorDereferenceList", &PrefabTrimmer::selectorDereferenceList);
}

void PrefabTrimmer::OnWake() {
    OrderedSet<Ref<GameObject>> objects;
    OrderedSet<Ref<Engine::Component>> components;
    OrderedSet<Ref<UiPopulator>> populators;
    for (const Ref<Engine::Object>& doomed : destroyObjectList) {
        const Ref<GameObject> root = doomed.As<GameObject>();
        // An entry that is not a game object adds nothing to the sets but is still destroyed
        // below. One inside a root already gathered needs no second walk.
        if (!root || objects.Contains(root)) continue;
        for (const auto& part : root->GetComponentsInChildren<Transform>(true)) {
            objects.Add(part->GetGameObject());
            for (const auto& component : part->GetComponents<Engine::Component>()) components.Add(component);
        }
        for (const auto& populator : root->GetComponentsInChildren<UiPopulator>(true)) populators.Add(populator);
    }
    for (const auto& cell : cellDereferenceList) cell->Dereference(populators);
    for (const auto& selector : selectorDereferenceList) selector->Dereference(objects, components);
    for (const Ref<Engine::Object>& doomed : destroyObjectList) Engine::Destroy(doomed);
}

}
