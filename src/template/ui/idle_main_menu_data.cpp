/*
 * Describes the fields of two panel data classes to the reflection system and looks up sprites in
 * the first. Node fields come from the same node-list macros that declare them in the header, so
 * the two sides cannot drift apart, while fields outside those lists are described by hand. The
 * nested structs have a `Describe` of their own, reached through the panel fields that hold them.
 */
#include "template/ui/idle_main_menu_data.h"

#include "framework/ui/binding/all_nodes.h"
#include "template/ui/bounce.h"
#include "template/ui/template_nodes.h"

namespace Template {

REGISTER_TYPE(UiDataPanelIdleMainMenu);
REGISTER_TYPE(UiDataPanelIdleMainMenuSpin);

// The parameter must be named `type`, because the macro uses that name and takes the owning struct
// from its `Reflect<Menu>` type.
void UiDataPanelIdleMainMenu::Menu::Describe(Reflect<Menu>& type) { REWARD_MENU_NODES(DESCRIBE_NODES); }

void UiDataPanelIdleMainMenu::UpgradeSprites::Describe(Reflect<UpgradeSprites>& type) {
    UPGRADE_SPRITE_NODES(DESCRIBE_NODES);
}

// Maps one upgrade kind to one field. A new `IdleUpgrade` value compiles without a case here but
// throws at its first lookup, so add its sprite to `UPGRADE_SPRITE_NODES` and its case here
// together.
Shared<Ui::UiDataStorageNodeSpriteValue> UiDataPanelIdleMainMenu::UpgradeSprites::GetSprite(IdleUpgrade upgrade) const {
    switch (upgrade) {
        case IdleUpgrade::InputRate: return inputRateSprite;
        case IdleUpgrade::InputCapacity1: return inputCapacity1Sprite;
        case IdleUpgrade::InputCapacity2: return inputCapacity2Sprite;
        case IdleUpgrade::Product: return productSprite;
        case IdleUpgrade::ProcessingRate: return processingRateSprite;
        case IdleUpgrade::ProcessingCapacity1: return processingCapacity1Sprite;
        case IdleUpgrade::ProcessingCapacity2: return processingCapacity2Sprite;
        case IdleUpgrade::OutputRate: return outputRateSprite;
        case IdleUpgrade::OutputCapacity1: return outputCapacity1Sprite;
        case IdleUpgrade::OutputCapacity2: return outputCapacity2Sprite;
        case IdleUpgrade::DeliveryRate: return deliveryRateSprite;
        case IdleUpgrade::DeliveryCapacity1: return deliveryCapacity1Sprite;
        case IdleUpgrade::DeliveryCapacity2: return deliveryCapacity2Sprite;
        default: throw NotImplementedError("Upgrade type: " + EnumName(upgrade) + ": is not yet implemented");
    }
}

// Fields that are not in `MAIN_MENU_NODES` need a line of their own here, or content cannot fill
// them. The sprite lists are not marked `MadeWhenAbsent`: a vector left out by content simply
// stays empty.
void UiDataPanelIdleMainMenu::Describe(Reflect<UiDataPanelIdleMainMenu>& type) {
    MAIN_MENU_NODES(DESCRIBE_NODES);
    type.Field("levelUp", &UiDataPanelIdleMainMenu::levelUp).MadeWhenAbsent();
    type.Field("offlineReward", &UiDataPanelIdleMainMenu::offlineReward).MadeWhenAbsent();
    type.Field("reward", &UiDataPanelIdleMainMenu::reward).MadeWhenAbsent();
    type.Field("upgradeSprites", &UiDataPanelIdleMainMenu::upgradeSprites).MadeWhenAbsent();
    type.Field("ornamentSpriteList", &UiDataPanelIdleMainMenu::ornamentSpriteList);
    type.Field("worldSpriteList", &UiDataPanelIdleMainMenu::worldSpriteList);
    type.Field("zoneSpriteList", &UiDataPanelIdleMainMenu::zoneSpriteList);
    type.Field("battleMenu", &UiDataPanelIdleMainMenu::battleMenu).MadeWhenAbsent();
}

// Searches in list order, so the first of two sprites with the same name wins. Each entry up to
// the match is dereferenced and must not be null.
Shared<UiDataStorageNodeNamedSpriteValue> UiDataPanelIdleMainMenu::GetOrnamentSprite(const std::string& id) const {
    for (const auto& sprite : ornamentSpriteList) {
        if (sprite->spriteName == id) return sprite;
    }
    return {};
}

// `curveList` is no node and so is described by hand beside the list.
void UiDataPanelIdleMainMenuSpin::Describe(Reflect<UiDataPanelIdleMainMenuSpin>& type) {
    SPIN_NODES(DESCRIBE_NODES);
    type.Field("curveList", &UiDataPanelIdleMainMenuSpin::curveList);
}

}
