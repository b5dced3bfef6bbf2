// The populators that show the template that a node names.

#include "framework/ui/populators/prefab_populators.h"

#include <algorithm>
#include "base/reflection.h"

namespace Zelvoran::Ui {

void UiPrefabPopulator::Initialise() {
    UiPrefabPopulatorOf::Initialise();
    controller.OnAnimationEvent.Add(data.Get(), &UiDataStorageNodePrefab::OnAnimationEvent);
    controller.OnEvent.Add(data.Get(), &UiDataStorageNodePrefab::OnEvent);
}

void UiParticlePrefabPopulator::Refresh() {
    UiPrefabPopulatorOf::Refresh();
    // Systems destroyed elsewhere have to go first, as the check below calls each one left.
    std::erase(particleSystemList, nullptr);
    if (isActive && !activeValue.Value()) Stop();
    // Once every system has run out, this lets the block below start them again while the node is
    // active. An empty list counts as run out too.
    if (std::ranges::none_of(particleSystemList, [](const auto& system) { return system->IsPlaying(); }))
        isActive = false;
    if (!isActive && activeValue.Value() && prefabInstance) {
        Attach();
        for (const auto& system : particleSystemList) system->Play();
        isActive = true;
    }
}

void UiParticlePrefabPopulator::Stop() {
    for (const auto& system : particleSystemList) {
        // Stop also runs from OnDisable, where Refresh has not just cleared out the null entries.
        if (system) system->Stop();
    }
    isActive = false;
}

REGISTER_TYPE(UiPrefabPopulator);
REGISTER_TYPE(UiParticlePrefabPopulator);
}
