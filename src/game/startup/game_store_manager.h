#pragma once

#include "game/prelude.h"
#include "template/store/template_store_manager.h"

namespace Engine {
class Sprite;
}

namespace Game {

/// The art of a store of the template's own kind. The game sells through its heads-up display instead.
class GameStoreAsset : public Engine::Asset {
public:
    static void Describe(Reflect<GameStoreAsset>& type);

    Shared<Engine::Sprite> defaultIcon;
    Shared<GameObject> purchaseEffectObject;
};

/// The template's store, which this game does not open: it has no products, and any question about their classes
/// throws `NotImplementedError`.
class GameStoreManager : public TemplateStoreManager {
public:
    int GetProductClassCost(ProductClass) const override { throw NotImplementedError(); }
    std::string GetProductClassTitle(ProductClass) const override { throw NotImplementedError(); }
    std::string GetProductClassSubtitle(ProductClass) const override { throw NotImplementedError(); }
    std::string CombinedMenuSubtitle() const override { throw NotImplementedError(); }
    std::string GetProductClassMenuSubtitle(ProductClass) const override { throw NotImplementedError(); }
    bool IsProductClassAvailable(ProductClass) const override { throw NotImplementedError(); }
    bool UseCombinedButtonForProductClass(ProductClass) const override { throw NotImplementedError(); }
    SelectMode GetProductClassSelectMode(ProductClass) const override { throw NotImplementedError(); }
    PageMode GetProductClassPageMode(ProductClass) const override { throw NotImplementedError(); }
    Ref<GameObject> GetPurchaseEffectObject(ProductClass) const override { throw NotImplementedError(); }
    bool ShowPurchaseEffect(ProductClass) const override { throw NotImplementedError(); }
    int DefaultCurrency() const override { throw NotImplementedError(); }
    int RewardCurrency() const override { throw NotImplementedError(); }
    std::optional<Products> Activate() override { return std::nullopt; }
};

}
