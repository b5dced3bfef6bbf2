/*
 * Shows the purchase dialogs of the main menu and starts the purchases behind them. Purchase and
 * offer events from the game manager switch entries on or off and close the dialogs. Special
 * offers and non-consumables share one route: the page is shown, BindBuyButton ties a press to
 * that showing, and Buy watches for the delivery to decide what happens at the end. The dialogs
 * for no adverts, customising and double money open only from an empty menu and fill in their
 * price first.
 */
#include "template/idle/hud/store_dialogs.h"

#include "base/text.h"
#include "framework/content/localisation/localisation_helper.h"
#include "framework/ui/binding/all_nodes.h"
#include "template/data/reward_rows.h"
#include "template/idle/hud/main_menu_panel.h"
#include "template/idle/idle_template_game_manager.h"
#include "template/idle/store/delivery_watch.h"
#include "template/store/template_iap_manager.h"

namespace Template {

StoreDialogs::StoreDialogs(MainMenuPanel& panel, IdleTemplateGameManager& gameManager)
    : panel(panel), gameManager(gameManager), nodes(panel.PanelData) {
    gameManager.NoAdvertsHasBeenPurchased.Add(this, &StoreDialogs::OnNoAdvertsPurchased);
    gameManager.DoubleMoneyHasBeenPurchased.Add(this, &StoreDialogs::OnDoubleMoneyPurchased);
    gameManager.CustomiseHasBeenPurchased.Add(this, &StoreDialogs::OnCustomisePurchased);
    gameManager.SpecialOfferHasStarted.Add(this, &StoreDialogs::OnSpecialOffer);
    gameManager.SpecialOfferExperimentHasChanged.Add(this, &StoreDialogs::OnSpecialOfferExperimentChanged);

    // The button's handler keeps its own copy of the section, as the parameters of this helper are
    // gone by the time of a press.
    const auto opens = [this](const Shared<Ui::UiDataStorageNodeButton>& button, IapPanelSection section) {
        button->pressedAction.Add(this, [this, section] { this->gameManager->ShowIapStorePanel(section); });
    };
    opens(nodes->iapStoreButton, IapPanelSection::Top);
    opens(nodes->hardCurrencyStoreButton, IapPanelSection::HardCurrency);
    opens(nodes->softCurrencyStoreButton, IapPanelSection::SoftCurrency);
    // Ownership is tested once, at construction. A player who already has the product gets no
    // handlers, and one who buys it later has the entry changed by OnNoAdvertsPurchased.
    if (!gameManager.NoAdsMode()) {
        nodes->noadvertsButton->pressedAction.Add(this, [this] { ShowNoAdvertsIAP(); });
        nodes->noadvertsBuyButton->pressedAction.Add(this, [this] { this->gameManager->PurchaseNoAdverts({}, {}); });
    }
    if (gameManager.SupportsManager() && !gameManager.HasManager()) {
        nodes->managerBuyButton->pressedAction.Add(this, [this] { this->gameManager->PurchaseManager({}, {}); });
    }
    gameManager.ManagerHasBeenPurchased.Add(this, [this] { this->panel->OnManagerPurchased(); });
    if (!gameManager.HasDoubleMoney()) {
        nodes->doubleMoneyButton->pressedAction.Add(this, [this] { ShowDoubleMoneyIAP(); });
        nodes->doubleMoneyBuyButton->pressedAction.Add(this,
                                                       [this] { this->gameManager->PurchaseDoubleMoney({}, {}); });
    }

    for (const Shared<NonConsumableRow>& row : gameManager.NonConsumableList()) {
        if (gameManager.CanShowNonConsumable(*row, DisplayArea::MainHUD)) LoadNonConsumable(row);
    }
}

// Each start binds its own press, which that offer's end removes.
void StoreDialogs::OnSpecialOffer(const Shared<SpecialOffer>& offer) {
    nodes->specialOfferSelectorToggle->SetCurrentBooleanState(true);
    nodes->specialOfferPrefab->prefab.SetValue(offer->uiPrefab);
    // The token is shared with the handler for the offer's end, which needs it long after this
    // method has returned.
    const auto pressed = std::make_shared<EventToken>(
        nodes->specialOfferButton->pressedAction.Add(this, Action<>([this, offer] { ShowSpecialOffer(offer); })));
    nodes->specialOfferCostText->text.SetValue(gameManager->GetIapManager()->ProductCost(offer->iap));
    const double now = gameManager->RealEpochSeconds();
    // The time already used is taken off the duration: at 1000.7, with 3600 seconds of offer and
    // 600.2 gone, the end is 4000.5, cut to 4000.
    nodes->specialOfferTimer->SetEndTime(std::trunc(now + offer->duration - gameManager->TimeSinceSpecialOfferStart()));
    nodes->specialOfferHardText->SetNumber(offer->hardCurrency);
    nodes->specialOfferSoftText->SetNumber(offer->currency);
    // An offer of gems alone grants no cash, so its dialog shows no line of cash.
    nodes->specialOfferSoftEnable->enabledSelf.SetValue(nodes->specialOfferSoftText->number != 0);
    // Created empty and filled when Add returns, so the handler can find its own token and remove
    // itself. Without that, the handler of a finished offer would run again at the end of the next
    // one.
    const auto ended = std::make_shared<EventToken>();
    *ended = gameManager->SpecialOfferHasEnded.Add(
        this, Action<const Shared<SpecialOffer>&>([this, ended, pressed](const Shared<SpecialOffer>&) {
            nodes->specialOfferSelectorToggle->SetCurrentBooleanState(false);
            nodes->specialOfferButton->pressedAction.Remove(*pressed);
            gameManager->SpecialOfferHasEnded.Remove(*ended);
            gameManager->UpdateNonConsumables();
        }));
}

// Only the price is refreshed; the prefab, timer and amounts stay as OnSpecialOffer set them.
void StoreDialogs::OnSpecialOfferExperimentChanged(const Shared<SpecialOffer>& offer) {
    nodes->specialOfferCostText->text.SetValue(gameManager->GetIapManager()->ProductCost(offer->iap));
}

void StoreDialogs::ShowSpecialOffer(const Shared<SpecialOffer>& offer) {
    // The page is changed before the press is bound, because BindBuyButton drops its press at the
    // next change of menu state. In the other order, opening the page would remove the handler at
    // once.
    panel->SetCurrentMenuState(MenuState::SpecialOffer);
    BindBuyButton(nodes->specialOfferBuyButton, [this, offer] {
        Buy(offer->iap,
            [this, offer](Action<> finished) { gameManager->PurchaseSpecialOffer(offer, std::move(finished)); });
    });
}

void StoreDialogs::LoadNonConsumable(const Shared<NonConsumableRow>& row) {
    // A row already in the panel's set is skipped, so a product cannot get two buttons.
    if (!panel->loadedNonConsumables.Add(row)) return;
    const auto cell = panel->GetManager()->CloneListElement<Ui::UiDataStorageNodeCell>(
        *panel, *nodes->nonConsumableButtonsList, EnumName(row->id));
    cell->FindNode(nodes->nonConsumableCellImage)->sprite.SetValue(row->sprite);
    cell->FindNode(nodes->nonConsumableCellButton)->pressedAction.Add(this, [this, row] { ShowNonConsumable(row); });
    // The button leaves with the product's delivery, from wherever it was bought.
    gameManager->GetIapManager()->OnCustomNonConsumablePurchased.Add(
        this,
        Action<const TemplateIapManager::Purchase&>([this, row, cell](const TemplateIapManager::Purchase& bought) {
            // The event reports purchases of other products too, so the product identifier decides
            // whether this button goes.
            if (bought.Iap != row->iap) return;
            panel->GetManager()->RemoveListElement<Ui::UiDataStorageNodeCell>(*panel, *nodes->nonConsumableButtonsList,
                                                                              *cell);
        }));
}

// Title, price and prefab are written at each showing, because all products of this kind share one
// page. The title key is the name of the row's id followed by "_iap_title".
void StoreDialogs::ShowNonConsumable(const Shared<NonConsumableRow>& row) {
    nodes->nonConsumableTitleText->text.SetValue(
        LocalisationHelper::FormatLocalisationKey("idle", EnumName(row->id) + "_iap_title"));
    nodes->nonConsumableCostText->text.SetValue(gameManager->GetIapManager()->ProductCost(row->iap));
    nodes->nonConsumablePopUpPrefab->prefab.SetValue(row->uiPrefab);
    panel->SetCurrentMenuState(MenuState::NonConsumable);
    // A failure shows its dialog once, from the purchase itself.
    BindBuyButton(nodes->nonConsumableBuyButton, [this, row] {
        Buy(row->iap, [this, row](Action<> finished) { gameManager->PurchaseNonConsumable(row, std::move(finished)); });
    });
}

// Binds a press for one showing of a page; any later change of menu state removes it. Otherwise
// the handlers would pile up on the shared button: after three showings, one press would start
// three purchases, perhaps for different products.
void StoreDialogs::BindBuyButton(const Shared<Ui::UiDataStorageNodeButton>& button, Action<> buy) {
    struct Binding {
        EventToken pressed, left;
    };
    // Both tokens sit in one shared block, since the handler for leaving must remove the press and
    // itself.
    const auto binding = std::make_shared<Binding>();
    binding->pressed = button->pressedAction.Add(this, std::move(buy));
    binding->left = panel->MenuStateHasChanged.Add(this, Action<>([this, button, binding] {
                                                       button->pressedAction.Remove(binding->pressed);
                                                       panel->MenuStateHasChanged.Remove(binding->left);
                                                   }));
}

// Runs one purchase and judges it by delivery, not by the mere fact that it finished. A delivered
// product closes the menu. An undelivered special offer shows its error, while for other products
// the page is left as it is.
void StoreDialogs::Buy(const std::string& iap, const std::function<void(Action<>)>& start) {
    // Noted at the start, as the menu may show something else when the purchase ends.
    const bool isOffer = panel->CurrentMenuState() == MenuState::SpecialOffer;
    // The watch exists before the purchase starts, so a delivery made during the call is not
    // missed. The callback holds it, which keeps it alive until the end.
    const auto watch = std::make_shared<DeliveryWatch>(*gameManager->GetIapManager(), iap, *this);
    const auto finished = [this, watch, isOffer] {
        watch->Stop();
        if (watch->Delivered()) return panel->SetCurrentMenuState(MenuState::None);
        if (isOffer) gameManager->ShowSpecialOfferIapError({});
    };
    start(Bind(this, finished));
}

// False when another menu is open, which is then left alone. The price is asked for at each
// opening, before the page appears.
bool StoreDialogs::ShowNoAdvertsIAP() {
    if (panel->CurrentMenuState() != MenuState::None) return false;
    SetupNoAdvertsValues();
    panel->SetCurrentMenuState(MenuState::NoAds);
    return true;
}

bool StoreDialogs::ShowCustomiseIAP() {
    if (panel->CurrentMenuState() != MenuState::None) return false;
    SetupCustomiseValues();
    panel->SetCurrentMenuState(MenuState::Customise);
    return true;
}

bool StoreDialogs::ShowDoubleMoneyIAP() {
    if (panel->CurrentMenuState() != MenuState::None) return false;
    SetupDoubleMoneyValues();
    panel->SetCurrentMenuState(MenuState::DoubleMoney);
    return true;
}

void StoreDialogs::SetupNoAdvertsValues() { nodes->noadvertsCost->text.SetValue(gameManager->NoAdvertsPrice()); }
void StoreDialogs::SetupCustomiseValues() { nodes->customiseCost->text.SetValue(gameManager->CustomiseAllPrice()); }
void StoreDialogs::SetupDoubleMoneyValues() { nodes->doubleMoneyCost->text.SetValue(gameManager->DoubleMoneyPrice()); }

// The menu entry is on while the product is not owned, and the campaign node is its opposite. The
// menu also closes when the purchase was made somewhere else.
void StoreDialogs::OnNoAdvertsPurchased() {
    nodes->noAdvertsMenuActiveSelector->SetCurrentBooleanState(!gameManager->NoAdsMode());
    nodes->campaignNoAdvertsEnable->enabledSelf.SetValue(gameManager->NoAdsMode());
    panel->SetCurrentMenuState(MenuState::None);
}

void StoreDialogs::OnCustomisePurchased() { panel->SetCurrentMenuState(MenuState::None); }

// Reads ownership back from the manager and does not assume it from the event.
void StoreDialogs::OnDoubleMoneyPurchased() {
    nodes->doubleMoneyMenuActiveSelector->SetCurrentBooleanState(!gameManager->HasDoubleMoney());
    panel->SetCurrentMenuState(MenuState::None);
}

}
