/*
 * Binds the appearance data to named fields and answers lookups in it. The data nests: a list of
 * characters leads to their outfits, and an outfit to its skin and accessories, while props stand
 * apart and lead to accessories alone. A failed character lookup gives the error character, but a
 * failed outfit or prop lookup gives null, which the caller has to test for.
 */
#include "game/world/characters/appearance.h"

#include <algorithm>
#include <ranges>

#include "base/reflection.h"
#include "engine/render/material.h"

namespace Game {

REGISTER_TYPE(Game::CharacterSkin);
REGISTER_TYPE(Game::Outfit);
REGISTER_TYPE(Game::CharacterOutfits);
REGISTER_TYPE(Game::CharacterAppearanceData);
REGISTER_TYPE(Game::Accessories);
REGISTER_TYPE(Game::Props);

void Accessory::Describe(Reflect<Accessory>& type) {
    type.Field("location", &Accessory::location);
    type.Field("accessory", &Accessory::accessory);
}

void CharacterSkin::Describe(Reflect<CharacterSkin>& type) {
    type.Field("model", &CharacterSkin::model);
    type.Field("material", &CharacterSkin::material);
}

void Outfit::Describe(Reflect<Outfit>& type) {
    type.Field("type", &Outfit::type);
    type.Field("skin", &Outfit::skin).Required();
    type.Field("accesories", &Outfit::accesories);
}

void CharacterOutfits::Describe(Reflect<CharacterOutfits>& type) {
    type.Field("isMale", &CharacterOutfits::isMale);
    type.Field("DefaultOutfit", &CharacterOutfits::defaultOutfit).Required();
    type.Field("otherOutfits", &CharacterOutfits::otherOutfits);
}

Shared<Outfit> CharacterOutfits::GetOutfit(OutfitType type) const {
    // An entry of otherOutfits marked Default is not reached from here, as defaultOutfit answers
    // first.
    if (type == OutfitType::Default) return defaultOutfit;
    for (const Shared<Outfit>& outfit : otherOutfits | std::views::reverse) {
        if (outfit->GetOutfitType() == type) return outfit;
    }
    return nullptr;
}

void CharacterData::Describe(Reflect<CharacterData>& type) {
    type.Field("type", &CharacterData::type);
    type.Field("outfits", &CharacterData::outfits).Required();
}

void CharacterAppearanceData::Describe(Reflect<CharacterAppearanceData>& type) {
    type.Field("characters", &CharacterAppearanceData::characters);
    type.Field("errorCharacter", &CharacterAppearanceData::errorCharacter).Required();
}

Shared<CharacterOutfits> CharacterAppearanceData::GetRandomCharacter() const {
    // Relies on Range leaving out its upper bound: with four characters the index runs from 0 to
    // 3.
    return characters.empty() ? errorCharacter : characters[Engine::GetRandom().Range(0, CharacterCount())].outfits;
}

CharacterData CharacterAppearanceData::GetCharacter(int index, bool clampIndex) const {
    if (clampIndex) index = Clamp(index, 0, CharacterCount() - 1);
    // With four characters and no clamping, index 4 fails this test. An empty list fails it for
    // every index, clamped or not. The fallback's type stays at its default, Male_01, so type
    // alone does not reveal a fallback.
    return index >= 0 && index < CharacterCount() ? characters[index] : CharacterData{.outfits = errorCharacter};
}

Shared<CharacterOutfits> CharacterAppearanceData::GetCharacter(CharacterType type) const {
    const auto found = std::ranges::find(characters, type, &CharacterData::type);
    return found == characters.end() ? errorCharacter : found->outfits;
}

void Accessories::Describe(Reflect<Accessories>& type) {
    type.Field("accessories", &Accessories::accessories);
    // Lets a bare list stand for the whole asset: [a, b] is read as {"accessories": [a, b]}.
    type.Shorthand([](const Json& json) { return json.IsList() ? Json::Object({{"accessories", json}}) : json; });
}

void Prop::Describe(Reflect<Prop>& type) {
    type.Field("propType", &Prop::propType);
    type.Field("accessories", &Prop::accessories).Required();
}

void Props::Describe(Reflect<Props>& type) { type.Field("props", &Props::props); }

const Prop* Props::GetProp(const std::string& type) const {
    const auto found = std::ranges::find(props, type, &Prop::propType);
    // Points into the vector itself, so it holds only while props is unchanged. Of several with
    // one name the first wins.
    return found == props.end() ? nullptr : &*found;
}

}
