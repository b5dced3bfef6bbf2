/*
 * Runs the store screen: fills the tiles, starts purchases and keeps the mode selector, the canvas
 * and the screen-covered handle in step. Setup must come before the rest, since it stores the game
 * manager that nearly every method reads and hooks the buttons and game events to the Refresh
 * methods. A press on a tile goes through a Buy method to the game manager or the IAP manager, and
 * the events that follow a purchase switch tiles off again. Packs and special offers are watched
 * for delivery, and one that finishes undelivered opens the failure dialog.
 */
#include "template/idle/store/iap_panel.h"

#include "engine/scene/runtime.h"
#include "framework/ui/binding/all_nodes.h"
#include "template/analytics/template_analytics_manager.h"
#include "template/data/reward_rows.h"
#include "template/idle/idle_template_game_manager.h"
#include "template/idle/store/delivery_watch.h"
#include "template/idle/store/sale_decorations.h"
#include "template/store/template_iap_manager.h"
#include "template/ui/bounce.h"

namespace Template {

IapPanel::IapPanel(Shared<IScene> uiScene, Shared<Ui::UiDataStorage> uiData, Ui::UiManager::SecondaryDataList secondary)
    : Panel(std::move(uiScene), std::move(uiData), std::move(secondary)),
      PanelData(GetPanelData<UiDataPanelIdleIap>()),
      SalePanelData(GetSecondaryPanelData<UiDataPanelIdleIapSale>()) {}

// Defined here because SaleDecorations is only forward-declared in the header, while the
// unique_ptr that owns it needs the complete type to destroy it.
IapPanel::~IapPanel() = default;

// This accessor and the next two go through gameManager, so they may be used only after Setup has
// stored it.
const Rows<MetaDataStorageIdleIap>& IapPanel::IapList() const { return gameManager->IapList(); }

TemplateIapManager& IapPanel::IapManager() const { return *gameManager->GetIapManager(); }

TemplateAnalyticsManager& IapPanel::AnalyticsManager() const { return *gameManager->GetAnalyticsManager(); }

// Meant to run once per panel: nearly every handler is added without removing an earlier one, so a
// second call would make one press buy twice.
void IapPanel::Setup(IdleTemplateGameManager& idleGameManager) {
    gameManager = idleGameManager;
    // Needs gameManager already stored, since hiding the panel also reports the close to it.
    SetVisible(false);
    for (const auto& row : IapList()) SetupTile(*row);

    PanelData->specialOfferSelector->SetCurrentBooleanState(false);
    gameManager->SpecialOfferHasStarted.Add(this, &IapPanel::ShowSpecialOffer);

    PanelData->noAdsPrice->text.SetValue(gameManager->NoAdvertsPrice());
    PanelData->noAdsButton->pressedAction.Add(this, &IapPanel::OnBuyNoAds);
    RefreshNoAdverts();
    PanelData->customiseSelector->SetCurrentBooleanState(false);
    PanelData->customisesPrice->text.SetValue(gameManager->CustomiseAllPrice());
    PanelData->customiseButton->pressedAction.Add(this, &IapPanel::OnBuyCustomise);
    if (gameManager->SupportsManager()) {
        PanelData->managerPrice->text.SetValue(gameManager->ManagerPrice());
        PanelData->managerButton->pressedAction.Add(this, &IapPanel::OnBuyManager);
    }
    // Stands outside the condition so that the tile is switched off when the manager product isn't
    // supported. RefreshDoubleMoney below does the same for its own tile.
    RefreshManager();
    if (gameManager->SupportsDoubleMoney()) {
        PanelData->drillSergeantCost->text.SetValue(gameManager->DoubleMoneyPrice());
        PanelData->drillSergeantButton->pressedAction.Add(this, &IapPanel::OnBuyDoubleMoney);
    }
    RefreshDoubleMoney();
    PanelData->customisationSelector->SetCurrentBooleanState(false);
    // The loop doesn't stop at the first match, so with several Customization rows the last one
    // sets price, visibility and button.
    for (const auto& row : gameManager->NonConsumableList()) {
        if (row->id != NonConsumable::Customization) continue;
        PanelData->customisationCost->text.SetValue(IapManager().ProductCost(row->iap));
        PanelData->customisationSelector->SetCurrentBooleanState(
            gameManager->CanShowNonConsumable(*row, DisplayArea::Store));
        // Drops the handler of an earlier matching row, so that one press buys one product. The
        // new handler captures the shared row and thereby keeps it alive.
        PanelData->customisationButton->ClearPressedActionList();
        PanelData->customisationButton->pressedAction.Add(this, [this, row] { BuyCustomisation(row); });
    }

    // Has to follow the selectors set above, because the section's visibility is computed from
    // their current states.
    RefreshSpecialPanel();
    PanelData->hardCurrencySelector->SetCurrentBooleanState(gameManager->SupportsHardCurrency());
    PanelData->softCurrencyText->SetNumber(gameManager->Currency());
    PanelData->hardCurrencyText->SetNumber(gameManager->HardCurrency());
    PanelData->modeSelector->ClearState();

    // In these handlers the product's own selector changes first and the section second. In the
    // other order the section would still count the tile that has just gone.
    gameManager->NoAdvertsHasBeenPurchased.Add(this, [this] { RefreshNoAdverts(), RefreshSpecialPanel(); });
    gameManager->ManagerHasBeenPurchased.Add(this, [this] { RefreshManager(), RefreshSpecialPanel(); });
    gameManager->DoubleMoneyHasBeenPurchased.Add(this, [this] { RefreshDoubleMoney(), RefreshSpecialPanel(); });
    // The event covers every custom product, so the handler looks for a Customization row with the
    // purchased id before it hides the tile. The section is recomputed in either case.
    IapManager().OnCustomNonConsumablePurchased.Add(this, [this](const TemplateIapManager::Purchase& purchase) {
        for (const auto& row : gameManager->NonConsumableList()) {
            if (row->iap == purchase.Iap && row->id == NonConsumable::Customization)
                PanelData->customisationSelector->SetCurrentBooleanState(false);
        }
        RefreshSpecialPanel();
    });
    // The balances follow the display's counters, also while the store is open: coin by coin during a burst.
    gameManager->DisplayedCurrencyHasChanged.Add(this, [this](CurrencyType currency, double shown) {
        const bool soft = currency == CurrencyType::Soft;
        (soft ? PanelData->softCurrencyText : PanelData->hardCurrencyText)->SetNumber(shown);
    });

    PanelData->closeButton->pressedAction.Add(this, [this] { SetVisible(false); });
    PanelData->dialogButton->pressedAction.Add(this, &IapPanel::OnDialogButtonPressed);
    PanelData->dialogCloseButton->pressedAction.Add(
        this, [this] { PanelData->modeSelector->UnsetState(IapPanelMode::Dialog); });
    PanelData->modeSelector->stateSetAction.Add(this, &IapPanel::OnModeSelectorStateSet);

    OnBannerVisible(gameManager->BannerVisible());
    gameManager->BannerVisibilityHasChanged.Add(this, &IapPanel::OnBannerVisible);
    // Scrolls again when the page with priority changes, for example after a sale has raised a
    // product's priority modifier.
    PanelData->specialIapSnap->InstancePriorityPageHasChanged.Add(
        this, [this](const std::string&, const Instance& instance) { ShowBestSpecialIap(instance); });
    // All four product tiles are read again, whatever the offer contained, and the section comes
    // last because it depends on them.
    gameManager->SpecialOfferHasBeenPurchased.Add(this, [this](const Shared<SpecialOffer>&) {
        RefreshNoAdverts();
        RefreshManager();
        RefreshDoubleMoney();
        RefreshCustomisation();
        RefreshSpecialPanel();
    });
    // Comes last because it writes the prices and badges of a running sale over the normal prices
    // set above. Run earlier, its sale prices would be overwritten.
    SetupSale();
}

// Every row needs an entry in IapMap under its id. A pack without a fixed value shows the row's
// plain number here until Open calls RefreshStorePanels.
void IapPanel::SetupTile(const MetaDataStorageIdleIap& row) {
    UiDataPanelIdleIap::Iap& tile = PanelData->IapMap.At(row.id);
    tile.bannerEnable->enabledSelf.SetValue(!row.banner.empty());
    tile.bannerText->text.SetValue(row.banner);
    tile.bannerBackground->colour.SetValue(row.bannerColour1);
    tile.bannerForeground->colour.SetValue(row.bannerColour2);
    tile.priceText->text.SetValue(IapManager().LocalisedPrice(row.id));
    tile.valueText->SetNumber(row.value);
    // The id is copied into the handler, which lives longer than this call and its row reference.
    tile.button->pressedAction.Add(this, [this, id = row.id] { BuyPack(id); });
}

void IapPanel::RefreshNoAdverts() { PanelData->noAdsSelector->SetCurrentBooleanState(!gameManager->NoAdsMode()); }

// The tile shows only while the product can be bought: supported and not yet owned.
// RefreshDoubleMoney follows the same rule.
void IapPanel::RefreshManager() {
    PanelData->managerSelector->SetCurrentBooleanState(gameManager->SupportsManager() && !gameManager->HasManager());
}

void IapPanel::RefreshDoubleMoney() {
    PanelData->drillSergeantSelector->SetCurrentBooleanState(gameManager->SupportsDoubleMoney() &&
                                                             !gameManager->HasDoubleMoney());
}

void IapPanel::RefreshCustomisation() {
    for (const auto& row : gameManager->NonConsumableList()) {
        if (row->id == NonConsumable::Customization)
            PanelData->customisationSelector->SetCurrentBooleanState(
                gameManager->CanShowNonConsumable(*row, DisplayArea::Store));
    }
}

void IapPanel::RefreshSpecialPanel() { PanelData->specialIapsSelector->SetCurrentBooleanState(ShowSpecialPanel()); }

// Looks at what the tiles show, not at what the player owns, so a tile's selector must be up to
// date before this is asked. One visible tile is enough to keep the section.
bool IapPanel::ShowSpecialPanel() const {
    const auto shown = [](const Shared<Ui::UiDataStorageNodeSelectorToggle>& toggle) {
        return toggle->CurrentBooleanState();
    };
    return shown(PanelData->customisationSelector) || shown(PanelData->drillSergeantSelector) ||
           shown(PanelData->specialOfferSelector) || shown(PanelData->noAdsSelector) ||
           shown(PanelData->managerSelector) || shown(PanelData->customiseSelector);
}

// The canvas follows every call, but the handle is taken or given back only in Store mode. A
// dialog shown without the store therefore leaves Visible() false. Repeated calls with the same
// value neither take a second handle nor log the opening twice.
void IapPanel::SetVisible(bool value) {
    PanelData->rootCanvas->disabled.SetValue(!value);
    if (PanelData->modeSelector->HasState(IapPanelMode::Store)) {
        if (!value && screenCoveredHandle) {
            // The field is emptied before Dispose and ClearMode run, so whatever they trigger
            // already sees Visible() as false.
            std::exchange(screenCoveredHandle, nullptr)->Dispose();
            ClearMode();
        } else if (value && !screenCoveredHandle) {
            screenCoveredHandle = gameManager->SetScreenCovered();
            AnalyticsManager().LogMonetisationEvent("open_iap");
        }
    }
    // Reported on every hide, even when the store wasn't open.
    if (!value) gameManager->IapPanelHasClosed();
}

// On a store that is already open, only the page, the section and the pack values change; no new
// handle is taken and no event is logged.
void IapPanel::Open(IapPanelSection section) {
    if (!Visible()) {
        ClearMode();
        // Must precede SetVisible, which takes the screen-covered handle only in Store mode.
        // Otherwise the canvas would show while Visible() stayed false.
        PanelData->modeSelector->SetState(IapPanelMode::Store);
        SetVisible(true);
    }
    ShowBestSpecialIap(PanelData->specialIapSnap->FirstInstance());
    SetSection(section);
    RefreshStorePanels();
}

// The early return keeps DialogHasClosed from firing for a dialog that isn't on.
void IapPanel::HideDialog() {
    if (!PanelData->modeSelector->HasState(IapPanelMode::Dialog)) return;
    PanelData->modeSelector->UnsetState(IapPanelMode::Dialog);
    DialogHasClosed();
}

// DialogHasClosed fires while the Dialog state is still set, so its handlers run before the
// selector is emptied.
void IapPanel::ClearMode() {
    if (PanelData->modeSelector->HasState(IapPanelMode::Dialog)) DialogHasClosed();
    PanelData->modeSelector->ClearState();
}

// Drops the pending button action once a state is set without the dialog, so it can't run for a
// later dialog.
void IapPanel::OnModeSelectorStateSet() {
    if (!PanelData->modeSelector->HasState(IapPanelMode::Dialog)) DialogButtonHasBeenPressed = {};
}

void IapPanel::OnDialogButtonPressed() {
    // The action is taken out of the field before it runs. It can thus set a new one for the next
    // dialog without having it erased, and a second press finds nothing to run.
    if (const Action<> action = std::exchange(DialogButtonHasBeenPressed, {})) action();
}

void IapPanel::ShowFailed(Action<> completionAction) {
    PanelData->modeSelector->SetState(IapPanelMode::Dialog);
    PanelData->failedText.Apply(*PanelData);
    struct Steps {
        EventToken button, close, closed;
    };
    // The tokens exist only after each Add, so the handlers share them through this block. The
    // closed handler holds it until it removes itself.
    const auto steps = std::make_shared<Steps>();
    // Fires DialogHasClosed directly instead of calling HideDialog: the close button's handler
    // from Setup may already have unset the mode, and HideDialog would then return without the
    // event. The event removes all three handlers before completionAction runs.
    const auto closeStep = [this, completionAction] {
        PanelData->modeSelector->UnsetState(IapPanelMode::Dialog);
        DialogHasClosed();
        if (completionAction) completionAction();
    };
    steps->button = PanelData->dialogButton->pressedAction.Add(this, Action<>(closeStep));
    steps->close = PanelData->dialogCloseButton->pressedAction.Add(this, Action<>(closeStep));
    // Also reached through HideDialog or ClearMode. The handlers are then removed and
    // completionAction doesn't run.
    steps->closed = DialogHasClosed.Add(this, Action<>([this, steps] {
                                            PanelData->dialogButton->pressedAction.Remove(steps->button);
                                            PanelData->dialogCloseButton->pressedAction.Remove(steps->close);
                                            DialogHasClosed.Remove(steps->closed);
                                        }));
}

void IapPanel::ShowError(const UiDataPanelIdleIap::DialogText& text, Action<> buttonAction) {
    ShowDialog();
    SetVisible(true);
    text.Apply(*PanelData);
    // The dialog is hidden before buttonAction runs, so a new dialog opened by that action stays
    // on.
    SetDialogButtonAction([this, buttonAction] {
        HideDialog();
        if (buttonAction) buttonAction();
    });
}

// A priority page above 0 wins: priorityPage 2 scrolls to page 2. With priorityPage 0 the page is
// drawn at random from pageCount, and without an instance it is page 0.
void IapPanel::ShowBestSpecialIap(const std::optional<Instance>& instance) {
    int page = 0;
    if (instance) {
        page = instance->priorityPage > 0 ? instance->priorityPage : Engine::GetRandom().Range(0, instance->pageCount);
    }
    PanelData->specialIapSnap->targetPage.SetValue(page);
}

// A row with a positive value shows it unchanged. Any other row shows what its offlineSeconds
// would earn at present, which is why Open calls this each time.
void IapPanel::RefreshStorePanels() {
    for (const auto& row : IapList()) {
        const double value =
            row->value > 0 ? row->value : gameManager->GetOfflineReward(Saturate(row->offlineSeconds), false);
        PanelData->IapMap.At(row->id).valueText->SetNumber(value);
    }
}

void IapPanel::BounceCurrency() { PanelData->currencyBounce->Trigger(); }

// The sale's product replaces the pack only if the pack belongs to a sale and that sale currently
// names a product; otherwise the pack's own id is bought. The caller needs the returned id to
// watch for the right delivery, and an empty result means that no purchase began.
std::optional<std::string> IapPanel::PurchaseConsumable(const std::string& iap, Action<> finishedAction,
                                                        Action<> cancelledAction) {
    std::string purchasedIap = iap;
    if (const std::optional<std::string> saleId = gameManager->FindSale(iap)) {
        if (const std::optional<std::string> saleIap = gameManager->ActiveSaleIap(*saleId)) purchasedIap = *saleIap;
    }
    if (!gameManager->PurchaseCustomProduct(purchasedIap, std::move(finishedAction), std::move(cancelledAction)))
        return std::nullopt;
    return purchasedIap;
}

void IapPanel::BuyPack(const std::string& iap) {
    // Only a delivery of the product actually bought, which may be a sale's, counts as success.
    const auto watch = std::make_shared<std::optional<DeliveryWatch>>();
    // The optional stays empty until the purchase has started, so both callbacks check it first.
    // Stopping leaves the delivered flag readable.
    const auto finished = [this, watch] {
        if (!*watch) return;
        (*watch)->Stop();
        if (!(*watch)->Delivered()) ShowFailed({});
    };
    const auto cancelled = [watch] {
        if (*watch) (*watch)->Stop();
    };
    // The store never answers inside the call, so watching may start after it.
    if (const auto bought = PurchaseConsumable(iap, Bind(this, finished), Bind(this, cancelled)))
        watch->emplace(IapManager(), *bought, *this);
}

void IapPanel::ShowSpecialOffer(const Shared<SpecialOffer>& offer) {
    PanelData->specialOfferSelector->SetCurrentBooleanState(true);
    RefreshSpecialPanel();
    const double now = gameManager->RealEpochSeconds();
    // The end is counted from the offer's start, not from now. With now at 1000, a duration of 600
    // and 90.5 seconds gone, 1509.5 is cut to 1509.
    PanelData->specialOfferTimer->SetEndTime(
        std::trunc(now + offer->duration - gameManager->TimeSinceSpecialOfferStart()));
    PanelData->specialOfferPrice->text.SetValue(IapManager().ProductCost(offer->iap));
    PanelData->specialOfferHardText->SetNumber(offer->hardCurrency);
    PanelData->specialOfferSoftText->SetNumber(offer->currency);
    // An offer of gems alone grants no cash, so its tile shows no line of cash.
    PanelData->specialOfferSoftEnable->enabledSelf.SetValue(PanelData->specialOfferSoftText->number != 0);
    const EventToken buy =
        PanelData->specialOfferButton->pressedAction.Add(this, Action<>([this, offer] { BuySpecialOffer(offer); }));
    // The pair is shared because the second token is known only after Add, yet the handler needs
    // it to remove itself. Removing the buy handler too keeps a later offer's button from also
    // buying this one.
    const auto ended = std::make_shared<std::pair<EventToken, EventToken>>(buy, EventToken());
    ended->second = gameManager->SpecialOfferHasEnded.Add(
        this, Action<const Shared<SpecialOffer>&>([this, ended](const Shared<SpecialOffer>&) {
            PanelData->specialOfferSelector->SetCurrentBooleanState(false);
            RefreshSpecialPanel();
            PanelData->specialOfferButton->pressedAction.Remove(ended->first);
            gameManager->SpecialOfferHasEnded.Remove(ended->second);
        }));
}

void IapPanel::BuySpecialOffer(const Shared<SpecialOffer>& offer) {
    // While a sale's price is shown, the sale's product is bought; its delivery grants the offer.
    std::string bought = offer->iap;
    if (const std::optional<std::string> saleId = gameManager->FindSale(offer->iap)) {
        const std::optional<std::string> saleIap = gameManager->ActiveSaleIap(*saleId);
        if (saleIap && gameManager->ActiveSalePrice(*saleId)) bought = *saleIap;
    }
    // Unlike in BuyPack, the watch starts before the purchase, so it has to be stopped by hand
    // below if the purchase doesn't begin.
    const auto watch = std::make_shared<DeliveryWatch>(IapManager(), bought, *this);
    const auto finished = [this, watch] {
        watch->Stop();
        if (!watch->Delivered()) ShowFailed({});
    };
    if (bought == offer->iap) return gameManager->PurchaseSpecialOffer(offer, Bind(this, finished));
    const auto cancelled = [watch] { watch->Stop(); };
    if (!gameManager->PurchaseCustomProduct(bought, Bind(this, finished), Bind(this, cancelled))) watch->Stop();
}

// During the sale its own product is bought directly from the IAP manager; if the sale names none,
// the press does nothing.
void IapPanel::BuyCustomisation(const Shared<MetaDataStorageIdleNonConsumable>& row) {
    if (!gameManager->SaleActive("sale_custom")) return gameManager->PurchaseNonConsumable(row, {});
    if (const std::optional<std::string> saleIap = gameManager->ActiveSaleIap("sale_custom"))
        IapManager().PurchaseCustomNonConsumable(*saleIap, {}, {}, {});
}

// No callbacks are passed, as the tile is updated by the NoAdvertsHasBeenPurchased handler from
// Setup.
void IapPanel::OnBuyNoAds() { gameManager->PurchaseNoAdverts({}, {}); }
void IapPanel::OnBuyCustomise() { gameManager->PurchaseCustomise({}, {}); }
void IapPanel::OnBuyManager() { gameManager->PurchaseManager({}, {}); }
void IapPanel::OnBuyDoubleMoney() { gameManager->PurchaseDoubleMoney({}, {}); }

void IapPanel::OnBannerVisible(bool available) {
    PanelData->bannerEnable->enabledSelf.SetValue(available);
    PanelData->bannerLayoutElement->preferredHeight.SetValue(gameManager->BannerHeight());
}

// Keeps a pool of effects per list and clones a cell only when all of them are flying. Three coins
// launched together need three cells; a fourth launched after one has landed reuses that one.
void IapPanel::TriggerEarnEffect(Vector3 position, Ui::UiDataStorageNodeList& list) {
    std::vector<Shared<EarnEffect>>& effects = earnEffectMap.GetOrAdd(list);
    for (const Shared<EarnEffect>& effect : effects) {
        if (!effect->Active()) return effect->Trigger(position);
    }
    const auto cell = GetManager()->CloneListElement<Ui::UiDataStorageNodeCell>(*this, list);
    const Shared<EarnEffect>& effect = effects.emplace_back(
        MakeShared<EarnEffect>(*this, cell->FindNode(PanelData->earnTransform), cell->FindNode(PanelData->earnImage)));
    effect->Trigger(position);
}

void IapPanel::EarnEffect::Trigger(Vector3 position) {
    Transform->screenPosition.SetValue(position);
    // Has to be set before Fly starts, whose loop would end at once on the 0 left by the previous
    // flight.
    Transform->screenPositionWeight = 1;
    Image->disabled.SetValue(false);
    routine = Panel->GetManager()->StartRoutine(Fly());
}

// Lowers the weight from 1 to 0 over Duration. At 60 frames a second each step is about 0.0083, so
// the flight takes some 120 frames. The last step may go below 0, hence the exact 0 written
// afterwards.
Routine IapPanel::EarnEffect::Fly() {
    while (Transform->screenPositionWeight > std::numeric_limits<float>::denorm_min()) {
        Transform->screenPositionWeight -= Panel->GetManager()->DeltaTime() / Duration;
        co_await NextFrame();
    }
    Panel->BounceCurrency();
    Image->disabled.SetValue(true);
    Transform->screenPositionWeight = 0;
    routine = {};
}

// Leaves the same state as a finished flight, but without the bounce of the balance.
void IapPanel::EarnEffect::Stop() {
    if (!Active()) return;
    Transform->screenPositionWeight = 0;
    Image->disabled.SetValue(true);
    std::exchange(routine, {}).Stop();
}

void IapPanel::SetupSale() {
    sale = std::make_unique<SaleDecorations>(*this, *gameManager);
    sale->Setup();
}

void IapPanel::ShutdownSale() {
    if (sale) sale->Shutdown();
}

// The decorations go first, while the panel and its events still exist. Both checks matter because
// a panel that was never set up has neither decorations nor a game manager.
void IapPanel::OnShutdown() {
    ShutdownSale();
    if (gameManager) gameManager->BannerVisibilityHasChanged.Remove(this, &IapPanel::OnBannerVisible);
    Panel::OnShutdown();
}

}
