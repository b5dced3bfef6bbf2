/*
 * Takes products from catalogue to confirmed purchase and keeps in the save game what is owned or
 * awaited. BeginCatalogue opens a catalogue, AddProduct fills it and Activate hands it to the
 * store, whose answer comes back through the listener. A purchase waits in purchaseOperationMap
 * until the listener takes it out to report the outcome; the store's transaction stays open until
 * ConfirmPurchase. Ownership is saved in two flags for each non-consumable, which are checked
 * against the store's receipts and carried over when the save game is replaced.
 */
#include "framework/services/iap/iap_manager.h"

#include "base/random.h"
#include "framework/content/json/json_dot_net_helper.h"
#include "framework/core/scenes/scene_initialiser.h"
#include "framework/foundation/debug_manager.h"
#include "framework/foundation/device/application_helper.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "framework/services/iap/iap_listeners.h"

namespace Zelvoran::Iap {
namespace {

using ::Platform::Store;

// Saved as "IapManager_NonConsumable_" and "IapManager_RemovableNonConsumable_", then the product's id.
std::string OwnedKey(const std::string& id) { return IapManager::IapManagerNonConsumableKey + ("_" + id); }
std::string RemovableKey(const std::string& id) { return IapManager::IapManagerRemovableNonConsumableKey + ("_" + id); }

bool IsNonConsumable(const Product& product) { return product.definition.type == ProductType::NonConsumable; }

// The unregister methods pass their tokens through here as well, so an empty token throws the same
// error.
void RequireAction(const auto& action) {
    if (!action) throw ArgumentError("Supplied action cannot be null");
}

}

void IapManager::OnInitialise() {
    Manager::OnInitialise();
    // This also creates the listener, which OnPause uses without a check, so it has to happen
    // before the first pause.
    BeginCatalogue();
    // Kept so that shutdown unsubscribes from the same object that was subscribed to, without
    // going through the scene initialiser again.
    watchedSaveGameManager = GetSaveGameManager();
    watchedSaveGameManager->SaveGameWillBeReplaced.Add(this, &IapManager::OnBeforeReplaceSaveGame);
    watchedSaveGameManager->SaveGameHasBeenReplaced.Add(this, &IapManager::OnAfterReplaceSaveGame);
}

void IapManager::OnShutdown() {
    if (watchedSaveGameManager) {
        watchedSaveGameManager->SaveGameWillBeReplaced.RemoveAll(this);
        watchedSaveGameManager->SaveGameHasBeenReplaced.RemoveAll(this);
    }
    Manager::OnShutdown();
}

void IapManager::OnPause(bool paused) {
    Manager::OnPause(paused);
    listener->OnPause(paused);
    if (!paused) CheckRemovedProducts();
}

Ref<SceneInitialiser> IapManager::GetSceneInitialiser() const { return GetInitialiser().Cast<SceneInitialiser>(); }

Ref<DebugManager> IapManager::GetDebugManager() const { return GetSceneInitialiser()->GetDebugManager(); }

Ref<SaveGameManager> IapManager::GetSaveGameManager() const { return GetSceneInitialiser()->GetSaveGameManager(); }

Shared<IapListener> IapManager::CreateListener() { return MakeShared<AndroidListener>(*this); }

void IapManager::BeginCatalogue() {
    const bool isAmazon =
        Helper::ApplicationHelper::CurrentPlatform() == Helper::ApplicationConfiguration::Platform::Amazon;
    // A new listener each time, because a listener's busy flag starts out true and never rises
    // again. Reusing one would let it look finished during a second initialisation.
    listener = CreateListener();
    configurationBuilder =
        Store::Catalogue{.storefront = isAmazon ? Store::Storefront::Amazon : Store::Storefront::GooglePlay};
}

Store::Catalogue& IapManager::OpenCatalogue() {
    if (!configurationBuilder) throw InvalidOperationError("The catalogue has been handed to the store");
    return *configurationBuilder;
}

void IapManager::AddProduct(const std::string& id, ProductType type) { OpenCatalogue().products.push_back({id, type}); }

void IapManager::Activate() {
    Engine::Service<Store>().Initialise(listener, OpenCatalogue());
    // Cleared only after the call that is given the catalogue. From here on AddProduct throws
    // until BeginCatalogue opens a new one.
    configurationBuilder.reset();
}

void IapManager::Reactivate() {
    if (initialised) return;
    BeginCatalogue();
    Populate();
    // If Populate has already activated the catalogue, the builder is empty, and a second Activate
    // would throw.
    if (configurationBuilder) Activate();
}

void IapManager::OnInitialisationSuccessful() {
    for (const std::string& id : StoredAwaitingIds()) {
        // A saved id that the catalogue no longer has is skipped here but stays in the save game.
        // No action is raised for the others; RegisterAwaitingIapAction reports them to whoever
        // registers afterwards.
        if (const Shared<Product> product = GetProduct(id)) awaitingProductSet.Add(product);
    }
    initialised = true;
}

// A receipt in replayedPurchaseSet holds this at false until ConfirmPurchase takes it out, even
// though the store itself has long been ready.
bool IapManager::Ready() const { return storeController && !listener->Busy() && replayedPurchaseSet.empty(); }

const ProductCollection& IapManager::GetProductCollection() const {
    // Static, so that the returned reference stays valid while there is no store.
    static const ProductCollection none;
    return storeController ? storeController->Products() : none;
}

std::vector<std::string> IapManager::ProductIdList() const {
    std::vector<std::string> ids;
    for (const Shared<Product>& product : GetProductCollection().all) ids.push_back(product->definition.id);
    return ids;
}

std::optional<ProductMetadata> IapManager::GetProductMetadata(const std::string& id) const {
    const Shared<Product> product = GetProduct(id);
    return product ? std::optional(product->metadata) : std::nullopt;
}

Product IapManager::ProductOrBlank(const std::string& id) const {
    const Shared<Product> product = GetProduct(id);
    return product ? *product : Product();
}

bool IapManager::IsProductConsumable(const std::string& id) const {
    // Throws instead of returning false, so that "not known yet" cannot be mistaken for "not
    // consumable". Once initialised, an unknown id does give false.
    if (!initialised) throw InvalidOperationError("Not initialised");
    const Shared<Product> product = GetProduct(id);
    return product && product->definition.type == ProductType::Consumable;
}

bool IapManager::GetNonConsumablePurchased(const std::string& id) const {
    // Answered from the save game alone, so it works before the store is initialised.
    return GetSaveGameManager()->GetBoolean(OwnedKey(id));
}

bool IapManager::PurchaseProductAndConfirm(const std::string& id, Operation::SuccessAction completionAction,
                                           Operation::FailureAction failureAction,
                                           Operation::AbortedAction abortedAction) {
    if (!completionAction || !failureAction) throw ArgumentError("Actions must be supplied when purchasing products");
    // The completion action runs first. If the game stops before the confirmation, the transaction
    // is still open at the store; the other way round, the payment would be closed with nothing
    // handed out.
    const auto completeAndConfirm = [this, completionAction](const Shared<Receipt>& receipt) {
        completionAction(receipt);
        ConfirmPurchase(receipt);
    };
    return BeginPurchase(id, {completeAndConfirm, std::move(failureAction), std::move(abortedAction)});
}

// The caller must pass the receipt to ConfirmPurchase once the goods are handed out, or the
// transaction stays open.
bool IapManager::PurchaseProduct(const std::string& id, Operation::SuccessAction completionAction,
                                 Operation::FailureAction failureAction, Operation::AbortedAction abortedAction) {
    if (!completionAction || !failureAction) throw ArgumentError("Actions must be supplied when purchaing products");
    return BeginPurchase(id, {std::move(completionAction), std::move(failureAction), std::move(abortedAction)});
}

bool IapManager::PurchaseProduct(const std::string& id, const Operation::LegacyOperation& operation) {
    if (!operation.completionAction.HasHandlers())
        throw ArgumentError("An operation must be supplied when purchaing products");
    return BeginPurchase(id, Operation(operation));
}

bool IapManager::BeginPurchase(const std::string& id, Operation operation) {
    const Shared<Product> product = GetProduct(id);
    // False means that nothing was started and none of the actions will be called. Asking again
    // for a product whose purchase is still running is treated as a caller's error and throws.
    if (!initialised || !product) return false;
    if (purchaseOperationMap.Contains(product)) throw ArgumentError("Product: " + id + ": is already being purchased");
    if (!product->availableToPurchase) return false;
    // Entered before the store is asked, so that the outcome finds its operation and a second
    // request in the same frame is already refused.
    purchaseOperationMap.Add(product, std::move(operation));
    StartRoutine(AskStore(product));
    return true;
}

Routine IapManager::AskStore(Shared<Product> product) {
    // The frame's delay lets the purchase call return true before any outcome arrives.
    co_await NextFrame();
    // An answer given inside this call has already taken the operation out of the map. Noting the
    // product after that would leave the listener waiting for an answer it has had, and its next
    // InitiatePurchase would throw.
    storeController->InitiatePurchase(product);
    // Unless the store has answered inside that call.
    if (purchaseOperationMap.Contains(product)) listener->InitiatePurchase(product);
}

std::optional<IapOperation> IapManager::AcquireOperation(const Shared<Product>& product) {
    if (!purchaseOperationMap.Contains(product)) return std::nullopt;
    // Taken out before any of its actions run, so one purchase reports one outcome at most, and an
    // action may start buying the same product again.
    Operation operation = std::move(purchaseOperationMap.At(product));
    purchaseOperationMap.Remove(product);
    return operation;
}

void IapManager::ConfirmPurchase(const Shared<Receipt>& receipt) {
    storeController->ConfirmPendingPurchase(receipt->Product);
    if (IsNonConsumable(*receipt->Product)) {
        // Owned says that the player has it, removable that it came through a confirmed purchase.
        // CheckRemovedProducts takes back only what has both.
        GetSaveGameManager()->SetBoolean(OwnedKey(receipt->Iap()), true);
        GetSaveGameManager()->SetBoolean(RemovableKey(receipt->Iap()), true);
        // Bought again, so it must no longer be reported to those who register for removals later.
        removedProductSet.Remove(receipt->Product);
    }
    // Remove is true only the first time, so confirming the same replayed receipt twice processes
    // its consumable once. A receipt outside the set, such as one already taken out, skips this
    // step.
    if (replayedPurchaseSet.Remove(receipt) && receipt->Consumable()) ProcessPendingConsumable(receipt->Iap());
}

bool IapManager::RestorePurchases(Action<bool> onComplete) {
    if (initialised) StartRoutine(Restore(std::move(onComplete)));
    return initialised;
}

Routine IapManager::Restore(Action<bool> onComplete) {
    co_await NextFrame();
    // While this is set, the listener marks every delivery as restored, even one that has an
    // operation waiting.
    restoring = true;
    // Shared with the callback, so that the store can still answer after this routine has been
    // stopped. A listener that answers at once, like AndroidListener, costs no further frame.
    const auto result = std::make_shared<std::optional<bool>>();
    listener->RestorePurchases([result](bool succeeded) { *result = succeeded; });
    while (!result->has_value()) co_await NextFrame();
    // Lowered before the action runs, so that a purchase started from it is not marked as restored
    // on this account.
    restoring = false;
    if (onComplete) onComplete(**result);
}

bool IapManager::IsAwaiting(const std::string& id) const { return awaitingProductSet.Contains(GetProduct(id)); }

EventToken IapManager::RegisterAwaitingIapAction(Action<const std::string&, bool> action) {
    RequireAction(action);
    // Reports the present state first and subscribes afterwards, so a late caller misses nothing.
    // The loop runs over a list because an action may change the set.
    for (const Shared<Product>& product : awaitingProductSet.ToList()) action(product->definition.id, true);
    return AwaitingIapAction.Add(this, std::move(action));
}

EventToken IapManager::RegisterIapRemovedAction(Action<const std::string&> action) {
    RequireAction(action);
    // Products stay in this set until they are bought again, so a removal found before anyone had
    // registered is still reported here.
    for (const Shared<Product>& product : removedProductSet.ToList()) action(product->definition.id);
    return IapRemovedAction.Add(this, std::move(action));
}

void IapManager::UnregisterAwaitingIapAction(EventToken& token) {
    RequireAction(token);
    AwaitingIapAction.Remove(token);
}

void IapManager::UnregisterIapRemovedAction(EventToken& token) {
    RequireAction(token);
    IapRemovedAction.Remove(token);
}

void IapManager::ProductAwaiting(const Shared<Product>& product, bool awaiting) {
    // Raised only on a change: reporting a product as awaiting twice in a row calls the action
    // once.
    if (MarkAwaiting(product, awaiting)) AwaitingIapAction(product->definition.id, awaiting);
}

// Silent, because the delivery being processed brings an outcome of its own.
void IapManager::ProcessingPurchase(const Shared<Product>& product) { MarkAwaiting(product, false); }

bool IapManager::MarkAwaiting(const Shared<Product>& product, bool awaiting) {
    if (!(awaiting ? awaitingProductSet.Add(product) : awaitingProductSet.Remove(product))) return false;
    // Starts from the saved ids, not from awaitingProductSet, which lacks those that the catalogue
    // does not know; rebuilding the list from the set would lose them.
    OrderedSet<std::string> ids = StoredAwaitingIds();
    awaiting ? ids.Add(product->definition.id) : ids.Remove(product->definition.id);
    StoreAwaitingIds(std::move(ids));
    return true;
}

OrderedSet<std::string> IapManager::StoredAwaitingIds() const {
    const auto ids = GetSaveGameManager()->GetHashSet(IapManagerAwaitingIapListKey);
    return ids ? *ids : OrderedSet<std::string>();
}

void IapManager::StoreAwaitingIds(OrderedSet<std::string> ids) {
    GetSaveGameManager()->SetHashSet(IapManagerAwaitingIapListKey, MakeShared<OrderedSet<std::string>>(std::move(ids)));
}

void IapManager::CheckRemovedProducts() {
    if (!initialised || !AllowRemoval) return;
    for (const Shared<Product>& product : ProductList()) {
        const std::string& id = product->definition.id;
        if (!IsNonConsumable(*product) || product->HasReceipt()) continue;
        // For example, owned and removable without a receipt is taken back; owned alone is kept,
        // since no confirmed purchase stands behind it. On the next check owned is false, so the
        // action is not raised again.
        if (!GetNonConsumablePurchased(id) || !GetSaveGameManager()->GetBoolean(RemovableKey(id))) continue;
        removedProductSet.Add(product);
        // Cleared before the action, so that a handler asking GetNonConsumablePurchased already
        // gets false.
        GetSaveGameManager()->SetBoolean(OwnedKey(id), false);
        IapRemovedAction(id);
    }
}

void IapManager::OnBeforeReplaceSaveGame() {
    // Without the store the products are not known, so nothing is retained, and
    // OnAfterReplaceSaveGame does nothing either.
    if (!initialised) return;
    retainNonConsumableSet.emplace();
    retainRemovableNonConsumableSet.emplace();
    for (const Shared<Product>& product : ProductList()) {
        if (!IsNonConsumable(*product)) continue;
        const std::string& id = product->definition.id;
        if (GetSaveGameManager()->GetBoolean(OwnedKey(id))) retainNonConsumableSet->Add(product);
        if (GetSaveGameManager()->GetBoolean(RemovableKey(id))) retainRemovableNonConsumableSet->Add(product);
    }
    // Kept as ids rather than products, so that ids outside the catalogue survive the change as
    // well.
    retainAwaitingIapSet = StoredAwaitingIds();
}

void IapManager::OnAfterReplaceSaveGame() {
    if (!retainNonConsumableSet) return;
    // Flags are only ever raised here, which merges the two games: if the old one owned A and the
    // new one owns B, the player ends up with both.
    for (const Shared<Product>& product : *retainNonConsumableSet)
        GetSaveGameManager()->SetBoolean(OwnedKey(product->definition.id), true);
    for (const Shared<Product>& product : *retainRemovableNonConsumableSet)
        GetSaveGameManager()->SetBoolean(RemovableKey(product->definition.id), true);
    OrderedSet<std::string> ids = StoredAwaitingIds();
    for (const std::string& id : *retainAwaitingIapSet) ids.Add(id);
    StoreAwaitingIds(std::move(ids));
    // Emptied so that a later replacement that retained nothing cannot bring back flags from this
    // one.
    retainNonConsumableSet.reset();
    retainRemovableNonConsumableSet.reset();
    retainAwaitingIapSet.reset();
}

void IapManager::SetDebugFakePendingConsumablePurchase(bool) {
    std::vector<std::string> ids;
    for (const Shared<Product>& product : ProductList()) {
        if (product->definition.type == ProductType::Consumable) ids.push_back(product->definition.id);
    }
    // Takes the same last step as confirming a replayed consumable, but with no receipt or store
    // transaction behind it. A catalogue without consumables makes this do nothing.
    if (!ids.empty()) ProcessPendingConsumable(ids[Engine::GetRandom().Range(0, static_cast<int>(ids.size()))]);
}

std::string IapManager::DebugProductString(const Product& product) {
    return JsonDotNetHelper::SerialiseObject(product, true, JsonTypeHandling::Auto, false);
}

std::string IapManager::DebugReceiptString(const Receipt& receipt) {
    return "product: " + DebugProductString(*receipt.Product);
}

}
