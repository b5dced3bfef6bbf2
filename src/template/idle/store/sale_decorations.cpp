/*
 * Puts a running sale's prices, badges and countdowns on the store's tiles and takes them off
 * again. Game events reach it in two steps: Setup hooks methods of IapPanel to the managers, those
 * methods raise the panel's own Sale events, and the handlers here refresh the nodes. Each refresh
 * reads the sale's state anew from the game manager; the one thing remembered between events is
 * the last special offer started. Setup and Shutdown belong together, since Shutdown undoes the
 * hooks made on the managers.
 */
#include "template/idle/store/sale_decorations.h"

#include "framework/ui/binding/all_nodes.h"
#include "template/data/reward_rows.h"
#include "template/idle/idle_template_game_manager.h"
#include "template/idle/store/iap_panel.h"
#include "template/store/template_iap_manager.h"
#include "template/ui/sale_timer.h"

namespace Template {
namespace {

using Event = UiDataPanelIdleIapSale::Event;
using EventTemplate = Shared<GameObject> Event::*;

}

// Ties a product with its own dedicated nodes to its sale, so that RefreshSale and the reset
// methods can treat them all in one loop. The normal price is what the tile returns to without a
// sale.
struct SaleDecorations::BuiltIn {
    const char* saleId;
    Shared<Ui::UiDataStorageNodePrefab> badge;
    Shared<Ui::UiDataStorageNodeRawText> price;
    Shared<Ui::UiDataStorageNodeScrollViewPagePriority> priority;
    std::string normalPrice;
};

namespace {

/// The template of the event whose key is the sale's code, or else nothing.
void Badge(const IdleTemplateGameManager& game, const UiDataPanelIdleIapSale& saleNodes,
           Ui::UiDataStorageNodePrefab& node, const std::string& saleId, EventTemplate chosen) {
    // Without an active sale, or with a code that has no event, the prefab is set to null, which
    // also removes a badge left from before.
    const std::optional<std::string> code = game.ActiveSaleCode(saleId);
    const Event* event = code ? saleNodes.EventMap.Find(*code) : nullptr;
    node.prefab.SetValue(event ? event->*chosen : nullptr);
}

}

// Only stores references; nothing is subscribed or drawn until Setup.
SaleDecorations::SaleDecorations(IapPanel& panel, IdleTemplateGameManager& gameManager)
    : panel(panel), gameManager(gameManager), nodes(panel.PanelData), saleNodes(panel.SalePanelData) {}

// Built anew on each call, so the normal prices are current. Products that aren't supported are
// left out, and their nodes stay untouched.
std::vector<SaleDecorations::BuiltIn> SaleDecorations::SupportedBuiltIns() const {
    const TemplateIapManager& iaps = *gameManager->GetIapManager();
    std::vector<BuiltIn> supported;
    if (iaps.NoAdsSupported())
        supported.push_back({"sale_noads", saleNodes->noAdsPrefab, nodes->noAdsPrice, nodes->noAdsPriority,
                             gameManager->NoAdvertsPrice()});
    if (iaps.ManagerSupported())
        supported.push_back({"sale_manager", saleNodes->managerPrefab, nodes->managerPrice, nodes->managerPriority,
                             gameManager->ManagerPrice()});
    if (iaps.DoubleMoneySupported())
        supported.push_back({"sale_double", saleNodes->doubleMoneyPrefab, nodes->drillSergeantCost,
                             nodes->doubleMoneyPriority, gameManager->DoubleMoneyPrice()});
    return supported;
}

void SaleDecorations::Setup() {
    iapManager = gameManager->GetIapManager();
    // These three handlers are registered under the panel, not under this object, so Shutdown has
    // to remove them with the panel as owner.
    iapManager->OnCustomNonConsumablePurchased.Add(panel.Get(), &IapPanel::OnNonConsumablePurchased);
    gameManager->SpecialOfferHasStarted.Add(panel.Get(), &IapPanel::OnSpecialOfferStarted);
    gameManager->SaleHasChanged.Add(panel.Get(), &IapPanel::OnSaleChanged);

    // SaleExperimentHasChanged gets two handlers: this one puts prices back to normal, and the one
    // added further down clears badges.
    panel->SaleExperimentHasChanged.Add(this, &SaleDecorations::RefreshPricesOf);
    panel->SaleSpecialOfferHasStarted.Add(this, &SaleDecorations::OnSpecialOfferStarted);
    // Every countdown gets the end of the sale that is on when it appears.
    const auto giveEndTime = [this](const Ref<Ui::UiPrefabInstance>& instance) {
        const Ref<UiPrefabSaleTimer> timer = instance.Cast<UiPrefabSaleTimer>();
        const std::optional<double> end = gameManager->ActiveSaleEndTime();
        if (timer && end) timer->SetEndTime(*end);
    };
    // Both hooks must be in place before the first RefreshTimer, which may create a countdown that
    // would otherwise miss its end time.
    saleNodes->timerPrefab->InstanceWasAdded.Add(this, Action<const Ref<Ui::UiPrefabInstance>&>(giveEndTime));
    saleNodes->specialEventTimerPrefab->InstanceWasAdded.Add(this,
                                                             Action<const Ref<Ui::UiPrefabInstance>&>(giveEndTime));

    // The first pass covers a sale that was already running before the store was set up; later
    // changes arrive through the events below.
    RefreshTimer();
    RefreshBanner();
    RefreshSale();
    RefreshSpecialEvent();
    saleNodes->specialEventButton->pressedAction.Add(this,
                                                     [this] { gameManager->PurchaseSaleSpecialEvent(false, {}); });
    panel->SaleHasChanged.Add(this, [this] {
        RefreshTimer();
        RefreshBanner();
        RefreshSale();
        RefreshSpecialEvent();
    });
    panel->SaleExperimentHasChanged.Add(this, [this](const std::string& iap) {
        RefreshTimer();
        RefreshBanner();
        RefreshIap(iap);
        RefreshNonConsumable(iap);
    });
    // Only the special event is read again here; the purchased product's own tile is the panel's
    // business.
    panel->SaleNonConsumablePurchased.Add(this, [this](const std::string&) { RefreshSpecialEvent(); });
}

// Clear empties the panel's four Sale events completely, including handlers that others have
// added.
void SaleDecorations::Shutdown() {
    panel->SaleExperimentHasChanged.Clear();
    panel->SaleNonConsumablePurchased.Clear();
    panel->SaleSpecialOfferHasStarted.Clear();
    panel->SaleHasChanged.Clear();
    // Either may have gone first, when the whole game shuts down.
    if (iapManager) iapManager->OnCustomNonConsumablePurchased.Remove(panel.Get(), &IapPanel::OnNonConsumablePurchased);
    if (gameManager) {
        gameManager->SpecialOfferHasStarted.Remove(panel.Get(), &IapPanel::OnSpecialOfferStarted);
        gameManager->SaleHasChanged.Remove(panel.Get(), &IapPanel::OnSaleChanged);
    }
}

void SaleDecorations::OnSpecialOfferStarted(const Shared<MetaDataStorageIdleSpecialOffer>& offer) {
    // Stored before the refresh, because RefreshSale and RefreshNonConsumable skip the offer's
    // tile while no offer is known.
    currentOffer = offer;
    // With sales disabled the offer's badge is only cleared; otherwise the whole sale is drawn
    // again, now with the offer.
    gameManager->SaleDisabled() ? RefreshNonConsumable(offer->iap) : RefreshSale();
}

// Writes both cases, so the same call starts and ends a sale's look. With a normal price of 5 and
// a sale price of 3, the text is 3 and the modifier 2; once the sale is over they return to 5 and
// 0.
void SaleDecorations::Price(Ui::UiDataStorageNodeRawText& text, Ui::UiDataStorageNodeScrollViewPagePriority& priority,
                            const std::string& saleId, const std::string& normal) const {
    const std::optional<std::string> salePrice = gameManager->ActiveSalePrice(saleId);
    text.text.SetValue(salePrice.value_or(normal));
    priority.modifier.SetValue(salePrice ? 2 : 0);
}

void SaleDecorations::RefreshSale() {
    for (const BuiltIn& product : SupportedBuiltIns()) {
        Badge(*gameManager, *saleNodes, *product.badge, product.saleId, &Event::upgradePrefab);
        Price(*product.price, *product.priority, product.saleId, product.normalPrice);
    }
    const TemplateIapManager& iaps = *gameManager->GetIapManager();
    if (currentOffer) {
        // An offer that belongs to no sale keeps the price that the panel gave it.
        if (const std::optional<std::string> saleId = gameManager->FindSale(currentOffer->iap)) {
            Badge(*gameManager, *saleNodes, *saleNodes->specialOfferPrefab, *saleId, &Event::upgradePrefab);
            Price(*nodes->specialOfferPrice, *nodes->specialOfferPriority, *saleId,
                  iaps.ProductCost(currentOffer->iap));
        }
    }
    for (const auto& row : gameManager->NonConsumableList()) {
        if (row->id != NonConsumable::Customization) continue;
        // The badge slot is optional, while the price below is set either way.
        if (const auto* slot = saleNodes->NonConsumableMap.Find(NonConsumable::Customization))
            Badge(*gameManager, *saleNodes, **slot, "sale_custom", &Event::upgradePrefab);
        Price(*nodes->customisationCost, *nodes->customisationPriority, "sale_custom", iaps.ProductCost(row->iap));
    }
    const auto& rows = gameManager->IapList();
    // Goes by index because badge slots are matched to rows by position, not by id. With six rows
    // and four slots, rows 4 and 5 get a price only. Reordering the rows would therefore move the
    // badges to other packs.
    for (size_t position = 0; position < rows.size(); ++position) {
        const auto& row = rows[position];
        const std::optional<std::string> saleId = gameManager->FindSale(row->id);
        if (!saleId) continue;
        const std::optional<std::string> salePrice = gameManager->ActiveSalePrice(*saleId);
        nodes->IapMap.At(row->id).priceText->text.SetValue(salePrice.value_or(iaps.LocalisedPrice(row->id)));
        // A row beyond the slots gets the price and no badge.
        if (position >= saleNodes->iapPrefabList.size()) continue;
        const UiDataPanelIdleIapSale::IapPrefab& slot = saleNodes->iapPrefabList[position];
        // The slot's size picks the event's template, so one sale can show different badges on
        // large and small tiles.
        Badge(*gameManager, *saleNodes, *slot.data, *saleId, slot.big ? &Event::bigPrefab : &Event::smallPrefab);
    }
}

void SaleDecorations::RefreshTimer() {
    const std::optional<std::string> code = gameManager->ActiveSaleCode();
    const std::optional<double> end = gameManager->ActiveSaleEndTime();
    // Shown only in the last CountdownSeconds of a sale, and the comparison is strict. If that
    // span were 500 and now 1000, an end at 1400 would show the countdown and one at 1500 would
    // not.
    const bool shown = code && end && *end < gameManager->RealEpochSeconds() + CountdownSeconds;
    saleNodes->timerEnable->enabledSelf.SetValue(shown);
    if (!shown) {
        // The countdown's prefab is removed altogether, while the special event's timer is merely
        // switched off and keeps its prefab.
        saleNodes->timerPrefab->prefab.SetValue(nullptr);
        saleNodes->specialEventTimerEnable->enabledSelf.SetValue(false);
        return;
    }
    if (const Event* event = saleNodes->EventMap.Find(*code)) {
        saleNodes->timerPrefab->prefab.SetValue(event->timerPrefab);
        saleNodes->specialEventTimerPrefab->prefab.SetValue(saleNodes->specialEventTimerPrefabObject);
    }
    saleNodes->specialEventTimerEnable->enabledSelf.SetValue(true);
}

// Empties the banner slot whatever the sale's state, so callers can't use it to show one.
void SaleDecorations::RefreshBanner() { saleNodes->bannerPrefab->prefab.SetValue(nullptr); }

void SaleDecorations::RefreshSpecialEvent() {
    const std::optional<std::string> saleId = gameManager->SaleSpecialEventActive();
    nodes->specialEventSelector->SetCurrentBooleanState(saleId.has_value());
    // Without an event the selector already hides the tile, so its old badge and price may stay as
    // they are.
    if (!saleId) return;
    Badge(*gameManager, *saleNodes, *saleNodes->specialEventPrefab, *saleId, &Event::specialEventPrefab);
    saleNodes->specialEventPriceText->text.SetValue(gameManager->SaleSpecialEventPrice());
}

// Ignores running sales and restores normal prices. Built-in products and the customisation are
// reset whatever the id; only the special offer and the packs are compared with it.
void SaleDecorations::RefreshPricesOf(const std::string& iap) {
    const TemplateIapManager& iaps = *gameManager->GetIapManager();
    for (const BuiltIn& product : SupportedBuiltIns()) {
        product.price->text.SetValue(product.normalPrice);
        product.priority->modifier.SetValue(0);
    }
    if (currentOffer && currentOffer->iap == iap) {
        nodes->specialOfferPrice->text.SetValue(iaps.ProductCost(iap));
        nodes->specialOfferPriority->modifier.SetValue(0);
    }
    for (const auto& row : gameManager->NonConsumableList()) {
        if (row->id != NonConsumable::Customization) continue;
        nodes->customisationCost->text.SetValue(iaps.ProductCost(row->iap));
        nodes->customisationPriority->modifier.SetValue(0);
    }
    for (const auto& row : gameManager->IapList()) {
        if (row->id == iap) nodes->IapMap.At(row->id).priceText->text.SetValue(iaps.LocalisedPrice(row->id));
    }
}

void SaleDecorations::RefreshIap(const std::string& iap) {
    const auto& rows = gameManager->IapList();
    const auto found = std::ranges::find_if(rows, [&](const auto& row) { return row->id == iap; });
    const auto position = static_cast<size_t>(found - rows.begin());
    // An unknown id gives a position equal to the number of rows, which could still fall inside a
    // longer slot list, so the search result is checked as well.
    if (found != rows.end() && position < saleNodes->iapPrefabList.size())
        saleNodes->iapPrefabList[position].data->prefab.SetValue(nullptr);
}

// Removes badges and leaves prices alone. All built-in products lose theirs regardless of the id,
// whereas the special offer and the listed products must match it.
void SaleDecorations::RefreshNonConsumable(const std::string& iap) {
    if (currentOffer && currentOffer->iap == iap) saleNodes->specialOfferPrefab->prefab.SetValue(nullptr);
    for (const BuiltIn& product : SupportedBuiltIns()) product.badge->prefab.SetValue(nullptr);
    for (const auto& row : gameManager->NonConsumableList()) {
        if (row->iap != iap) continue;
        if (const auto* slot = saleNodes->NonConsumableMap.Find(row->id)) (*slot)->prefab.SetValue(nullptr);
    }
}

}
