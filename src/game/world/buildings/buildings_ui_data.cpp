/*
 * Describes the menus' art assets to reflection and finds single pieces of that art for callers.
 * Each table is a plain list scanned from front to back, so the order of the entries decides
 * between duplicates. The look-ups keep no state and change nothing. A missing entry ends in an
 * exception and not in an empty sprite, so callers need no null result for it, but must ask only
 * for keys the asset holds.
 */
#include "game/world/buildings/buildings_ui_data.h"

#include "base/reflection.h"
#include "base/text.h"
#include "engine/render/sprite.h"

REGISTER_TYPE(Game::ActivityItemData);
REGISTER_TYPE(Game::BuildingsUiData);

namespace Game {

namespace {

// Builds the error and leaves the `throw` to the caller, so that each look-up visibly ends there
// and needs no return value after its loop.
template <class Type>
KeyNotFoundError NoDataFor(Type upgradeType) {
    return KeyNotFoundError("No Data for upgrade type " + EnumName(upgradeType));
}

}

void ActivityItemData::Describe(Reflect<ActivityItemData>& type) {
    type.Field("ItemId", &ActivityItemData::ItemId);
    type.Field("itemSprite", &ActivityItemData::itemSprite);
    type.Field("itemColor", &ActivityItemData::itemColor);
}

void BuildingsUiData::BuildingUiData::Describe(Reflect<BuildingUiData>& type) {
    type.Field("AreaId", &BuildingUiData::areaId);
    type.Field("activityItemDatas", &BuildingUiData::activityItemDatas);
    type.Field("areaSprite", &BuildingUiData::areaSprite);
}

void BuildingsUiData::UpgradeTypeWithSprites::Describe(Reflect<UpgradeTypeWithSprites>& type) {
    type.Field("areaClass", &UpgradeTypeWithSprites::areaClass);
    type.Field("upgradeType", &UpgradeTypeWithSprites::upgradeType);
    type.Field("upgradeSprite", &UpgradeTypeWithSprites::upgradeSprite);
    type.Field("upgradeColor", &UpgradeTypeWithSprites::upgradeColor);
}

void BuildingsUiData::EliteUpgradeTypeWithSprites::Describe(Reflect<EliteUpgradeTypeWithSprites>& type) {
    type.Field("upgradeType", &EliteUpgradeTypeWithSprites::upgradeType);
    type.Field("upgradeSprite", &EliteUpgradeTypeWithSprites::upgradeSprite);
}

void BuildingsUiData::Describe(Reflect<BuildingsUiData>& type) {
    type.Field("BuildingUiDatas", &BuildingsUiData::BuildingUiDatas);
    type.Field("upgradesTypeWithSprites", &BuildingsUiData::upgradesTypeWithSprites);
    type.Field("eliteUpgradeTypesWithSprites", &BuildingsUiData::eliteUpgradeTypesWithSprites);
}

// Both keys must match, so one upgrade type can have a different sprite in each class of area. The
// reference points into this asset's own list and holds only as long as that entry does.
const Shared<Engine::Sprite>& BuildingsUiData::GetSpriteForUpgradeType(UpgradeType upgradeType,
                                                                       AreaClass areaClass) const {
    for (const UpgradeTypeWithSprites& entry : upgradesTypeWithSprites) {
        if (entry.upgradeType == upgradeType && entry.areaClass == areaClass) return entry.upgradeSprite;
    }
    throw NoDataFor(upgradeType);
}

// If two classes of area list the same type with different colours, the earlier entry gives the
// colour for both.
Colour BuildingsUiData::GetSpriteColorForUpgradeType(UpgradeType upgradeType) const {
    for (const UpgradeTypeWithSprites& entry : upgradesTypeWithSprites) {
        if (entry.upgradeType == upgradeType) return entry.upgradeColor;
    }
    throw NoDataFor(upgradeType);
}

const Shared<Engine::Sprite>& BuildingsUiData::GetSpriteForEliteUpgradeType(EliteUpgradeType upgradeType) const {
    for (const EliteUpgradeTypeWithSprites& entry : eliteUpgradeTypesWithSprites) {
        if (entry.upgradeType == upgradeType) return entry.upgradeSprite;
    }
    throw NoDataFor(upgradeType);
}

const BuildingsUiData::BuildingUiData& BuildingsUiData::GetDataForArea(AreaId areaId) const {
    for (const BuildingUiData& entry : BuildingUiDatas) {
        if (entry.areaId == areaId) return entry;
    }
    throw KeyNotFoundError("No Data for area " + EnumName(areaId));
}

// The scan goes on past an area's entry that lacks the id. If an area has two entries and only the
// second lists the upgrade, the item is still found, whereas `GetDataForArea` would return the
// first entry.
const Shared<ActivityItemData>& BuildingsUiData::GetDataForUpgrade(AreaId areaId, const std::string& upgradeId) const {
    for (const BuildingUiData& entry : BuildingUiDatas) {
        if (entry.areaId != areaId) continue;
        for (const Shared<ActivityItemData>& item : entry.activityItemDatas) {
            if (EqualsIgnoringCase(item->ItemId, upgradeId)) return item;
        }
    }
    throw KeyNotFoundError("No Data for " + EnumName(areaId) + " with the upgrade Id " + upgradeId);
}

}
