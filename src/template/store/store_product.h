#pragma once

#include "template/prelude.h"

namespace Engine {
class Sprite;
}

namespace Template {

class TemplateStoreManager;

enum class ProductClass { Basic, Premium, Special, Environment };
DESCRIBE_ENUM(ProductClass, Basic, Premium, Special, Environment)

/// One thing to buy in a `TemplateStoreManager`. Its state is in the saved game.
class StoreProduct {
public:
    StoreProduct(TemplateStoreManager& manager, std::string id, std::string name, Shared<Engine::Sprite> icon,
                 Shared<Engine::Sprite> previewIcon, ProductClass productClass, bool prePurchased, int cost);

    bool Available() const;
    bool Affordable() const;
    /// Throws `InvalidOperationError` when it is owned already, not available or too dear.
    void Purchase();
    bool Purchased() const;
    /// Throws for false.
    void SetPurchased(bool value);

    bool Selectable() const;
    bool Selected() const;
    /// Where a class has one selected product, it takes the other's place.
    void SetSelected(bool value);

    std::string PurchasedKey() const { return "StoreManager_Purchased_" + Id; }
    std::string SelectedKey() const { return "StoreManager_Selected_" + Id; }

    const Ref<TemplateStoreManager> Manager;
    const std::string Id;
    const std::string Name;
    const Shared<Engine::Sprite> Icon;
    const Shared<Engine::Sprite> PreviewIcon;
    const ProductClass Class;
    const int IndividualCost;

private:
    int Cost() const;
};

}
