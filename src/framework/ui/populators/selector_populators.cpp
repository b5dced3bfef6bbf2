// The selector populators that show a state at once and report nothing.

#include "framework/ui/populators/selector_populators.h"

#include "base/reflection.h"
#include "base/text.h"
#include "engine/ui/image.h"

namespace Zelvoran::Ui {

// Shows a selector's state by switching objects, an image, a prefab copy or particle systems, with
// each Refresh matching the state against stateList. The image and prefab kinds bind their values
// to defaults in Initialise, and Refresh reads them, so set-up must come first. The enable and
// particle kinds act only when TakeChange reports a change. The enable kind alone splits the state
// at commas, so several of its entries can apply together.
REGISTER_TYPE(UiSelectorPopulatorEnable);

void UiSelectorPopulatorEnable::Describe(Reflect<UiSelectorPopulatorEnable>& type) {
    DescribeStates(type, "enableList");
    type.Field("invert", &UiSelectorPopulatorEnable::invert);
}

void UiSelectorPopulatorEnable::Refresh() {
    if (!TakeChange()) return;
    const std::vector<std::string> names = Split(*previousState, ",");
    // The union is gathered before anything is switched. With state "a,b", an object listed under
    // both a and c is in the set, so the unmatched entry c cannot turn it off again. Objects that
    // no entry lists are left alone.
    OrderedSet<Ref<GameObject>> on;
    for (const EnableEntry& entry : stateList) {
        if (!std::ranges::count(names, entry.state)) continue;
        for (const Ref<GameObject>& object : entry.enableList) on.Add(object);
    }
    for (const Ref<GameObject>& object : on) object->SetActive(!invert);
    for (const EnableEntry& entry : stateList) {
        for (const Ref<GameObject>& object : entry.enableList) {
            if (!on.Contains(object)) object->SetActive(invert);
        }
    }
}

void UiSelectorPopulatorEnable::Dereference(const OrderedSet<Ref<GameObject>>& objectSet,
                                            const OrderedSet<Ref<Engine::Component>>&) {
    for (EnableEntry& entry : stateList) {
        OrderedSet<Ref<GameObject>> kept;
        for (const Ref<GameObject>& object : entry.enableList) {
            if (!objectSet.Contains(object)) kept.Add(object);
        }
        // The list is written back only when its length changed. A set holds an object once, so a
        // list that named one twice is shortened here too.
        if (kept.size() != entry.enableList.size()) entry.enableList = kept.ToList();
    }
}

void UiSelectorPopulatorEnable::ReplaceAllInstancesOfGameObjectWith(const Ref<GameObject>& replaceObject,
                                                                    const Ref<GameObject>& withObject) {
    for (EnableEntry& entry : stateList) std::ranges::replace(entry.enableList, replaceObject, withObject);
}

void EnableEntry::Describe(Reflect<EnableEntry>& type) { type.Field("enableList", &EnableEntry::enableList); }

void UiSelectorPopulatorImage::Refresh() {
    // There is no TakeChange test, so a new sprite or colour in the node shows even while the
    // state stays the same.
    const State* entry = ValidEntry();
    SetImageSprite(entry ? entry->spriteValue.Value() : defaultSprite);
    ImageGraphic().SetColour(entry ? entry->colourValue.Value() : defaultColour);
}

void UiSelectorPopulatorImage::Initialise() {
    // The base call captures the authored sprite and colour, which the loop then binds as
    // defaults, so it must run first.
    UiImageSelectorPopulatorOf::Initialise();
    for (State& state : stateList) {
        // An entry without a node keeps unbound values. ValidEntry turns it into null, so Refresh
        // never reads them.
        if (!state.Valid()) continue;
        state.spriteValue = {state.imageData->sprite, defaultSprite};
        state.colourValue = {state.imageData->colour, defaultColour};
    }
}

void UiSelectorPopulatorPrefab::Refresh() {
    const State* entry = CurrentEntry();
    const Shared<GameObject> wanted = entry && entry->Valid() ? entry->prefab.Value() : nullptr;
    // Templates are compared, not states: going from one state to another with the same template
    // keeps the copy.
    if (wanted.Get() != prefabReference.Get()) {
        prefabReference = wanted;
        // The old copy is shut down before it is destroyed, with the node it was set up with, as
        // the current entry may already name another.
        if (prefabInstance) prefabController.ShutdownInstance(*shownData);
        Engine::Destroy(std::exchange(prefabInstance, nullptr));
        // A non-null template implies a valid entry, so the dereference holds. Spawn instantiates
        // from prefabReference, which is why that is set above.
        if (wanted) Spawn(*entry);
    }
    prefabController.Refresh();
}

void UiSelectorPopulatorPrefab::Initialise() {
    const Ref<Engine::RectTransform> own = GetComponent<Engine::RectTransform>();
    for (State& state : stateList) {
        if (!state.Valid()) continue;
        state.prefab = {state.prefabData->prefab, nullptr};
        state.parent = {state.prefabData->parent, own};
    }
}

void UiSelectorPopulatorPrefab::Spawn(const State& entry) {
    shownData = entry.prefabData;
    // This is a local copy, so filling in the root leaves the entry's own value unchanged.
    RectTransformChild place = entry.parent.Value();
    // A child name with no root is looked for under this object, as the prefab populator does.
    if (!place.RootRectTransform) place.RootRectTransform = entry.parent.Default().RootRectTransform;
    prefabInstance = Engine::Instantiate(*prefabReference, {.parent = place.GetRectTransform()->GetGameObject()});
    prefabController.SetupInstance(shownData, *prefabInstance, entry.progress);
}

void UiParticleSelectorActivatePopulator::Refresh() {
    if (!TakeChange()) return;
    const ParticleState* current = CurrentEntry();
    // No matching entry gives an empty list, so every listed system is stopped. A system shared by
    // the current entry and another is found in this list and keeps playing.
    const auto on = current ? current->activateParticleSystemList : std::vector<Ref<Engine::ParticleSystem>>();
    for (const auto& system : on) system->Play();
    for (const ParticleState& entry : stateList) {
        for (const auto& system : entry.activateParticleSystemList) {
            if (!std::ranges::count(on, system)) system->Stop();
        }
    }
}

REGISTER_TYPE(UiSelectorPopulatorImage);
REGISTER_TYPE(UiSelectorPopulatorImageColour);
REGISTER_TYPE(UiSelectorPopulatorPrefab);
REGISTER_TYPE(UiSelectorPopulatorScrollView);
REGISTER_TYPE(UiParticleSelectorActivatePopulator);
REGISTER_TYPE(UiSelectorPopulatorText);
REGISTER_TYPE(UiSelectorPopulatorRawText);
REGISTER_TYPE(UiSelectorPopulatorGlyphra);
REGISTER_TYPE(UiSelectorPopulatorRawGlyphra);
}
