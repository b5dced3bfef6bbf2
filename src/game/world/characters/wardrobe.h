#pragma once

#include "game/world/characters/appearance.h"

namespace Game {

/// What one character wears and carries.
class Wardrobe {
public:
    explicit Wardrobe(const Ref<Character>& wearer) : wearer(wearer) {}

    /// Changes nothing when there is no such outfit.
    void SetOutfit(OutfitType type);
    /// A skin without a model gives way to that of the error outfit.
    void SetSkin(const CharacterSkin& skin);
    void EquipOutFitAccesory(const Accessory& accessory);
    /// Replaces the prop on the same mount point.
    void EquipAccessory(const Accessory& accessory);
    /// Takes the props; the outfit's accessories stay.
    void ClearAccessories();
    /// Empties every mount point.
    void ClearEquipment();

    Shared<CharacterOutfits> outfits;
    Shared<Outfit> errorOutfit;

private:
    Ref<GameObject> Attach(const Accessory& accessory) const;

    Ref<Character> wearer;
    std::vector<Ref<GameObject>> currentAccessories;
    std::vector<Ref<GameObject>> currentOutfitAccessories;
};

}
