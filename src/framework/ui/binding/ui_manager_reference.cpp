/*
 * When the component wakes, searches the loaded scenes for an initialiser and takes the first
 * manager it lists, at once or on the activation event.
 */
#include "framework/ui/binding/ui_manager_reference.h"

#include "engine/scene/scene.h"
#include "framework/core/base_manager.h"
#include "framework/core/hierarchy/initialiser.h"

namespace Zelvoran::Ui {
namespace {

// Looks at root objects only; the first match in scene order wins.
Ref<Initialiser> FindInitialiser() {
    for (const Ref<Engine::Scene>& scene : Engine::Slot<Engine::Scenes>().Loaded()) {
        for (const Shared<GameObject>& root : scene->Roots()) {
            if (const Ref<Initialiser> found = root->GetComponent<Initialiser>()) return found;
        }
    }
    return nullptr;
}

}

REGISTER_TYPE(UiManagerReference);

void UiManagerReference::OnWake() {
    initialiser = FindInitialiser();
    if (initialiser->Activated()) {
        FindManager();
    } else {
        initialiser->InitialiserHasActivated.Add(this, &UiManagerReference::FindManager);
    }
}

void UiManagerReference::FindManager() {
    // OnWake also calls this directly, with no handler added.
    initialiser->InitialiserHasActivated.RemoveAll(this);
    const std::vector<Ref<IUiManager>> managers = initialiser->GetManagerImplementerList<IUiManager>();
    // Null when the list is empty.
    uiManager = managers.empty() ? nullptr : managers.front();
}

}
