#pragma once

#include "framework/core/manager.h"
#include "template/store/store_product.h"

namespace Zelvoran {
class DebugManager;
class SaveGameManager;
}

namespace Template {

/// A store whose products cost a currency of its own. A game supplies the products and the rules of their classes.
class TemplateStoreManager : public Manager {
public:
    using Product = StoreProduct;
    using Products = std::vector<Shared<Product>>;
    using ProductClass = Template::ProductClass;
    enum class SelectMode { None, Single, Multiple };
    enum class PageMode { Nine, Four };

    struct CurrencyChangeNotification : BaseNotification {
        CurrencyChangeNotification(TemplateStoreManager& manager, int from, int to)
            : Manager(&manager), From(from), To(to) {}

        Ref<TemplateStoreManager> Manager;
        int From;
        int To;
    };

    static constexpr const char* Key = "StoreManager";
    static constexpr const char* CurrencyKey = "StoreManager_Currency";
    /// The cost of a class whose products each have their own.
    static constexpr int IndividualCost = 0;

    virtual int GetProductClassCost(ProductClass productClass) const = 0;
    virtual std::string GetProductClassTitle(ProductClass productClass) const = 0;
    virtual std::string GetProductClassSubtitle(ProductClass productClass) const = 0;
    virtual std::string CombinedMenuSubtitle() const = 0;
    virtual std::string GetProductClassMenuSubtitle(ProductClass productClass) const = 0;
    virtual bool IsProductClassAvailable(ProductClass productClass) const = 0;
    virtual bool UseCombinedButtonForProductClass(ProductClass productClass) const = 0;
    virtual SelectMode GetProductClassSelectMode(ProductClass productClass) const = 0;
    virtual PageMode GetProductClassPageMode(ProductClass productClass) const = 0;
    virtual Ref<GameObject> GetPurchaseEffectObject(ProductClass productClass) const = 0;
    virtual bool ShowPurchaseEffect(ProductClass productClass) const = 0;
    virtual int DefaultCurrency() const = 0;
    virtual int RewardCurrency() const = 0;
    /// All the products, or none while the store cannot be built yet.
    virtual std::optional<Products> Activate() = 0;

    int Currency() const;
    void SetCurrency(int value);
    void AwardCurrency(int amount);
    void DebugAddCurrency() { AwardCurrency(10000); }

    /// Those of the available classes. Empty until the game can supply them.
    const Products& ProductList();
    bool Available() { return !ProductList().empty(); }
    /// Has every class.
    const OrderedMap<ProductClass, Products>& ProductMap();
    /// How many are still to buy, of each class that has products.
    const OrderedMap<ProductClass, int>& ProductsRemainingMap();
    bool HasProductsOfClass(ProductClass productClass) { return !ProductsOf(productClass).empty(); }

    bool ProductClassHasIndividualCost(ProductClass productClass) const;
    bool IsProductClassAffordable(ProductClass productClass) const;
    int GetAffordableProductCount(ProductClass productClass);

    bool ShowCombined() { return !CombinedClasses().empty(); }
    bool ShowProductClass(ProductClass productClass);
    void ForEachCombined(const Action<ProductClass>& action);
    /// The dearest combined class that the player can afford, or else the dearest. Throws when none has a cost.
    ProductClass CombinedProductClass();

    /// These throw `ArgumentError` for a class whose select mode does not fit.
    Shared<Product> GetSelectedProduct(ProductClass productClass);
    Products GetSelectedProducts(ProductClass productClass);

protected:
    void OnInitialise() override;
    void OnShutdown() override;

    const Ref<DebugManager>& GetDebugManager() const { return debugManager; }

private:
    friend class StoreProduct;

    Ref<SaveGameManager> GetSaveGameManager() const;
    Products ProductsOf(ProductClass productClass);
    std::vector<ProductClass> CombinedClasses();
    void CheckSelection();
    void ForgetRemainingCounts() { cachedProductsRemainingMap.reset(); }
    void LogPurchase(const Product& product);

    Ref<DebugManager> debugManager;
    std::optional<Products> cachedProductList;
    /// Made once the product list is there.
    std::optional<OrderedMap<ProductClass, Products>> cachedProductMap;
    /// Forgotten whenever a product is bought.
    std::optional<OrderedMap<ProductClass, int>> cachedProductsRemainingMap;
};

DESCRIBE_ENUM(TemplateStoreManager::SelectMode, None, Single, Multiple)
DESCRIBE_ENUM(TemplateStoreManager::PageMode, Nine, Four)

/// For the event bus.
struct NotificationStoreChange : BaseNotification {};

}
