/*
 * Starts purchases with the purchase manager and, on a separate path, grants what it delivers. A
 * purchase method opens a flow, lifts the busy overlay at its first callback and runs the caller's
 * actions; packs and offers are granted by the handlers for deliveries. A delivery that comes
 * before the scene is set up goes onto a saved list, and GrantEarlyDeliveries later feeds it
 * through the same handlers. During a sale the sale's own product is bought, and Replaced maps it
 * back to the product it stands in for.
 */
#include "template/idle/store/store_purchases.h"

#include "engine/scene/time.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "template/analytics/template_analytics_manager.h"
#include "template/data/reward_rows.h"
#include "template/idle/hud/main_menu_panel.h"
#include "template/idle/idle_template_game_manager.h"
#include "template/idle/store/delivery_watch.h"
#include "template/idle/store/iap_panel.h"

namespace Template {
namespace {

// Both marks are two characters long, as GrantEarlyDeliveries cuts them off with substr(2): a
// consumable "gems" is kept as "c:gems". They are part of the saved data, so changing them would
// misread entries already saved.
constexpr const char* consumableMark = "c:";
constexpr const char* nonConsumableMark = "n:";

/// Ends a purchase once, however many of its callbacks arrive.
struct PurchaseFlow {
    // The callbacks of a purchase share one flow and each calls this first. The exchanges empty
    // `busy` and `ended` before acting, so a second call finds nothing left to dispose or run.
    void End() {
        if (busy) std::exchange(busy, nullptr)->Dispose();
        if (watch) watch->Stop();
        if (ended) std::exchange(ended, {})();
    }

    Shared<IDisposable> busy;
    std::optional<DeliveryWatch> watch;
    std::function<void()> ended;
};

}

StorePurchases::StorePurchases(IdleTemplateGameManager& game) : game(game) {}

TemplateIapManager& StorePurchases::Iaps() const { return *game.GetIapManager(); }

void StorePurchases::Subscribe() {
    // Kept so that Unsubscribe removes the handlers from the manager they were added to. Custom
    // products are delivered to the game's own methods, built-in ones straight to this class.
    subscribed = game.GetIapManager();
    subscribed->OnCustomConsumablePurchased.Add(&game, &IdleTemplateGameManager::OnConsumablePurchased);
    subscribed->OnCustomNonConsumablePurchased.Add(&game, &IdleTemplateGameManager::OnNonConsumablePurchased);
    subscribed->OnBuiltInPurchased.Add(this, &StorePurchases::OnBuiltInPurchased);
}

// The purchase manager may be gone already, when the whole game shuts down.
void StorePurchases::Unsubscribe() {
    if (!subscribed) return;
    subscribed->OnCustomConsumablePurchased.Remove(&game, &IdleTemplateGameManager::OnConsumablePurchased);
    subscribed->OnCustomNonConsumablePurchased.Remove(&game, &IdleTemplateGameManager::OnNonConsumablePurchased);
    subscribed->OnBuiltInPurchased.RemoveAll(this);
}

// Returns true when the delivery has been put aside, and then the caller must grant nothing. The
// list is copied, extended and stored whole, then saved at once, so the delivery survives if the
// game ends before the set-up does.
bool StorePurchases::KeepForLater(const Purchase& purchase, bool consumable) {
    if (game.SetupSceneComplete()) return false;
    SaveGameManager& saves = *game.GetSaveGameManager();
    const auto kept = MakeShared<std::vector<std::string>>(*saves.GetList<std::string>(EarlyDeliveriesKey));
    kept->push_back((consumable ? consumableMark : nonConsumableMark) + purchase.Iap);
    saves.SetList(EarlyDeliveriesKey, kept);
    saves.Save();
    return true;
}

// Call it once SetupSceneComplete holds: before that, the handlers would put an entry back on the
// list through KeepForLater instead of granting it.
void StorePurchases::GrantEarlyDeliveries() {
    SaveGameManager& saves = *game.GetSaveGameManager();
    std::vector<std::string> owed = *saves.GetList<std::string>(EarlyDeliveriesKey);
    // One at a time, each taken off the list just before it is granted: the grant's own save then keeps the rest
    // owed, should the game end before them, and a grant that fails part-way is not paid again at the next launch.
    while (!owed.empty()) {
        // With "c:gems" and "n:hat" owed, the first pass stores a list of just "n:hat" and then
        // grants "gems" as a consumable.
        const std::string entry = owed.front();
        owed.erase(owed.begin());
        saves.SetList(EarlyDeliveriesKey, MakeShared<std::vector<std::string>>(owed));
        const Purchase purchase{game.GetIapManager(), entry.substr(2)};
        CatchAndReport("Early delivery", [&] {
            entry.starts_with(consumableMark) ? OnConsumablePurchased(purchase) : OnNonConsumablePurchased(purchase);
        });
        saves.Save();
    }
}

std::string StorePurchases::Replaced(const std::string& iap) const {
    const std::optional<SaleProduct> sale = game.FindSaleSelling(iap);
    return sale && !sale->replaceIap.empty() ? sale->replaceIap : iap;
}

// Each grant looks the product up by itself and does nothing without a match, so one delivery can
// pay a pack, an offer or both.
void StorePurchases::OnConsumablePurchased(const Purchase& purchase) {
    if (KeepForLater(purchase, true)) return;
    GrantPack(purchase.Iap);
    GrantSpecialOffer(purchase.Iap);
    game.GetSaveGameManager()->Save();
}

void StorePurchases::OnNonConsumablePurchased(const Purchase& purchase) {
    if (KeepForLater(purchase, false)) return;
    GrantSpecialOffer(purchase.Iap);
    // A sale's product that stands in for a built-in one is owned through its alias; it only has to be announced.
    const std::string replaced = Replaced(purchase.Iap);
    if (replaced != purchase.Iap) {
        if (Iaps().IsManagerIap(replaced)) game.ManagerHasBeenPurchased();
        if (Iaps().IsNoAdsIap(replaced)) game.NoAdvertsHasBeenPurchased();
        if (Iaps().IsDoubleMoneyIap(replaced)) game.DoubleMoneyHasBeenPurchased();
    }
    game.GetSaveGameManager()->Save();
}

// A payment that the store held back clears after its flow has ended; nobody else would tell the display.
void StorePurchases::OnBuiltInPurchased(const Purchase& purchase) {
    // Saved even when the method stops right after. Restored products are left to
    // RestorePurchases, which raises their events itself.
    game.GetSaveGameManager()->Save();
    if (purchase.Restored || !game.SetupSceneComplete()) return;
    const std::optional<BuiltIn> kind = purchase.IsManager()       ? std::optional(BuiltIn::Manager)
                                        : purchase.IsNoAds()       ? std::optional(BuiltIn::NoAdverts)
                                        : purchase.IsDoubleMoney() ? std::optional(BuiltIn::DoubleMoney)
                                                                   : std::nullopt;
    // A count above zero means that a purchase of this kind is still running, and its
    // CompleteBuiltIn makes the announcement; doing it here too would raise the event twice.
    if (kind && runningBuiltIns[static_cast<int>(*kind)] == 0) Announce(*kind);
}

void StorePurchases::GrantPack(const std::string& iap) {
    const auto find = [&](const std::string& id) -> Shared<MetaDataStorageIdleIap> {
        for (const auto& row : game.IapList()) {
            if (row->id == id) return row;
        }
        return nullptr;
    };
    // During a sale the store sells the sale's product, which no row names.
    Shared<MetaDataStorageIdleIap> row = find(iap);
    // A row of the product's own wins; only without one does the player get the content of the
    // pack that the sale's product replaces.
    if (!row) row = find(Replaced(iap));
    if (!row) return;
    // A positive `value` is a fixed amount of hard currency. Otherwise the pack pays soft currency
    // for `offlineSeconds` of offline earnings, worked out when it is granted, which for an early
    // delivery is later than its arrival.
    if (row->value > 0) {
        game.ChangeHardCurrency(row->value, ResourceItemType::Iap, row->id, CurrencyAwardEffect::Burst);
    } else {
        const double reward = game.GetOfflineReward(Saturate(row->offlineSeconds), false);
        game.ChangeSoftCurrency(reward, ResourceItemType::Iap, row->id, CurrencyAwardEffect::Burst);
    }
}

// Grants at most one offer: the first match among the current ones, or else the first in the
// metadata. An offer matches by the delivered product or by the one it replaces, and a delivery
// without a match grants nothing.
void StorePurchases::GrantSpecialOffer(const std::string& iap) {
    const std::string replaced = Replaced(iap);
    const auto matches = [&](const Shared<SpecialOffer>& offer) { return offer->iap == iap || offer->iap == replaced; };
    const auto& current = game.SpecialOfferList();
    if (const auto found = std::ranges::find_if(current, matches); found != current.end()) {
        return game.SpecialOfferPurchased(*found);
    }
    // An offer that ran out while its payment was under way is still owed, unless it was a one-off already granted.
    for (const Shared<SpecialOffer>& offer : game.GetMetaDataStorage()->GetDataStorage<SpecialOffer>()) {
        if (!matches(offer)) continue;
        // A one-off already granted ends the whole search, so no later offer with the same product
        // is paid in its place.
        if (offer->oneOff && game.PurchasedSpecialOfferSet().Contains(offer->id)) return;
        return game.SpecialOfferPurchased(offer);
    }
}

bool StorePurchases::PurchaseCustomProduct(const std::string& iap, Action<> finished, Action<> cancelled) {
    return PurchaseCustom(iap, Iaps().IsCustomNonConsumable(iap), std::move(finished), std::move(cancelled));
}

// The callbacks hold the flow through a shared pointer, which keeps it alive until the last of
// them is released. The overlay is lifted before the caller's action runs, and giving up is
// treated as a cancellation.
bool StorePurchases::PurchaseCustom(const std::string& iap, bool nonConsumable, Action<> finished, Action<> cancelled) {
    const auto flow = std::make_shared<PurchaseFlow>();
    const auto end = [flow, finished] {
        flow->End();
        if (finished) finished();
    };
    const auto stop = [flow, cancelled] {
        flow->End();
        if (cancelled) cancelled();
    };
    const auto gaveUp = [stop](bool) { stop(); };
    const bool started =
        nonConsumable ? Iaps().PurchaseCustomNonConsumable(iap, Bind(this, end), Bind(this, stop), Bind(this, gaveUp))
                      : Iaps().PurchaseCustomConsumable(iap, Bind(this, end), Bind(this, stop), Bind(this, gaveUp));
    if (started) flow->busy = game.SetBusy(false);
    return started;
}

void StorePurchases::PurchaseManager(Action<> completionAction, Action<> failureAction) {
    PurchaseBuiltIn(BuiltIn::Manager, std::move(completionAction), std::move(failureAction));
}

void StorePurchases::PurchaseNoAdverts(Action<> completionAction, Action<> failureAction) {
    PurchaseBuiltIn(BuiltIn::NoAdverts, std::move(completionAction), std::move(failureAction));
}

void StorePurchases::PurchaseDoubleMoney(Action<> completionAction, Action<> failureAction) {
    PurchaseBuiltIn(BuiltIn::DoubleMoney, std::move(completionAction), std::move(failureAction));
}

std::string StorePurchases::SaleIdOf(BuiltIn kind) {
    // Indexed by the BuiltIn value, as `runningBuiltIns` is, so the order must follow the enum and
    // both arrays must grow with it.
    static constexpr std::array<const char*, 3> saleIds = {"sale_manager", "sale_noads", "sale_double"};
    return saleIds[static_cast<int>(kind)];
}

std::string StorePurchases::PriceOf(BuiltIn kind, const std::string& regularPrice) const {
    return game.ActiveSalePrice(SaleIdOf(kind)).value_or(regularPrice);
}

// When a purchase does not start, `failureAction` runs directly, without a dialog; a failure after
// the start goes through FailBuiltIn, which shows one. A cancelled or abandoned purchase runs
// neither action.
void StorePurchases::PurchaseBuiltIn(BuiltIn kind, Action<> completionAction, Action<> failureAction) {
    const std::string saleId = SaleIdOf(kind);
    // The store shows the sale's price, so the sale's product is what the player means to buy.
    if (game.ActiveSalePrice(saleId)) {
        if (const std::optional<std::string> saleIap = game.ActiveSaleIap(saleId)) {
            if (PurchaseOnSale(kind, *saleIap, completionAction, failureAction)) return;
            if (failureAction) failureAction();
            return;
        }
    }
    const auto flow = std::make_shared<PurchaseFlow>();
    const auto complete = [this, flow, kind, completionAction] {
        flow->End();
        CompleteBuiltIn(kind, completionAction);
    };
    const auto fail = [this, flow, kind, failureAction](const std::string&) {
        flow->End();
        FailBuiltIn(kind, failureAction);
    };
    const auto stop = [flow] { flow->End(); };
    const auto gaveUp = [flow](bool) { flow->End(); };
    TemplateIapManager& iaps = Iaps();
    // The last branch takes whatever is neither Manager nor NoAdverts, so a new kind needs a
    // branch of its own.
    const bool started =
        kind == BuiltIn::Manager
            ? iaps.PurchaseManager(Bind(this, complete), Bind(this, fail), Bind(this, stop), Bind(this, gaveUp))
        : kind == BuiltIn::NoAdverts
            ? iaps.PurchaseNoAds(Bind(this, complete), Bind(this, fail), Bind(this, stop), Bind(this, gaveUp), {})
            : iaps.PurchaseDoubleMoney(Bind(this, complete), Bind(this, fail), Bind(this, stop), Bind(this, gaveUp));
    if (!started) {
        if (failureAction) failureAction();
        return;
    }
    flow->busy = game.SetBusy(false);
    // Counted only after a start and lowered through `ended`, which End runs once: a single
    // purchase takes the count from 0 to 1 and back to 0, however many callbacks arrive.
    int& running = runningBuiltIns[static_cast<int>(kind)];
    ++running;
    flow->ended = [&running] { --running; };
}

// The store's answer alone does not tell success from failure, so the watch decides which action
// runs. It is created before the purchase starts, to cover the whole of it, and is stopped on each
// way out: finished, cancelled or not started.
bool StorePurchases::PurchaseOnSale(BuiltIn kind, const std::string& saleIap, Action<> completionAction,
                                    Action<> failureAction) {
    const auto watch = std::make_shared<DeliveryWatch>(Iaps(), saleIap, *this);
    const auto finished = [this, watch, kind, completionAction, failureAction] {
        watch->Stop();
        // The delivery itself has announced the purchase.
        if (watch->Delivered()) {
            if (completionAction) completionAction();
        } else {
            FailBuiltIn(kind, failureAction);
        }
    };
    const auto cancelled = [watch] { watch->Stop(); };
    const bool started = PurchaseCustomProduct(saleIap, finished, cancelled);
    if (!started) watch->Stop();
    return started;
}

void StorePurchases::CompleteBuiltIn(BuiltIn kind, const Action<>& completionAction) {
    if (completionAction) completionAction();
    Announce(kind);
}

void StorePurchases::Announce(BuiltIn kind) {
    switch (kind) {
        case BuiltIn::Manager: return game.ManagerHasBeenPurchased();
        case BuiltIn::NoAdverts: return game.NoAdvertsHasBeenPurchased();
        case BuiltIn::DoubleMoney: return game.DoubleMoneyHasBeenPurchased();
    }
}

// `failureAction` is handed to the dialog as its button's action rather than run here.
void StorePurchases::FailBuiltIn(BuiltIn kind, const Action<>& failureAction) {
    kind == BuiltIn::Manager ? ShowManagerIapError(failureAction) : ShowFailedIapError(failureAction);
}

// A product that is not a custom non-consumable is ignored, and `finishedAction` does not run.
// After a delivery the action runs at once; after a failure it goes to the error dialog's button.
void StorePurchases::PurchaseNonConsumable(const Shared<NonConsumableRow>& row, Action<> finishedAction) {
    if (!Iaps().IsCustomNonConsumable(row->iap)) return;
    const auto watch = std::make_shared<DeliveryWatch>(Iaps(), row->iap, *this);
    const auto finished = [this, watch, finishedAction] {
        watch->Stop();
        if (!watch->Delivered()) return ShowFailedIapError(finishedAction);
        if (finishedAction) finishedAction();
    };
    const auto cancelled = [watch] { watch->Stop(); };
    if (!PurchaseCustomProduct(row->iap, finished, cancelled)) watch->Stop();
}

// No watch is needed: `finishedAction` runs after any answer from the store, and the offer itself
// is granted by GrantSpecialOffer on delivery.
void StorePurchases::PurchaseSpecialOffer(const Shared<SpecialOffer>& offer, Action<> finishedAction) {
    PurchaseCustomProduct(offer->iap, std::move(finishedAction), {});
}

bool StorePurchases::PurchaseSaleSpecialEvent(bool fromDialog, Action<> finishedAction) {
    const std::optional<std::string> saleId = game.SaleSpecialEventActive();
    if (!saleId) return false;
    const std::optional<std::string> iap = game.ActiveSaleIap(*saleId);
    if (!iap) return false;
    const auto finished = [this, id = *saleId, fromDialog, finishedAction] {
        // Success is judged by ownership, not by the callback. The lambda holds its own copy of
        // the sale's id, so the check concerns the event that was bought even if another is active
        // by now.
        if (!game.SaleNonConsumablePurchased(id)) return ShowFailedIapError(finishedAction);
        game.GetAnalyticsManager()->LogDesignEvent({"SpecialEvent", fromDialog ? "Dialog" : "Store", id});
        if (finishedAction) finishedAction();
    };
    // A special event sells something to keep: any other product is refused with an error, rather than sold as a
    // consumable that the event would never count as bought.
    return PurchaseCustom(*iap, true, finished, {});
}

// Ownership is noted before the restore and compared after it, so only what has become owned
// raises its event: a player who already had the manager and regains the advert removal gets just
// the second.
void StorePurchases::RestorePurchases() {
    const bool hadManager = game.HasManager();
    const bool hadNoAdverts = game.NoAdsMode();
    const bool hadDoubleMoney = Iaps().DoubleMoneyPurchased();
    const auto flow = std::make_shared<PurchaseFlow>();
    const auto complete = [this, flow, hadManager, hadNoAdverts, hadDoubleMoney](bool) {
        flow->End();
        if (!hadManager && game.HasManager()) game.ManagerHasBeenPurchased();
        if (!hadNoAdverts && game.NoAdsMode()) game.NoAdvertsHasBeenPurchased();
        if (!hadDoubleMoney && Iaps().DoubleMoneyPurchased()) game.DoubleMoneyHasBeenPurchased();
    };
    if (Iaps().RestorePurchases(Bind(this, complete))) flow->busy = game.SetBusy(false);
}

void StorePurchases::ShowManagerIapError(Action<> buttonAction) {
    if (const Ref<IapPanel>& panel = game.GetIapPanel())
        panel->ShowError(panel->PanelData->managerFailedText, buttonAction);
}

void StorePurchases::ShowFailedIapError(Action<> buttonAction) {
    if (const Ref<IapPanel>& panel = game.GetIapPanel()) panel->ShowError(panel->PanelData->failedText, buttonAction);
}

void StorePurchases::ShowIapError(const std::string& title, const std::string& body, const std::string& buttonText,
                                  Action<> buttonAction) {
    if (const Ref<IapPanel>& panel = game.GetIapPanel()) {
        panel->ShowError({title, body, buttonText}, {});
        panel->SetDialogButtonAction(std::move(buttonAction));
    }
}

bool StorePurchases::CanShowNonConsumable(const NonConsumableRow& row, DisplayArea) const {
    return !Iaps().HasPurchasedNonConsumable(row.iap);
}

void StorePurchases::UpdateNonConsumables() { game.StartRoutine(LoadNonConsumablesNextFrame()); }

// Ownership is checked after the wait, so a purchase recorded in the meantime already counts. The
// display is asked for at each row, and rows are skipped while there is none.
Routine StorePurchases::LoadNonConsumablesNextFrame() {
    co_await NextFrame();
    for (const Shared<NonConsumableRow>& row : game.NonConsumableList()) {
        if (game.CanShowNonConsumable(*row, DisplayArea::MainHUD) && game.GetHud())
            game.GetHud()->LoadNonConsumable(row);
    }
}

}
