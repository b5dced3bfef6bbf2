/*
 * Registers the store's asset and manager with reflection, and describes the asset's two art
 * references under their field names.
 */
#include "game/startup/game_store_manager.h"

#include "base/reflection.h"
#include "engine/render/sprite.h"

namespace Game {

REGISTER_TYPE(Game::GameStoreAsset);
REGISTER_TYPE(Game::GameStoreManager);

void GameStoreAsset::Describe(Reflect<GameStoreAsset>& type) {
    type.Field("defaultIcon", &GameStoreAsset::defaultIcon);
    type.Field("purchaseEffectObject", &GameStoreAsset::purchaseEffectObject);
}

}
