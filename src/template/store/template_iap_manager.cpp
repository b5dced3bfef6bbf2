/*
 * Registers the configured products with the store, remembers the ids of the built-in kinds, and
 * carries each purchase from request to grant. `Populate` adds the products and starts the store,
 * and either answer ends in `EndInitialisation`. Purchases go out through `StartPurchase` and come
 * back to `Deliver`, as replayed receipts do; it books the receipt, raises the delivery event,
 * runs the caller's callback and then tells the listeners. Counts and money totals of consumables
 * live in the saved game, and survive its replacement by being held in memory meanwhile.
 */
#include "template/store/template_iap_manager.h"

#include <algorithm>

#include "base/maths.h"
#include "base/text.h"
#include "framework/content/localisation/localisation_helper.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "template/analytics/template_analytics_manager.h"
#include "template/data/template_data_manager.h"
#include "template/startup/base_template_initialiser.h"

REGISTER_TYPE(Template::TemplateIapManager);

namespace Template {

bool TemplateIapPurchase::IsNoAds() const { return Manager->IsNoAdsIap(Iap); }
bool TemplateIapPurchase::IsDoubleMoney() const { return Manager->IsDoubleMoneyIap(Iap); }
bool TemplateIapPurchase::IsContinueSkip() const { return Manager->IsContinueSkipIap(Iap); }
bool TemplateIapPurchase::IsManager() const { return Manager->IsManagerIap(Iap); }
bool TemplateIapPurchase::IsCustomise() const { return Manager->IsCustomiseIap(Iap); }

namespace {

using Iap::Product;
using Iap::ProductType;

// Skips can be bought again and again, so they are consumables to the store; the other built-in
// kinds are owned for good. The switch has no default, and a kind without a case ends in the throw
// below.
ProductType StoreTypeOf(IapType type) {
    switch (type) {
        case IapType::Consumable:
        case IapType::Skip: return ProductType::Consumable;
        case IapType::NonConsumable:
        case IapType::NoAds:
        case IapType::Manager:
        case IapType::DoubleMoney:
        case IapType::Customise: return ProductType::NonConsumable;
    }
    throw InvalidOperationError("IAP type: " + EnumName(type) + ": requires classification");
}

bool IsConsumable(const Product& product) { return product.definition.type == ProductType::Consumable; }

// A receipt proves ownership only for a non-consumable; consumables are judged by the saved game
// instead.
bool IsOwned(const Product& product) {
    return product.definition.type == ProductType::NonConsumable && product.HasReceipt();
}

// An empty action must stay empty: wrapped in a lambda it would pass the caller's test for a
// callback and then be called.
TemplateIapManager::FailureAction WithoutReason(Action<> action) {
    if (!action) return {};
    return [action](const std::string&) { action(); };
}

}

void TemplateIapManager::OnInitialise() {
    IapManager::OnInitialise();
    configuration = RuntimeIapConfiguration::GetInstance();
    for (const RuntimeIapConfiguration::Iap& iap : configuration->iapList) {
        const std::string id = configuration->GetIapIdentifier(iap);
        // Plain consumables match neither branch, since `BuiltInIap` gives null for them, and so
        // are not remembered here.
        if (iap.type == IapType::NonConsumable) {
            customNonConsumableList.Add(id);
        } else if (std::string* field = BuiltInIap(iap.type)) {
            // An empty field means that the kind is not sold. An identifier always contains a dot,
            // so a filled field is never empty, and a second NoAds entry finds the first one's id
            // and throws.
            if (!field->empty())
                throw InvalidOperationError("There are multiple " + EnumName(iap.type) + " IAPs defined");
            *field = id;
        }
    }
    noAdsOnPurchase = configuration->noAdsOnPurchase;
    noInterstitialsOnPurchase = configuration->noInterstitialsOnPurchase;
    noBannersOnPurchase = configuration->noBannersOnPurchase;
}

std::string* TemplateIapManager::BuiltInIap(IapType type) {
    switch (type) {
        case IapType::NoAds: return &noAdsIap;
        case IapType::Skip: return &continueSkipIap;
        case IapType::Manager: return &managerIap;
        case IapType::DoubleMoney: return &doubleMoneyIap;
        case IapType::Customise: return &customiseIap;
        case IapType::Consumable:
        case IapType::NonConsumable: break;
    }
    return nullptr;
}

// The products are added before `Activate`, after which `Populated` can be true. The wait is
// started before it too, so that an answer arriving during the call has a wait to stop.
void TemplateIapManager::Populate() {
    for (const RuntimeIapConfiguration::Iap& iap : configuration->iapList) {
        AddProduct(configuration->GetIapIdentifier(iap), StoreTypeOf(iap.type));
    }
    // Ends the wait of an earlier call, which would otherwise report a delay of its own.
    initialiseWait.Stop();
    initialiseWait = StartRoutine(WaitForStore());
    Activate();
}

// Reached only when neither answer has stopped the wait within 5 real seconds. It gives up
// nothing: the store may still answer later.
Routine TemplateIapManager::WaitForStore() {
    co_await RealSeconds(InitialiseWaitTime);
    delayed = true;
    OnInitialisationDelayed();
}

// Handlers hear in a fixed order: first those that want the product collection, then the
// listeners, then the plain event. The clearing comes last, so a handler that a listener adds to
// `OnInitialised` is still called.
void TemplateIapManager::OnInitialisationSuccessful() {
    IapManager::OnInitialisationSuccessful();
    OnIapInitialised(GetProductCollection());
    OnIapInitialised.Clear();
    TellListeners(&IIapListener::OnInitializeSuccess);
    OnInitialised();
    EndInitialisation();
}

void TemplateIapManager::OnInitialisationFailure() {
    IapManager::OnInitialisationFailure();
    TellListeners(&IIapListener::OnInitializeFailure);
    OnInitialisationFailed();
    // These handlers are dropped without having been called. Whoever wants to hear of a later
    // success must add them again.
    OnIapInitialised.Clear();
    EndInitialisation();
}

// Shared by both answers. Stopping the wait keeps a delay from being reported after the store has
// spoken.
void TemplateIapManager::EndInitialisation() {
    OnInitialised.Clear();
    OnInitialisationFailed.Clear();
    OnInitialisationDelayed.Clear();
    initialiseWait.Stop();
}

// Gives back the very reference it was handed, so pass a field or another lasting string, not a
// temporary.
const std::string& TemplateIapManager::RequireBuiltIn(const std::string& id, const char* unsupported) {
    if (id.empty()) throw InvalidOperationError(unsupported);
    return id;
}

std::string TemplateIapManager::OrComingSoon(std::string text) const {
    if (!text.empty()) return text;
    const TemplateDataManager& data = *GetInitialiser().Cast<BaseTemplateInitialiser>()->GetDataManager();
    return LocalisationHelper::LocaliseKey(data, "iap", "coming_soon");
}

// Aliases are followed one step and one way. If "old" is an alias of "new", owning "old" counts as
// owning "new", but not the reverse, and aliases of "old" are not looked at.
bool TemplateIapManager::HasPurchasedNonConsumable(const std::string& id) const {
    if (GetNonConsumablePurchased(id)) return true;
    const OrderedSet<std::string>* aliases = iapAliasMap.Find(id);
    return aliases && std::any_of(aliases->begin(), aliases->end(),
                                  [this](const std::string& alias) { return GetNonConsumablePurchased(alias); });
}

// The presence of the key decides, not the number stored under it.
bool TemplateIapManager::HasPurchasedConsumable(const std::string& id) const {
    return GetSaveGameManager()->HasKey(GetConsumableKey(id));
}

void TemplateIapManager::AddIapAlias(const std::string& iap, const std::string& aliasIap) {
    iapAliasMap.GetOrAdd(iap).Add(aliasIap);
    // Raised after the map has changed, so a handler that asks again about the product already
    // sees the alias.
    AliasHasBeenAdded(iap);
}

// Where the game sells NoAds, only that product or an alias of it counts, and the flag for any
// purchase is ignored. The flag matters only in a game without such a product.
bool TemplateIapManager::NoAdsPurchased() const {
    return NoAdsSupported() ? OwnsBuiltIn(noAdsIap) : noAdsOnPurchase && HasPurchases();
}

bool TemplateIapManager::HasPurchases() const {
    return Initialised() && std::ranges::any_of(GetProductCollection().all, [this](const Shared<Product>& product) {
               if (!IsConsumable(*product)) return IsOwned(*product);
               // This is the key of the money total, so a consumable bought only in another
               // currency than the store's present one is not found.
               return GetSaveGameManager()->HasKey(
                   GetConsumableKey(product->definition.id, product->metadata.isoCurrencyCode));
           });
}

double TemplateIapManager::TotalPurchases() const {
    if (!Initialised()) return 0;
    std::optional<std::string> currency;
    double total = 0;
    for (const Shared<Product>& product : GetProductCollection().all) {
        if (!IsConsumable(*product) && !IsOwned(*product)) continue;
        if (!currency) currency = product->metadata.isoCurrencyCode;
        if (product->metadata.isoCurrencyCode != *currency) continue;
        // Consumables bring the sum booked at each purchase, owned products their price of today,
        // which may differ from what was paid.
        total += IsConsumable(*product) ? GetConsumableTotal(product->definition.id, *currency)
                                        : product->metadata.localisedPrice;
    }
    return total;
}

// For "gems" the count is under "TemplateIapManager_Consumable_gems" and the euros under
// "TemplateIapManager_Consumable_gems_EUR". Saved games hold these keys, so a change of format
// loses what they record.
std::string TemplateIapManager::GetConsumableKey(const std::string& id) {
    return TemplateIapManagerConsumableKey + ("_" + id);
}

// The underscore stays when the code is empty, or the total would share the count's key.
std::string TemplateIapManager::GetConsumableKey(const std::string& id, const std::string& currency) {
    return GetConsumableKey(id) + "_" + currency;
}

int TemplateIapManager::GetConsumablePurchasedCount(const std::string& id) const {
    // A negative number in the saved game reads as 0.
    return std::max(GetSaveGameManager()->GetInt(GetConsumableKey(id)), 0);
}

void TemplateIapManager::SetConsumablePurchasedCount(const std::string& id, int count) {
    GetSaveGameManager()->SetInt(GetConsumableKey(id), count);
}

void TemplateIapManager::AddConsumablePurchased(const std::string& id) {
    // The sum is made as a double, since adding 1 to the largest int would overflow before it
    // could be limited.
    SetConsumablePurchasedCount(id, Saturate(GetConsumablePurchasedCount(id) + 1.0));
}

double TemplateIapManager::GetConsumableTotal(const std::string& id, const std::string& currency) const {
    return GetSaveGameManager()->GetFiniteDouble(GetConsumableKey(id, currency));
}

void TemplateIapManager::SetConsumableTotal(const std::string& id, const std::string& currency, double value) {
    GetSaveGameManager()->SetDouble(GetConsumableKey(id, currency), value);
}

bool TemplateIapManager::PurchaseNoAds(Action<> completionAction, FailureAction failureAction, Action<> cancelledAction,
                                       AbortedAction abortedAction, const Action<Action<>>& /*retryAvailableAction*/) {
    const std::string& id = RequireBuiltIn(noAdsIap, "NoAds is not supported by this game");
    return StartPurchase(id, completionAction, failureAction, cancelledAction, abortedAction);
}

bool TemplateIapManager::PurchaseDoubleMoney(Action<> completion, FailureAction failure, Action<> cancelled,
                                             AbortedAction aborted) {
    const std::string& id = RequireBuiltIn(doubleMoneyIap, "DoubleMoney IAP is not supported");
    return StartPurchase(id, completion, failure, cancelled, aborted);
}

bool TemplateIapManager::PurchaseContinueSkip(Action<> completion, FailureAction failure, Action<> cancelled,
                                              AbortedAction aborted) {
    const std::string& id = RequireBuiltIn(continueSkipIap, "ContinueSkip IAP is not supported");
    return StartPurchase(id, completion, failure, cancelled, aborted);
}

bool TemplateIapManager::PurchaseManager(Action<> completion, FailureAction failure, Action<> cancelled,
                                         AbortedAction aborted) {
    const std::string& id = RequireBuiltIn(managerIap, "Manager IAP is not supported");
    return StartPurchase(id, completion, failure, cancelled, aborted);
}

bool TemplateIapManager::PurchaseCustomise(Action<> completion, FailureAction failure, Action<> cancelled,
                                           AbortedAction aborted) {
    const std::string& id = RequireBuiltIn(customiseIap, "Customise IAP is not supported");
    return StartPurchase(id, completion, failure, cancelled, aborted);
}

bool TemplateIapManager::PurchaseCustomConsumable(const std::string& id, Action<> finished, Action<> cancelled,
                                                  AbortedAction aborted) {
    // Both outcomes lead to the same callback, and the reason is dropped on the way.
    return StartPurchase(id, finished, WithoutReason(finished), cancelled, aborted);
}

bool TemplateIapManager::PurchaseCustomNonConsumable(const std::string& id, Action<> finished, Action<> cancelled,
                                                     AbortedAction aborted) {
    if (!IsCustomNonConsumable(id)) throw InvalidOperationError("IAP: " + id + ": is not supported by this game");
    return StartPurchase(id, finished, WithoutReason(finished), cancelled, aborted);
}

bool TemplateIapManager::StartPurchase(const std::string& id, Action<> completion, FailureAction failure,
                                       Action<> cancelled, AbortedAction aborted) {
    // The lambdas capture by value because the store may answer after this call has returned, when
    // references to the id and the callbacks would be dangling.
    const auto onDelivered = [=, this](const Shared<Receipt>& receipt) { Deliver(receipt, completion); };
    const auto onFailed = [=, this](const Shared<Product>&, Iap::PurchaseFailureReason reason) {
        // Cancelling by the player reaches the caller as its own callback, not as a failure, but
        // listeners get it as a failure with that reason.
        if (reason == Iap::PurchaseFailureReason::UserCancelled) {
            if (cancelled) cancelled();
        } else if (failure) {
            failure(EnumName(reason));
        }
        TellListeners([&](IIapListener& iapListener) { iapListener.OnPurchaseFailure(id, reason); });
    };
    const auto onAborted = [=, this](const Shared<Product>&, bool awaiting) {
        if (aborted) aborted(awaiting);
        TellListeners([&](IIapListener& iapListener) { iapListener.OnPurchaseAborted(id, awaiting); });
    };
    return PurchaseProduct(id, onDelivered, onFailed, onAborted);
}

// No caller waits for a replayed receipt, so the completion is empty; the events and listeners are
// served as for any delivery.
void TemplateIapManager::ReplayProcessReceipt(const Shared<Receipt>& receipt) {
    IapManager::ReplayProcessReceipt(receipt);
    Deliver(receipt, {});
}

void TemplateIapManager::Deliver(const Shared<Receipt>& receipt, const Action<>& completion) {
    // Booked first, so handlers of the delivery events already read the new count and total.
    ConfirmPurchase(receipt);

    // It has been paid for, so it is granted even when the store no longer offers it.
    const Purchase purchase{this, receipt->Iap(), receipt->Restored};
    // Every consumable receipt grants again. A non-consumable grants only when its receipt is not
    // a repeat, though the completion and the listeners below hear of repeats as well.
    if (receipt->Consumable()) {
        OnCustomConsumablePurchased(purchase);
    } else if (!receipt->Repeated) {
        (IsCustomNonConsumable(purchase.Iap) ? OnCustomNonConsumablePurchased : OnBuiltInPurchased)(purchase);
        // NoAds raises this in addition to the built-in event, and after it.
        if (purchase.IsNoAds()) OnNoAdsPurchased();
    }

    if (completion) completion();
    TellListeners([&](IIapListener& iapListener) { iapListener.OnPurchaseComplete(purchase.Iap); });
}

void TemplateIapManager::ConfirmPurchase(const Shared<Receipt>& receipt) {
    IapManager::ConfirmPurchase(receipt);
    if (receipt->Consumable()) {
        const std::string& id = receipt->Iap();
        const Iap::ProductMetadata& metadata = receipt->Product->metadata;
        const std::string& currency = metadata.isoCurrencyCode;
        // With 1.99 spent and a price of 1.99 the total becomes 3.98, and the count goes up by
        // one. The price is the one in the product's metadata at delivery.
        SetConsumableTotal(id, currency, GetConsumableTotal(id, currency) + metadata.localisedPrice);
        AddConsumablePurchased(id);
    }
    GetInitialiser().Cast<BaseTemplateInitialiser>()->GetAnalyticsManager()->LogTransaction(*receipt);
}

// The caller's callback runs before the listeners are told, and both get the same result.
bool TemplateIapManager::RestorePurchases(Action<bool> onComplete) {
    return IapManager::RestorePurchases([this, onComplete](bool success) {
        if (onComplete) onComplete(success);
        TellListeners([&](IIapListener& iapListener) { iapListener.OnRestorePurchasesComplete(success); });
    });
}

void TemplateIapManager::SetPendingConsumablePurchasedAction(Action<const std::string&> action) {
    // One action cannot replace another: the present one must first be unset by passing an empty
    // action, which is always accepted.
    if (action && pendingConsumablePurchased) {
        throw InvalidOperationError("Pending Consumable Purchase Action is already set");
    }
    pendingConsumablePurchased = action;
    if (!action) return;
    // The list is emptied before the first call, so an id that is queued meanwhile goes into a
    // fresh list instead of changing the one being walked. The ids are handed over in order of
    // arrival.
    for (const std::string& id : std::exchange(pendingConsumableList, {})) action(id);
}

void TemplateIapManager::ProcessPendingConsumable(const std::string& id) {
    // On a copy, since the action may unset itself.
    if (const auto action = pendingConsumablePurchased) return action(id);
    pendingConsumableList.push_back(id);
}

void TemplateIapManager::RegisterListener(const Ref<IIapListener>& iapListener) {
    // Registering twice has no effect, so a listener is told of each thing once.
    if (std::ranges::find(listeners, iapListener) != listeners.end()) return;
    listeners.push_back(iapListener);
    // A listener that comes after the store's success is told at once. One that comes after a
    // failure is told nothing.
    if (Initialised()) iapListener->OnInitializeSuccess();
}

void TemplateIapManager::TellListeners(const Action<IIapListener&>& tell) const {
    // Walks a copy, since a listener may register or unregister others while it is told. One
    // removed during the round can therefore still be called in it, and empty references are
    // skipped.
    for (const Ref<IIapListener>& iapListener : std::vector(listeners)) {
        if (iapListener) tell(*iapListener);
    }
}

// Puts aside what was spent on consumables before another saved game takes over. The product list
// supplies the ids and currencies, so before the store has initialised nothing can be kept.
void TemplateIapManager::OnBeforeReplaceSaveGame() {
    IapManager::OnBeforeReplaceSaveGame();
    if (!Initialised()) return;
    for (const Shared<Product>& product : GetProductCollection().all) {
        const std::string& id = product->definition.id;
        if (!IsConsumable(*product) || !HasPurchasedConsumable(id)) continue;
        const std::string& currency = product->metadata.isoCurrencyCode;
        retainConsumableMap.Set(id, {currency, GetConsumablePurchasedCount(id), GetConsumableTotal(id, currency)});
    }
}

void TemplateIapManager::OnAfterReplaceSaveGame() {
    IapManager::OnAfterReplaceSaveGame();
    for (const auto& [id, retained] : std::exchange(retainConsumableMap, {})) {
        // Takes the larger number, not the sum, because both saved games may record the same
        // purchases. With 5 retained and 3 in the new one the count becomes 5; with 7 in the new
        // one it stays 7.
        SetConsumablePurchasedCount(id, std::max(GetConsumablePurchasedCount(id), retained.count));
        SetConsumableTotal(id, retained.currency, std::max(GetConsumableTotal(id, retained.currency), retained.total));
    }
}

std::string TemplateIapManager::ListToDebugString(const std::vector<std::string>& list) {
    return "[" + Join(list, ", ") + "]";
}

}
