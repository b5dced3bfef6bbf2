/*
 * Runs an asset through its life: creating or copying ends in `Enable`, and `Dismantle` runs the
 * closing hooks for an enabled asset before marking it destroyed.
 */
#include "engine/scene/asset.h"

#include "base/value_type.h"
#include "engine/scene/logger.h"

namespace Engine {

REGISTER_TYPE(Engine::Asset);

void Asset::Enable() {
    if (!std::exchange(isEnabled, true)) Guard("OnEnable", [this] { OnEnable(); });
}

void Asset::Dismantle() {
    if (std::exchange(isEnabled, false)) {
        Guard("OnDisable", [this] { OnDisable(); });
        Guard("OnDestroy", [this] { OnDestroy(); });
    }
    MarkDestroyed();
}

Shared<Asset> CreateAsset(const TypeInfo& type) {
    const auto asset = Shared<Asset>::Adopt(type.Create<Asset>());
    asset->Enable();
    return asset;
}

Shared<Asset> CopyAsset(const Asset& original) {
    const auto copy = Shared<Asset>::Adopt(original.GetType().Create<Asset>());
    copy->SetName(original.Name());
    Copier copier;
    copier.Redirect(original, *copy);
    // Casting to void gives the address of the most derived object, the one whose class `GetType`
    // names.
    copier.CopyFields(original.GetType(), dynamic_cast<void*>(copy.Get()), dynamic_cast<const void*>(&original));
    Guard("OnAfterLoad", [&] { copy->OnAfterLoad(); });
    copy->Enable();
    return copy;
}

}
