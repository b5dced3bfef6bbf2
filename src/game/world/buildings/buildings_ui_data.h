#pragma once

#include "base/colour.h"
#include "game/prelude.h"
#include "template/data/idle_enumerations.h"

namespace Engine {
class Sprite;
}

namespace Game {

/// The picture and colour of one upgrade.
class ActivityItemData : public Engine::Asset {
public:
    static void Describe(Reflect<ActivityItemData>& type);

    std::string ItemId;
    Shared<Engine::Sprite> itemSprite;
    Colour itemColor = Colour::White();
};

/// The menus' art for each area and kind of upgrade. Each look-up takes the first match, or throws `KeyNotFoundError`.
class BuildingsUiData : public Engine::Asset {
public:
    struct BuildingUiData {
        static void Describe(Reflect<BuildingUiData>& type);

        AreaId areaId{};
        std::vector<Shared<ActivityItemData>> activityItemDatas;
        Shared<Engine::Sprite> areaSprite;
    };
    struct UpgradeTypeWithSprites {
        static void Describe(Reflect<UpgradeTypeWithSprites>& type);

        AreaClass areaClass{};
        UpgradeType upgradeType{};
        Shared<Engine::Sprite> upgradeSprite;
        Colour upgradeColor = Colour::White();
    };
    struct EliteUpgradeTypeWithSprites {
        static void Describe(Reflect<EliteUpgradeTypeWithSprites>& type);

        EliteUpgradeType upgradeType{};
        Shared<Engine::Sprite> upgradeSprite;
    };

    static void Describe(Reflect<BuildingsUiData>& type);

    const Shared<Engine::Sprite>& GetSpriteForUpgradeType(UpgradeType upgradeType, AreaClass areaClass) const;
    /// Whatever the class of the area.
    Colour GetSpriteColorForUpgradeType(UpgradeType upgradeType) const;
    const Shared<Engine::Sprite>& GetSpriteForEliteUpgradeType(EliteUpgradeType upgradeType) const;
    const BuildingUiData& GetDataForArea(AreaId areaId) const;
    /// The id's case does not matter.
    const Shared<ActivityItemData>& GetDataForUpgrade(AreaId areaId, const std::string& upgradeId) const;

private:
    std::vector<BuildingUiData> BuildingUiDatas;
    std::vector<UpgradeTypeWithSprites> upgradesTypeWithSprites;
    std::vector<EliteUpgradeTypeWithSprites> eliteUpgradeTypesWithSprites;
};

}
