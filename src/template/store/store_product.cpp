/*
 * Answers questions about one product from its class's rules in the manager and from two flags in
 * the saved game, keyed by the product's id. Nothing is cached here, so a replaced saved game
 * shows at once, and a changed id loses its flags.
 */
#include "template/store/store_product.h"

#include "framework/foundation/saving/save_game_manager.h"
#include "template/store/template_store_manager.h"

namespace Template {

using SelectMode = TemplateStoreManager::SelectMode;

StoreProduct::StoreProduct(TemplateStoreManager& manager, std::string id, std::string name, Shared<Engine::Sprite> icon,
                           Shared<Engine::Sprite> previewIcon, ProductClass productClass, bool prePurchased, int cost)
    : Manager(&manager),
      Id(std::move(id)),
      Name(std::move(name)),
      Icon(std::move(icon)),
      PreviewIcon(std::move(previewIcon)),
      Class(productClass),
      IndividualCost(cost) {
    // This writes and saves at construction, so the manager must already be able to give its save
    // manager.
    if (prePurchased) SetPurchased(true);
}

int StoreProduct::Cost() const {
    return Manager->ProductClassHasIndividualCost(Class) ? IndividualCost : Manager->GetProductClassCost(Class);
}

bool StoreProduct::Available() const { return Manager->IsProductClassAvailable(Class); }

bool StoreProduct::Affordable() const { return Manager->Currency() >= Cost(); }

void StoreProduct::Purchase() {
    // All three checks come before the first change, so a refused purchase leaves the currency and
    // the saved game as they were.
    if (Purchased()) throw InvalidOperationError("Already purchased");
    if (!Available()) throw InvalidOperationError("Product is not available");
    if (!Affordable()) throw InvalidOperationError("Cannot afford product");
    Manager->ForgetRemainingCounts();
    Manager->SetCurrency(Manager->Currency() - Cost());
    SetPurchased(true);
    Manager->LogPurchase(*this);
}

bool StoreProduct::Purchased() const { return Manager->GetSaveGameManager()->GetBoolean(PurchasedKey()); }

void StoreProduct::SetPurchased(bool value) {
    if (!value) throw InvalidOperationError("Cannot unpurchase products");
    Manager->GetSaveGameManager()->SetBoolean(PurchasedKey(), true);
    // Also when a handler of the currency's change counted what was left while this was still for sale.
    Manager->ForgetRemainingCounts();
    Manager->GetSaveGameManager()->Save();
}

bool StoreProduct::Selectable() const { return Manager->GetProductClassSelectMode(Class) != SelectMode::None; }

bool StoreProduct::Selected() const { return Selectable() && Manager->GetSaveGameManager()->GetBoolean(SelectedKey()); }

// Clearing is allowed even for a class that is not selectable, so an old flag can be removed;
// setting is ignored there.
void StoreProduct::SetSelected(bool value) {
    SaveGameManager& saves = *Manager->GetSaveGameManager();
    if (!value || Selectable()) saves.SetBoolean(SelectedKey(), value);
    if (value && Manager->GetProductClassSelectMode(Class) == SelectMode::Single) {
        // This product's own flag is already set, so it may be in the list and must be skipped.
        // With A selected, choosing B sets B and then clears A.
        for (const Shared<StoreProduct>& other : Manager->GetSelectedProducts(Class)) {
            if (other->Id != Id) saves.SetBoolean(other->SelectedKey(), false);
        }
    }
    saves.Save();
}

}
