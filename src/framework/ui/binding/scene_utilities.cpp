/*
 * Small components for UI scenes, registered by type and filled from described fields. The
 * disabler counts its users by the handles it has given out, and the spinner turns its object a
 * little each frame.
 */
#include "framework/ui/binding/scene_utilities.h"

#include "base/reflection.h"
#include "engine/render/sprite.h"
#include "engine/scene/time.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(GameObjectDisabler);
REGISTER_TYPE(UiSpinner);
REGISTER_TYPE(SpriteReference);
REGISTER_TYPE(AddSceneToBuild);

void GameObjectDisabler::Describe(Reflect<GameObjectDisabler>& type) { type.Field("id", &GameObjectDisabler::id); }

Shared<GameObjectDisabler::Handle> GameObjectDisabler::Disable() {
    const auto handle = MakeShared<Handle>(Bind(this, &GameObjectDisabler::OnHandleDisposed));
    handleSet.Add(handle);
    GetGameObject().SetActive(false);
    return handle;
}

void GameObjectDisabler::OnHandleDisposed(Handle& handle) {
    if (!handleSet.Remove(handle)) throw InvalidOperationError("Handle disposed twice");
    // With two handles out, disposing of the first leaves the object inactive, and the second
    // brings it back.
    if (handleSet.empty()) GetGameObject().SetActive(true);
}

void UiSpinner::Describe(Reflect<UiSpinner>& type) { type.Field("speed", &UiSpinner::speed); }

void UiSpinner::OnFrame() {
    Transform& transform = GetTransform();
    // Normalising keeps the rounding errors of one multiplication a frame from building up in the
    // quaternion.
    transform.SetLocalRotation(
        glm::normalize(transform.LocalRotation() * FromEuler({0, 0, speed * Engine::Time::Delta()})));
}

void SpriteReference::Describe(Reflect<SpriteReference>& type) { type.Field("sprite", &SpriteReference::sprite); }

}
