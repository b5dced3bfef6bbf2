/*
 * Boots a scene with the store manager and checks that it offers no products, refuses to activate
 * and throws when asked for a cost or a currency, while a store art asset still loads from
 * content.
 */
#include "engine/content/content.h"
#include "engine/render/sprite.h"
#include "game/startup/game_store_manager.h"
#include "support/framework/framework_test.h"

namespace Game {
namespace {

class GameStoreTest : public Testing::FrameworkTest {};

// Content may describe the store's art, but the store itself sells nothing and answers no question about it.
TEST_F(GameStoreTest, TheStoreHasNoProductsAndItsArtLoads) {
    BootScene<GameStoreManager>();
    const Ref<GameStoreManager> store = GetManager<GameStoreManager>();
    EXPECT_FALSE(store->Available());
    EXPECT_TRUE(store->ProductList().empty());
    EXPECT_FALSE(store->Activate());
    EXPECT_THROW(store->GetProductClassCost(ProductClass::Basic), NotImplementedError);
    EXPECT_THROW(store->DefaultCurrency(), NotImplementedError);

    // The art refers to this template as "@effect", so its object must turn up under the name
    // Sparkle.
    AddFile("effect.template.json", R"({"name": "Sparkle"})");
    AddFile("store_art.json", R"({"type": "GameStoreAsset", "purchaseEffectObject": "@effect"})");
    const auto art = Engine::Slot<Engine::Content>().Load<GameStoreAsset>("store_art");
    ASSERT_TRUE(art->purchaseEffectObject);
    EXPECT_EQ(art->purchaseEffectObject->Name(), "Sparkle");
    // The JSON gives no icon, and the field stays empty without failing the load.
    EXPECT_FALSE(art->defaultIcon);
}

}
}
