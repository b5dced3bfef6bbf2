/*
 * Runs a store: its currency lives in the save, while its products come from the game through
 * Activate and are cached once supplied. The product map and the remaining counts are built from
 * that list, and neither is cached before the list is there. Class rules such as cost, select mode
 * and combined button come from virtual methods and are asked for afresh on each use. Queries by
 * class filter the cached list, so the first of them may be what builds it.
 */
#include "template/store/template_store_manager.h"

#include <algorithm>

#include "framework/foundation/debug_manager.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "template/analytics/template_analytics_manager.h"
#include "template/startup/base_template_initialiser.h"

namespace Template {

void TemplateStoreManager::OnInitialise() {
    Manager::OnInitialise();
    debugManager = GetInitialiser()->AcquireManager<DebugManager>();
}

void TemplateStoreManager::OnShutdown() {
    debugManager = nullptr;
    Manager::OnShutdown();
}

Ref<SaveGameManager> TemplateStoreManager::GetSaveGameManager() const {
    return GetInitialiser().Cast<SceneInitialiser>()->GetSaveGameManager();
}

// A negative saved value reads as 0, so the affordability checks can count on a currency of at
// least 0.
int TemplateStoreManager::Currency() const {
    return std::max(GetSaveGameManager()->GetInt(CurrencyKey, DefaultCurrency()), 0);
}

void TemplateStoreManager::SetCurrency(int value) {
    const int previous = Currency();
    if (value == previous) return;
    GetSaveGameManager()->SetInt(CurrencyKey, value);
    // Saved before the notification goes out, so listeners that read Currency() find the new value
    // already stored.
    GetSaveGameManager()->Save();
    Trigger(CurrencyChangeNotification(*this, previous, value));
}

// The sum is made in double, so 2147483000 + 10000 does not overflow int before Saturate turns it
// back into one.
void TemplateStoreManager::AwardCurrency(int amount) { SetCurrency(Saturate(double(Currency()) + amount)); }

const TemplateStoreManager::Products& TemplateStoreManager::ProductList() {
    if (!cachedProductList) {
        static const Products none;
        cachedProductList = Activate();
        // Nothing is cached in this case, so the next call tries Activate again.
        if (!cachedProductList) return none;
        std::erase_if(*cachedProductList, [](const Shared<Product>& product) { return !product->Available(); });
        // Must follow the assignment to the cache: CheckSelection comes back into ProductList
        // through ProductsOf, and with the cache still empty it would activate again without end.
        CheckSelection();
    }
    return *cachedProductList;
}

// Gives each available single-select class with a shared cost a selection, if it lacks one and the
// player owns a product in it. The first owned product in list order is taken. The mode is tested
// before GetSelectedProduct is called, because that throws for other modes.
void TemplateStoreManager::CheckSelection() {
    for (const ProductClass productClass : EnumValues<ProductClass>()) {
        if (!IsProductClassAvailable(productClass) || ProductClassHasIndividualCost(productClass)) continue;
        if (GetProductClassSelectMode(productClass) != SelectMode::Single || GetSelectedProduct(productClass)) continue;
        const Products products = ProductsOf(productClass);
        const auto owned = std::ranges::find_if(products, &Product::Purchased);
        if (owned != products.end()) (*owned)->SetSelected(true);
    }
}

TemplateStoreManager::Products TemplateStoreManager::ProductsOf(ProductClass productClass) {
    // A copy of the list, so erasing from it leaves the cache whole. The products themselves are
    // shared, not copied.
    Products products = ProductList();
    std::erase_if(products, [&](const Shared<Product>& product) { return product->Class != productClass; });
    return products;
}

const OrderedMap<ProductClass, TemplateStoreManager::Products>& TemplateStoreManager::ProductMap() {
    if (cachedProductMap) return *cachedProductMap;
    OrderedMap<ProductClass, Products> map;
    for (const ProductClass productClass : EnumValues<ProductClass>()) map.Add(productClass, ProductsOf(productClass));
    // Tested after the loop, since ProductsOf may have filled the list during it.
    if (cachedProductList) return *(cachedProductMap = std::move(map));
    // Nothing is kept until the game can supply its products.
    static const OrderedMap<ProductClass, Products> empty = map;
    return empty;
}

// A class with 9 products, 4 of them bought, gets 5. One that is bought out stays in the map with
// 0, while one without products has no entry. The reference points into a cache that
// ForgetRemainingCounts resets, so don't hold it across a purchase.
const OrderedMap<ProductClass, int>& TemplateStoreManager::ProductsRemainingMap() {
    if (cachedProductsRemainingMap) return *cachedProductsRemainingMap;
    OrderedMap<ProductClass, int> remaining;
    for (const auto& [productClass, products] : ProductMap()) {
        if (products.empty()) continue;
        remaining.Add(productClass, int(std::ssize(products) - std::ranges::count_if(products, &Product::Purchased)));
    }
    if (cachedProductList) return *(cachedProductsRemainingMap = std::move(remaining));
    static const OrderedMap<ProductClass, int> none;
    return none;
}

bool TemplateStoreManager::ProductClassHasIndividualCost(ProductClass productClass) const {
    return GetProductClassCost(productClass) == IndividualCost;
}

// True for any class with individual costs, as its cost is 0. Ask the products themselves there.
bool TemplateStoreManager::IsProductClassAffordable(ProductClass productClass) const {
    return Currency() >= GetProductClassCost(productClass);
}

// With 250 currency, a class cost of 100 and 5 products left, the answer is the smaller of 2 and
// 5. The test for individual costs also keeps a cost of 0 out of the division. In the other branch
// each product is judged alone, with nothing deducted for the rest.
int TemplateStoreManager::GetAffordableProductCount(ProductClass productClass) {
    if (!ProductClassHasIndividualCost(productClass)) {
        return std::min(Currency() / GetProductClassCost(productClass), ProductsRemainingMap().GetOr(productClass));
    }
    const auto canBuy = [](const Shared<Product>& product) { return !product->Purchased() && product->Affordable(); };
    return int(std::ranges::count_if(ProductsOf(productClass), canBuy));
}

bool TemplateStoreManager::ShowProductClass(ProductClass productClass) {
    return HasProductsOfClass(productClass) && !UseCombinedButtonForProductClass(productClass);
}

std::vector<ProductClass> TemplateStoreManager::CombinedClasses() {
    std::vector<ProductClass> classes = EnumValues<ProductClass>();
    std::erase_if(classes, [this](ProductClass productClass) {
        return !HasProductsOfClass(productClass) || !UseCombinedButtonForProductClass(productClass);
    });
    return classes;
}

void TemplateStoreManager::ForEachCombined(const Action<ProductClass>& action) {
    for (const ProductClass productClass : CombinedClasses()) action(productClass);
}

ProductClass TemplateStoreManager::CombinedProductClass() {
    std::vector<ProductClass> classes = CombinedClasses();
    // A class with individual costs would count as affordable at 0, so it is dropped before the
    // comparison.
    std::erase_if(classes, [this](ProductClass productClass) { return GetProductClassCost(productClass) <= 0; });
    if (classes.empty()) throw InvalidOperationError("No combined product class has a cost");
    return std::ranges::max(classes, {}, [this](ProductClass productClass) {
        // Pairs compare affordability first, then cost. With 300 currency and costs of 200, 500
        // and 250, the 250 class wins; with 100 currency none is affordable and the 500 class
        // wins.
        return std::pair(IsProductClassAffordable(productClass), GetProductClassCost(productClass));
    });
}

Shared<StoreProduct> TemplateStoreManager::GetSelectedProduct(ProductClass productClass) {
    if (const SelectMode mode = GetProductClassSelectMode(productClass); mode != SelectMode::Single) {
        throw ArgumentError(
            Concat("Product class: ", productClass, ": mode: ", mode, ": does not have a single selected product"));
    }
    const Products selected = GetSelectedProducts(productClass);
    // Null when nothing is selected. Should several products be selected, the first in list order
    // is returned.
    return selected.empty() ? nullptr : selected.front();
}

TemplateStoreManager::Products TemplateStoreManager::GetSelectedProducts(ProductClass productClass) {
    if (const SelectMode mode = GetProductClassSelectMode(productClass); mode == SelectMode::None) {
        throw ArgumentError(Concat("Product class: ", productClass, ": mode: ", mode, ": cannot have selected items"));
    }
    Products products = ProductsOf(productClass);
    std::erase_if(products, [](const Shared<Product>& product) { return !product->Selected(); });
    return products;
}

// Currency and counts are read at the time of the call, so they reflect this purchase only if the
// caller has already charged for it and forgotten the old counts.
void TemplateStoreManager::LogPurchase(const Product& product) {
    GetInitialiser().Cast<BaseTemplateInitialiser>()->GetAnalyticsManager()->LogPurchase(product, Currency(),
                                                                                         ProductsRemainingMap());
}

}
