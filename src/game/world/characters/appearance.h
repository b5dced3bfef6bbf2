#pragma once

#include <string>
#include <vector>

#include "game/world/forward.h"

namespace Engine {
class Material;
}

namespace Game {

enum class CharacterType { Male_01, Male_02, Male_03, Male_04, Female_01, Female_02, Female_03, Female_04 };
DESCRIBE_ENUM(CharacterType, Male_01, Male_02, Male_03, Male_04, Female_01, Female_02, Female_03, Female_04)

enum class OutfitType { Default, Secondary, Third, Fourth };
DESCRIBE_ENUM(OutfitType, Default, Secondary, Third, Fourth)

enum class AccessoryLocation { Head, Left_Hand, Left_Arm, Right_Hand, Right_Arm, Left_Foot, Right_Foot, Hip };
DESCRIBE_ENUM(AccessoryLocation, Head, Left_Hand, Left_Arm, Right_Hand, Right_Arm, Left_Foot, Right_Foot, Hip)

/// A template to attach at one of a character's mount points.
struct Accessory {
    static void Describe(Reflect<Accessory>& type);

    AccessoryLocation location{};
    Shared<GameObject> accessory;
};

/// The mesh, taken from a template, and the material of a character's body.
class CharacterSkin : public Engine::Asset {
public:
    static void Describe(Reflect<CharacterSkin>& type);

    Shared<GameObject> model;
    Shared<Engine::Material> material;
};

/// A skin and what is worn with it.
class Outfit : public Engine::Asset {
public:
    static void Describe(Reflect<Outfit>& type);

    OutfitType GetOutfitType() const { return type; }
    const Shared<CharacterSkin>& Skin() const { return skin; }
    const std::vector<Accessory>& Accesories() const { return accesories; }

private:
    OutfitType type{};
    Shared<CharacterSkin> skin;
    std::vector<Accessory> accesories;
};

/// The outfits of one kind of character.
class CharacterOutfits : public Engine::Asset {
public:
    static void Describe(Reflect<CharacterOutfits>& type);

    /// Of several with that type the last; empty when there is none.
    Shared<Outfit> GetOutfit(OutfitType type) const;
    bool IsMale() const { return isMale; }

    Shared<Outfit> defaultOutfit;
    std::vector<Shared<Outfit>> otherOutfits;

private:
    bool isMale = false;
};

struct CharacterData {
    static void Describe(Reflect<CharacterData>& type);

    CharacterType type{};
    Shared<CharacterOutfits> outfits;
};

/// The kinds of character that a spawner chooses from. Every query falls back to the error character.
class CharacterAppearanceData : public Engine::Asset {
public:
    static void Describe(Reflect<CharacterAppearanceData>& type);

    int CharacterCount() const { return static_cast<int>(characters.size()); }
    Shared<Outfit> ErrorOutfit() const { return errorCharacter->defaultOutfit; }
    Shared<CharacterOutfits> GetRandomCharacter() const;
    CharacterData GetCharacter(int index, bool clampIndex) const;
    Shared<CharacterOutfits> GetCharacter(CharacterType type) const;

private:
    std::vector<CharacterData> characters;
    Shared<CharacterOutfits> errorCharacter;
};

class Accessories : public Engine::Asset {
public:
    static void Describe(Reflect<Accessories>& type);

    const std::vector<Accessory>& AccessoriesList() const { return accessories; }

private:
    std::vector<Accessory> accessories;
};

/// A named set of accessories that a graph can hand to a character.
struct Prop {
    static void Describe(Reflect<Prop>& type);

    /// The list inside `accessories`.
    const std::vector<Accessory>& GetAccessories() const { return accessories->AccessoriesList(); }

    std::string propType;
    Shared<Accessories> accessories;
};

class Props : public Engine::Asset {
public:
    static void Describe(Reflect<Props>& type);

    /// Null when there is none.
    const Prop* GetProp(const std::string& type) const;

private:
    std::vector<Prop> props;
};

}
