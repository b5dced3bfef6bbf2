/*
 * Dresses one character by swapping its body's mesh and material and by hanging copies of
 * accessories on its mount points. The outfit's accessories and the carried props are held in
 * separate lists, so that either set can be replaced without the other. Attach makes the copies
 * for both, while ClearEquipment works from the mount points and does not consult the lists.
 */
#include "game/world/characters/wardrobe.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/layers.h"
#include "game/ui/utilities/quennel_extensions.h"
#include "game/world/characters/character.h"

namespace Game {
namespace {

void DestroyAll(std::vector<Ref<GameObject>>& objects) {
    // The exchange empties the member list first, and the loop runs over its old contents.
    for (const Ref<GameObject>& object : std::exchange(objects, {})) Engine::Destroy(object);
}

}

void Wardrobe::SetOutfit(OutfitType type) {
    const Shared<Outfit> outfit = outfits ? outfits->GetOutfit(type) : nullptr;
    if (!outfit) return;
    SetSkin(*outfit->Skin());
    DestroyAll(currentOutfitAccessories);
    for (const Accessory& accessory : outfit->Accesories()) EquipOutFitAccesory(accessory);
}

void Wardrobe::SetSkin(const CharacterSkin& skin) {
    // With neither a model nor an error outfit, the present skin stays.
    const CharacterSkin* chosen = skin.model ? &skin : errorOutfit ? errorOutfit->Skin().Get() : nullptr;
    if (!chosen) return;
    const auto body = wearer->GetComponentInChildren<Engine::SkinnedMeshRenderer>();
    body->SetSharedMesh(chosen->model->GetComponentInChildren<Engine::SkinnedMeshRenderer>()->SharedMesh());
    body->SetSharedMaterial(chosen->material);
}

void Wardrobe::EquipOutFitAccesory(const Accessory& accessory) {
    if (accessory.accessory) currentOutfitAccessories.push_back(Attach(accessory));
}

void Wardrobe::EquipAccessory(const Accessory& accessory) {
    if (!accessory.accessory) return;
    const Ref<Transform> mount = wearer->GetMountPoint(accessory.location);
    std::erase_if(currentAccessories, [&](const Ref<GameObject>& held) {
        // Entries that have become empty are dropped here along with the prop on this mount.
        if (held && held->GetTransform().Parent() != mount) return false;
        Engine::Destroy(held);
        return true;
    });
    // The new prop is added after the removal, or it would be found on the mount and destroyed as
    // well.
    currentAccessories.push_back(Attach(accessory));
}

void Wardrobe::ClearAccessories() { DestroyAll(currentAccessories); }

void Wardrobe::ClearEquipment() {
    using enum AccessoryLocation;
    for (const AccessoryLocation location :
         {Head, Left_Hand, Left_Arm, Left_Foot, Right_Hand, Right_Arm, Right_Foot, Hip}) {
        const Ref<Transform> mount = wearer->GetMountPoint(location);
        if (!mount) continue;
        // Whatever hangs from the mount goes, including objects that were not attached by this
        // class.
        for (const Shared<GameObject>& child : mount->GetGameObject().Children()) Engine::Destroy(child);
    }
}

Ref<GameObject> Wardrobe::Attach(const Accessory& accessory) const {
    const Ref<GameObject> copy = Engine::Instantiate(*accessory.accessory);
    Transform& transform = copy->GetTransform();
    transform.SetParent(wearer->GetMountPoint(accessory.location));
    // The local pose is cleared after the parent is set, because it is relative to the mount; the
    // copy then sits exactly on it.
    transform.SetLocalPosition({});
    transform.SetLocalRotation({});
    QuennelExtensions::SetLayer(*copy, Engine::Layers::standard, true);
    return copy;
}

}
