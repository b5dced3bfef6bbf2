#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop/sandbox_store.h"
#include "engine/render/camera.h"
#include "engine/text/rich_label.h"
#include "engine/ui/rect_transform.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "framework/ui/binding/all_nodes.h"
#include "station_fixture.h"
#include "template/data/reward_rows.h"
#include "template/idle/hud/main_menu_panel.h"
#include "template/idle/store/iap_panel.h"
#include "template/idle/store/store_purchases.h"
#include "template/store/template_iap_manager.h"
#include "template/ui/sale_timer.h"

namespace Game {
namespace {

const std::string gemsSmall = "org.example.stationhouse.gems_small";
const std::string cashSmall = "org.example.stationhouse.cash_small";
const std::string gemsMedium = "org.example.stationhouse.gems_medium";
const std::string gemsLarge = "org.example.stationhouse.gems_large";
const std::string gemsOnSale = "org.example.stationhouse.gems_medium_sale";
const std::string offerProduct = "org.example.stationhouse.recruit_drive";

/// The game with its own store, whose sandbox answers by itself unless told otherwise.
class StoreTest : public StationTest {
public:
    StoreTest() { Sandbox().outcome = Outcome::Paid; }

    using Outcome = Desktop::SandboxStore::Outcome;

    static Desktop::SandboxStore& Sandbox() {
        return dynamic_cast<Desktop::SandboxStore&>(Engine::Service<Platform::Store>());
    }
    Template::IapPanel& Panel() const { return *game->GetIapPanel(); }
    void PressTile(const std::string& iap) const { Panel().PanelData->IapMap.At(iap).button->pressedAction(); }
    bool DialogShown() const { return Panel().PanelData->modeSelector->HasState(Template::IapPanelMode::Dialog); }
    /// Quits, leaving a small gem pack and a small cash pack paid at the store and never confirmed by the game.
    void LeaveTwoPaymentsUnconfirmed() {
        Quit();
        std::ofstream(folder.Path() / "store_receipts.json")
            << R"({")" << gemsSmall << R"(": {"transactionId": "t-1", "state": "Paid"}, ")" << cashSmall
            << R"(": {"transactionId": "t-2", "state": "Paid"}})";
    }
    void StartOffer() {
        Run(70);
        ASSERT_TRUE(game->HasSpecialOffer() && game->StartedSpecialOffer());
    }
};

TEST_F(StoreTest, APackIsPaidOnceAndSavedAtOnce) {
    game->ShowIapStorePanel(Template::IapPanelSection::HardCurrency);
    PressTile(gemsSmall);
    EXPECT_TRUE(game->Busy());
    Run(1);
    EXPECT_FALSE(game->Busy());
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(game->HardCurrency(), 110);

    // Gone without quitting, as when the phone's battery dies: the grant was saved with the purchase.
    launch.reset();
    Start();
    EXPECT_EQ(game->HardCurrency(), 110);
}

TEST_F(StoreTest, AnotherProductsDeliveryDoesNotMakeAPurchaseFail) {
    Sandbox().nextOutcome = Outcome::PaymentPending;
    PressTile(gemsLarge);
    Run(1);
    EXPECT_FALSE(game->Busy());
    EXPECT_EQ(game->HardCurrency(), 30);

    // The pending payment clears while the next purchase is under way, and is delivered first.
    PressTile(gemsSmall);
    Sandbox().CompletePayment(gemsLarge);
    Run(1);
    EXPECT_EQ(game->HardCurrency(), 30 + 600 + 80);
    EXPECT_FALSE(DialogShown());
    EXPECT_FALSE(game->Busy());
}

// The game starts in the first days of June, when the summer sale sells the middle pack of gems for less.
TEST_F(StoreTest, DuringASaleTheSalesProductIsSoldAndGrantsThePackItReplaces) {
    ASSERT_TRUE(game->SaleActive("sale_gems_medium"));
    game->ShowIapStorePanel(Template::IapPanelSection::HardCurrency);
    Run(1);
    EXPECT_EQ(Panel().PanelData->IapMap.At(gemsMedium).priceText->text.Value(), "$1.99");
    for (const Ref<Template::UiPrefabSaleTimer>& countdown : Engine::FindComponents<Template::UiPrefabSaleTimer>())
        EXPECT_EQ(countdown->EndTime(), game->ActiveSaleEndTime());
    EXPECT_FALSE(Engine::FindComponents<Template::UiPrefabSaleTimer>().empty());

    PressTile(gemsMedium);
    Run(1);
    EXPECT_EQ(game->GetIapManager()->GetConsumablePurchasedCount(gemsOnSale), 1);
    EXPECT_EQ(game->HardCurrency(), 30 + 250);
    EXPECT_FALSE(DialogShown());
}

TEST_F(StoreTest, ARefusedPackShowsTheFailureOnceAndACancelledOneNothing) {
    game->ShowIapStorePanel(Template::IapPanelSection::HardCurrency);
    Sandbox().nextOutcome = Outcome::Cancelled;
    PressTile(gemsSmall);
    Run(1);
    EXPECT_FALSE(game->Busy());
    EXPECT_FALSE(DialogShown());

    Sandbox().nextOutcome = Outcome::Declined;
    PressTile(gemsSmall);
    Run(1);
    EXPECT_FALSE(game->Busy());
    ASSERT_TRUE(DialogShown());
    Panel().PanelData->dialogButton->pressedAction();
    EXPECT_FALSE(DialogShown());
    EXPECT_TRUE(game->IapVisible());
    EXPECT_EQ(game->HardCurrency(), 30);
}

// The store and its dialog are two modes; whichever way the dialog goes, it closes once, and closing the store ends
// both.
TEST_F(StoreTest, TheFailureDialogClosesOnceAndClosingTheStoreEndsBothModes) {
    using Template::IapPanelMode;
    auto& modes = *Panel().PanelData->modeSelector;
    std::vector<bool> covered;
    game->UiHasCoveredScreen.Add(game.Get(), [&](bool on) { covered.push_back(on); });
    int closedStore = 0, closedDialog = 0, completed = 0;
    game->IapPanelHasClosed.Add(game.Get(), [&] { ++closedStore; });
    Panel().DialogHasClosed.Add(game.Get(), [&] { ++closedDialog; });

    game->ShowIapStorePanel(Template::IapPanelSection::HardCurrency);
    game->ShowIapStorePanel(Template::IapPanelSection::HardCurrency);
    EXPECT_EQ(covered, std::vector<bool>{true}) << "covered once";
    EXPECT_TRUE(modes.HasState(IapPanelMode::Store));
    EXPECT_FALSE(modes.HasState(IapPanelMode::Dialog));
    EXPECT_EQ(Panel().PanelData->sectionSelector->CurrentState(), Template::IapPanelSection::HardCurrency);

    for (const auto& button : {Panel().PanelData->dialogButton, Panel().PanelData->dialogCloseButton}) {
        completed = closedDialog = 0;
        Panel().ShowFailed([&] { ++completed; });
        button->pressedAction();
        Panel().PanelData->dialogButton->pressedAction();
        Panel().PanelData->dialogCloseButton->pressedAction();
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(closedDialog, 1);
        EXPECT_TRUE(modes.HasState(IapPanelMode::Store));
        EXPECT_FALSE(modes.HasState(IapPanelMode::Dialog));
    }

    closedDialog = 0;
    Panel().ShowFailed({});
    Panel().PanelData->closeButton->pressedAction();
    EXPECT_EQ(closedDialog, 1);
    EXPECT_TRUE(modes.StateEmpty());
    EXPECT_EQ(closedStore, 1);
    EXPECT_EQ(covered, (std::vector<bool>{true, false}));
    EXPECT_FALSE(game->IapVisible());
}

// The special section opens at a page that asks to be seen first, or else at any of its pages; a section without
// pages draws nothing, so the rest of the game's chances stay as they were.
TEST_F(StoreTest, TheSpecialSectionOpensAtItsPriorityPageOrAtAnyOfItsPages) {
    using Instance = Template::IapPanel::Instance;
    const auto opened = [&](const std::optional<Instance>& instance) {
        Panel().ShowBestSpecialIap(instance);
        return Panel().PanelData->specialIapSnap->targetPage.Value();
    };
    EXPECT_EQ(opened(Instance{.pageCount = 3, .priorityPage = 2}), 2);
    EXPECT_EQ(opened(std::nullopt), 0);
    OrderedSet<int> pages;
    for (int tries = 0; tries < 40; ++tries) pages.Add(opened(Instance{.pageCount = 3}));
    EXPECT_EQ(pages.size(), 3u);
    EXPECT_LE(*std::ranges::max_element(pages), 2);

    Engine::GetRandom().Seed(7);
    EXPECT_EQ(opened(Instance{}), 0);
    EXPECT_EQ(Engine::GetRandom().NextBits(), Random(7).NextBits());
}

TEST_F(StoreTest, ADeliveryThatArrivesWhileTheGameStartsIsPaidOnceTheStationIsUp) {
    LeaveTwoPaymentsUnconfirmed();
    Start();
    EXPECT_EQ(game->HardCurrency(), 110);
    // An hour of what the station earns, which it can tell only once its buildings are there.
    EXPECT_GT(game->Currency(), 2000);
    EXPECT_TRUE(
        game->GetSaveGameManager()->GetList<std::string>(Template::StorePurchases::EarlyDeliveriesKey)->empty());
    const double soft = game->Currency();
    Relaunch();
    EXPECT_EQ(game->HardCurrency(), 110);
    EXPECT_LT(game->Currency(), soft + 1000);
}

// The files as they stand while the second of two early deliveries is being granted are what a crash would leave; a
// launch from them pays the second and not the first again.
TEST_F(StoreTest, ACrashBetweenTwoEarlyDeliveriesLosesNeitherAndPaysNoneTwice) {
    LeaveTwoPaymentsUnconfirmed();
    Boot();
    ASSERT_TRUE(RunUntil(6, [&] { return (game = Engine::FindComponent<IdleGameManager>()) != nullptr; }));
    Testing::TemporaryFolder crashed;
    int granted = 0;
    const auto grant = [&](double, double) {
        if (++granted == 2)
            std::filesystem::copy(
                folder.Path(), crashed.Path(),
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    };
    game->CurrencyHasChanged.Add(game.Get(), grant);
    game->HardCurrencyHasChanged.Add(game.Get(), grant);
    Run(6);
    ASSERT_EQ(granted, 2);
    ASSERT_EQ(game->HardCurrency(), 110);
    Quit();

    std::filesystem::remove_all(folder.Path());
    std::filesystem::copy(crashed.Path(), folder.Path(), std::filesystem::copy_options::recursive);
    Start();
    EXPECT_EQ(game->HardCurrency(), 110);
    EXPECT_GT(game->Currency(), 2000);
}

TEST_F(StoreTest, AnOfferThatRunsOutWhilePaymentClearsIsStillGranted) {
    StartOffer();
    const Shared<Template::MetaDataStorageIdleSpecialOffer> offer = game->CurrentSpecialOffer();
    Sandbox().nextOutcome = Outcome::PaymentPending;
    game->PurchaseSpecialOffer(offer, {});
    Run(1);
    EXPECT_FALSE(game->Busy());

    clock->Advance(offer->duration + 10);
    Run(1);
    ASSERT_FALSE(game->StartedSpecialOffer());
    Sandbox().CompletePayment(offerProduct);
    Run(1);
    EXPECT_EQ(game->HardCurrency(), 30 + offer->hardCurrency);
    EXPECT_TRUE(game->PurchasedSpecialOfferSet().Contains(offer->id));
}

TEST_F(StoreTest, TheDisplaysOfferDialogClosesOnlyWhenItsOwnProductArrives) {
    StartOffer();
    auto& hud = *game->GetHud().Cast<Template::MainMenuPanel>();
    hud.PanelData->specialOfferButton->pressedAction();
    ASSERT_EQ(hud.CurrentMenuState(), Template::MenuState::SpecialOffer);

    Sandbox().nextOutcome = Outcome::Cancelled;
    hud.PanelData->specialOfferBuyButton->pressedAction();
    Run(1);
    EXPECT_FALSE(game->Busy());
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(hud.CurrentMenuState(), Template::MenuState::SpecialOffer);

    // A consumable offer, which the store delivers as a consumable.
    hud.PanelData->specialOfferBuyButton->pressedAction();
    Run(1);
    EXPECT_EQ(hud.CurrentMenuState(), Template::MenuState::None);
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(game->HardCurrency(), 30 + 300);
    EXPECT_FALSE(hud.PanelData->specialOfferButton->pressedAction.HasHandlers()) << "the bought offer has ended";
}

// The store holds back a payment, or the player changes their mind: either way the overlay lifts and nothing is said.
// A held payment that clears later is announced when it arrives, since no flow is left to do it.
TEST_F(StoreTest, ABuiltInPurchaseThatIsCancelledOrHeldBackLiftsTheOverlayAndIsAnnouncedOncePaid) {
    auto& hud = *game->GetHud().Cast<Template::MainMenuPanel>();
    int announced = 0;
    game->NoAdvertsHasBeenPurchased.Add(game.Get(), [&] { ++announced; });
    for (const Outcome outcome : {Outcome::Cancelled, Outcome::PaymentPending}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        ASSERT_TRUE(game->ShowNoAdvertsIAP());
        Sandbox().nextOutcome = outcome;
        hud.PanelData->noadvertsBuyButton->pressedAction();
        EXPECT_TRUE(game->Busy());
        Run(1);
        EXPECT_FALSE(game->Busy());
        EXPECT_FALSE(DialogShown());
        EXPECT_EQ(hud.CurrentMenuState(), Template::MenuState::NoAds);
        hud.CloseAll();
    }
    EXPECT_FALSE(game->NoAdsMode());
    EXPECT_EQ(announced, 0);

    Sandbox().CompletePayment("org.example.stationhouse.no_adverts");
    Run(1);
    EXPECT_TRUE(game->NoAdsMode());
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(hud.PanelData->noAdvertsMenuActiveSelector->CurrentBooleanState());
}

/// The game on a copy of its content, changed by the test, since what is on sale is read at launch.
class StoreContentTest : public StoreTest {
public:
    /// Replaces `from` with `to` in one file of the copy.
    void Edit(const std::string& file, const std::string& from, const std::string& to) {
        const std::filesystem::path path = content.Path() / file;
        std::stringstream text;
        text << std::ifstream(path).rdbuf();
        std::string edited = text.str();
        const size_t at = edited.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        std::ofstream(path, std::ios::trunc) << edited.replace(at, from.size(), to);
    }
    void LaunchEdited() {
        launch->Quit();
        launch.reset();
        launch.emplace(Desktop::Settings{.contentFolder = content.Path(), .dataFolder = folder.Path()}, clock,
                       std::make_shared<Desktop::RecordingLauncher>());
        launch->Start();
        Sandbox().outcome = Outcome::Paid;
        Run(6);
        game = Engine::FindComponent<IdleGameManager>();
    }
    /// A product of the configuration, for sale in the sandbox.
    void AddProduct(const std::string& suffix, const std::string& kind) {
        Edit("Configuration/RuntimeIapConfiguration.json", R"("iapList": [)",
             R"("iapList": [{"suffix": ")" + suffix + R"(", "type": ")" + kind + R"("}, )");
        Edit("desktop/store.json", R"("products": {)",
             R"("products": {"org.example.stationhouse.)" + suffix + R"(": {"title": "T", "price": 0.49}, )");
    }

    StoreContentTest() {
        std::filesystem::copy(Desktop::Settings::DefaultContentFolder(), content.Path(),
                              std::filesystem::copy_options::recursive);
    }

    Testing::TemporaryFolder content;
};

TEST_F(StoreContentTest, AProductBoughtOnceHasAButtonUntilBoughtAndAFailureIsShownOnce) {
    AddProduct("lucky_badge", "NonConsumable");
    Edit("tables/metadata_idle.template.json", R"("MetaDataStorageIdleIap")",
         R"("MetaDataStorageIdleNonConsumable": [{"id": "MMA", "iap": "org.example.stationhouse.lucky_badge"}], )"
         R"("MetaDataStorageIdleIap")");
    LaunchEdited();
    auto& hud = *game->GetHud().Cast<Template::MainMenuPanel>();
    Ui::UiDataStorageNodeList& buttons = *hud.PanelData->nonConsumableButtonsList;
    ASSERT_EQ(buttons.Count(), 1);
    const auto cell = buttons.Nodes().front().Cast<Ui::UiDataStorageNodeCell>();
    // The row has no picture, so the button shows none rather than the template's.
    const auto& picture = cell->FindNode(hud.PanelData->nonConsumableCellImage)->sprite;
    EXPECT_TRUE(picture.Assigned() && !picture.Value());
    cell->FindNode(hud.PanelData->nonConsumableCellButton)->pressedAction();
    ASSERT_EQ(hud.CurrentMenuState(), Template::MenuState::NonConsumable);
    EXPECT_EQ(hud.PanelData->nonConsumableTitleText->text.Value().Key(), "loc_idle_mma_iap_title");

    Sandbox().nextOutcome = Outcome::Declined;
    hud.PanelData->nonConsumableBuyButton->pressedAction();
    Run(1);
    ASSERT_TRUE(DialogShown());
    Panel().PanelData->dialogButton->pressedAction();
    Run(1);
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(hud.CurrentMenuState(), Template::MenuState::NonConsumable);

    hud.PanelData->nonConsumableBuyButton->pressedAction();
    Run(1);
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(hud.CurrentMenuState(), Template::MenuState::None);
    EXPECT_EQ(buttons.Count(), 0);
    Relaunch();
    EXPECT_EQ(game->GetHud().Cast<Template::MainMenuPanel>()->PanelData->nonConsumableButtonsList->Count(), 0);
}

// A held payment for another product to keep clears while a row's purchase is under way, and is delivered first: the
// row's own delivery still counts.
TEST_F(StoreContentTest, ARowsPurchaseOvertakenByAnotherProductsDeliveryStillSucceeds) {
    AddProduct("lucky_badge", "NonConsumable");
    AddProduct("gold_star", "NonConsumable");
    Edit("tables/metadata_idle.template.json", R"("MetaDataStorageIdleIap")",
         R"("MetaDataStorageIdleNonConsumable": [{"id": "MMA", "iap": "org.example.stationhouse.lucky_badge"}, )"
         R"({"id": "Customization", "iap": "org.example.stationhouse.gold_star"}], "MetaDataStorageIdleIap")");
    LaunchEdited();
    auto& hud = *game->GetHud().Cast<Template::MainMenuPanel>();
    ASSERT_EQ(hud.PanelData->nonConsumableButtonsList->Count(), 2);
    const Shared<Template::MetaDataStorageIdleNonConsumable> badge = game->NonConsumableList().at(0);
    const Shared<Template::MetaDataStorageIdleNonConsumable> star = game->NonConsumableList().at(1);
    Sandbox().nextOutcome = Outcome::PaymentPending;
    game->PurchaseNonConsumable(star, {});
    Run(1);
    ASSERT_FALSE(game->GetIapManager()->HasPurchasedNonConsumable(star->iap));

    int finished = 0;
    game->PurchaseNonConsumable(badge, [&] { ++finished; });
    Sandbox().CompletePayment(star->iap);
    Run(1);
    EXPECT_TRUE(game->GetIapManager()->HasPurchasedNonConsumable(badge->iap));
    EXPECT_TRUE(game->GetIapManager()->HasPurchasedNonConsumable(star->iap));
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(hud.PanelData->nonConsumableButtonsList->Count(), 0);
}

TEST_F(StoreContentTest, OnSaleTheNoAdvertsTileSellsTheSalesProductAndOwnsNoAdvertsByIt) {
    AddProduct("no_adverts_sale", "NonConsumable");
    Edit("metadata_sale.template.json", R"("MetaDataStorageSaleIap": [)",
         R"("MetaDataStorageSaleIap": [{"id": "sale_noads", "iap": "org.example.stationhouse.no_adverts_sale", )"
         R"("replaceIap": "org.example.stationhouse.no_adverts"}, )");
    Edit("metadata_sale.template.json", R"("MetaDataStorageSaleEntry": [)",
         R"("MetaDataStorageSaleEntry": [{"code": "summer", "iapId": "sale_noads", "startDate": "2024-06-01", )"
         R"("endDate": "2024-06-05", "repeat": "Annually"}, )");
    LaunchEdited();
    int announced = 0;
    game->NoAdvertsHasBeenPurchased.Add(game.Get(), [&] { ++announced; });
    EXPECT_EQ(Panel().PanelData->noAdsPrice->text.Value(), "$0.49");
    // The display's own dialog buys the same way, so it asks the same price.
    auto& hud = *game->GetHud().Cast<Template::MainMenuPanel>();
    ASSERT_TRUE(game->ShowNoAdvertsIAP());
    EXPECT_EQ(hud.PanelData->noadvertsCost->text.Value(), "$0.49");
    hud.CloseAll();
    Panel().PanelData->noAdsButton->pressedAction();
    Run(1);
    const auto owned = [&](const std::string& iap) {
        return game->GetSaveGameManager()->GetBoolean(Iap::IapManager::IapManagerNonConsumableKey + ("_" + iap));
    };
    EXPECT_TRUE(owned("org.example.stationhouse.no_adverts_sale"));
    EXPECT_FALSE(owned("org.example.stationhouse.no_adverts")) << "the full price is not charged";
    EXPECT_TRUE(game->NoAdsMode());
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(DialogShown());
    EXPECT_FALSE(Panel().PanelData->noAdsSelector->CurrentBooleanState());
}

TEST_F(StoreContentTest, ASpecialEventSaleSellsOnlyAProductToKeep) {
    AddProduct("event_pack", "Consumable");
    Edit("metadata_sale.template.json", R"("MetaDataStorageSaleIap": [)",
         R"("MetaDataStorageSaleIap": [{"id": "sale_special_pack", "iap": "org.example.stationhouse.event_pack"}, )");
    Edit("metadata_sale.template.json", R"("MetaDataStorageSaleEntry": [)",
         R"("MetaDataStorageSaleEntry": [{"code": "summer", "iapId": "sale_special_pack", "startDate": "2024-06-01", )"
         R"("endDate": "2024-06-05", "repeat": "Annually"}, )");
    LaunchEdited();
    ASSERT_EQ(game->SaleSpecialEventActive(), "sale_special_pack");
    EXPECT_THROW(game->PurchaseSaleSpecialEvent(false, {}), InvalidOperationError);
}

// The customisation tile shows the last of its rows, and one press buys that one alone.
TEST_F(StoreContentTest, OfTwoCustomisationRowsTheTileSellsTheOneItShows) {
    const std::string blue = "org.example.stationhouse.uniform_blue", gold = "org.example.stationhouse.uniform_gold";
    AddProduct("uniform_blue", "NonConsumable");
    AddProduct("uniform_gold", "NonConsumable");
    Edit("tables/metadata_idle.template.json", R"("MetaDataStorageIdleIap")",
         R"("MetaDataStorageIdleNonConsumable": [{"id": "Customization", "iap": ")" + blue +
             R"("}, {"id": "Customization", "iap": ")" + gold + R"("}], "MetaDataStorageIdleIap")");
    LaunchEdited();
    game->ShowIapStorePanel(Template::IapPanelSection::Top);
    ASSERT_TRUE(Panel().PanelData->customisationSelector->CurrentBooleanState());
    Panel().PanelData->customisationButton->pressedAction();
    Run(1);
    EXPECT_TRUE(game->GetIapManager()->HasPurchasedNonConsumable(gold));
    EXPECT_FALSE(game->GetIapManager()->HasPurchasedNonConsumable(blue));
    EXPECT_FALSE(DialogShown());
    EXPECT_FALSE(game->Busy());
}

TEST_F(StoreContentTest, OnSaleTheOfferTileSellsTheSalesProductAndGrantsTheOffer) {
    AddProduct("recruit_drive_sale", "Consumable");
    Edit("metadata_sale.template.json", R"("MetaDataStorageSaleIap": [)",
         R"("MetaDataStorageSaleIap": [{"id": "sale_offer", "iap": "org.example.stationhouse.recruit_drive_sale", )"
         R"("replaceIap": ")" +
             offerProduct + R"("}, )");
    Edit("metadata_sale.template.json", R"("MetaDataStorageSaleEntry": [)",
         R"("MetaDataStorageSaleEntry": [{"code": "summer", "iapId": "sale_offer", "startDate": "2024-06-01", )"
         R"("endDate": "2024-06-05", "repeat": "Annually"}, )");
    LaunchEdited();
    StartOffer();
    const Shared<Template::MetaDataStorageIdleSpecialOffer> offer = game->CurrentSpecialOffer();
    EXPECT_EQ(Panel().PanelData->specialOfferPrice->text.Value(), "$0.49");
    const double hard = game->HardCurrency();
    Panel().PanelData->specialOfferButton->pressedAction();
    Run(1);
    EXPECT_EQ(game->GetIapManager()->GetConsumablePurchasedCount("org.example.stationhouse.recruit_drive_sale"), 1);
    EXPECT_EQ(game->GetIapManager()->GetConsumablePurchasedCount(offerProduct), 0) << "the full price is not charged";
    EXPECT_EQ(game->HardCurrency(), hard + offer->hardCurrency);
    EXPECT_TRUE(game->PurchasedSpecialOfferSet().Contains(offer->id));
    EXPECT_FALSE(DialogShown());
    EXPECT_FALSE(game->Busy());
}

// Both countdowns of the summer sale, the store's own and the one of a special event's tile, count to its end.
TEST_F(StoreContentTest, EveryCountdownOfASaleCountsToItsEnd) {
    const std::string slot = R"({"name": "Slot", "rect": {}, "UiPrefabPopulator": "ui/store/sale#timerPrefab"})";
    Edit("ui/store/uiscene_iap.scene.json", slot,
         slot + R"(, {"name": "EventSlot", "rect": {}, "UiPrefabPopulator": "ui/store/sale#specialEventTimerPrefab"})");
    LaunchEdited();
    game->ShowIapStorePanel(Template::IapPanelSection::Top);
    Run(1);
    const auto countdowns = Engine::FindComponents<Template::UiPrefabSaleTimer>();
    ASSERT_EQ(countdowns.size(), 2u);
    for (const Ref<Template::UiPrefabSaleTimer>& countdown : countdowns)
        EXPECT_EQ(countdown->EndTime(), game->ActiveSaleEndTime());
}

// A grant of nothing is not shown: the drive gives gems alone, so neither its tile in the store nor its dialog on the
// display has a line of cash; an offer that does pay cash shows it in both.
TEST_F(StoreContentTest, AnOffersLineOfCashIsShownOnlyWhenItGrantsCash) {
    for (const bool paysCash : {false, true}) {
        if (paysCash) {
            Edit("tables/special_offers.csv", ",true,60,86400,0,300,", ",true,60,86400,5000,300,");
            LaunchEdited();
        }
        StartOffer();
        game->ShowIapStorePanel(Template::IapPanelSection::Top);
        game->GetHud().Cast<Template::MainMenuPanel>()->PanelData->specialOfferButton->pressedAction();
        Run(1);
        const Ref<GameObject> tile =
            Engine::FindObject("Store")->FindChild("Canvas/Shop/Window/Shelves")->FindDescendant("Offer");
        const Ref<GameObject> dialog = Engine::FindObject("OfferDialog");
        ASSERT_TRUE(tile && dialog);
        EXPECT_EQ(tile->FindDescendant("Cash")->ActiveInScene(), paysCash);
        EXPECT_EQ(dialog->FindDescendant("Cash")->ActiveInScene(), paysCash);
        EXPECT_TRUE(tile->FindDescendant("Gems")->ActiveInScene());
        game->SetIapVisible(false);
    }
}

// The last offer, a one-off, runs out while its payment clears: it is paid and its area opens, though no offer is left.
TEST_F(StoreContentTest, AOneOffOfferThatRunsOutWhilePaymentClearsIsGrantedOnceAndOpensItsArea) {
    std::ofstream(content.Path() / "tables/special_offers.csv", std::ios::trunc)
        << "id,iap,delay,duration,currency,hardCurrency,uiPrefab,oneOff,unlockArea,unlockAreaHasValue\n"
        << "recruit_drive," << offerProduct << ",60,86400,5000,150,@ui/store/offer_art,true,Area_Sniper_01,true\n";
    LaunchEdited();
    std::vector<std::string> opened;
    game->AreaHasUnlocked.Add(game.Get(), [&](const std::string& area) { opened.push_back(area); });
    StartOffer();
    const Shared<Template::MetaDataStorageIdleSpecialOffer> offer = game->CurrentSpecialOffer();
    Sandbox().nextOutcome = Outcome::PaymentPending;
    game->PurchaseSpecialOffer(offer, {});
    Run(1);
    clock->Advance(offer->duration + 10);
    Run(1);
    ASSERT_FALSE(game->HasSpecialOffer());

    Sandbox().CompletePayment(offerProduct);
    Run(1);
    EXPECT_EQ(game->HardCurrency(), 30 + 150);
    EXPECT_THAT(opened, testing::ElementsAre("Area_Sniper_01"));

    // The same product once more, as a store may deliver it twice: a one-off is granted once.
    game->PurchaseSpecialOffer(offer, {});
    Run(1);
    EXPECT_EQ(game->GetIapManager()->GetConsumablePurchasedCount(offerProduct), 2);
    EXPECT_EQ(game->HardCurrency(), 30 + 150);
}

TEST_F(StoreContentTest, AGameWithoutPacksHasNoStoreAndItsButtonsDoNothing) {
    std::ofstream(content.Path() / "tables/iaps.csv", std::ios::trunc) << "id,value,offlineSeconds\n";
    LaunchEdited();
    EXPECT_FALSE(game->GetIapPanel());
    auto& hud = *game->GetHud().Cast<Template::MainMenuPanel>();
    hud.PanelData->iapStoreButton->pressedAction();
    game->ShowNonConsumableIapError({});
    game->ShowManagerIapError({});
    game->SetIapVisible(true);
    Run(1);
    EXPECT_FALSE(game->IapVisible());
}

// Each card's name takes its line, and what it does stays inside the card with room to spare, in either language.
TEST_F(StoreTest, EveryCardsTextFitsInsideItsCard) {
    StartOffer();
    const float room = 0.01f * Engine::Camera::Main()->PixelHeight();
    for (const std::string language : {"en", "de"}) {
        game->SetLanguage(language);
        game->ShowIapStorePanel(Template::IapPanelSection::Top);
        Run(1);
        const Engine::GameObject& special = *Engine::FindObject("Store")->FindDescendant("Special");
        for (const std::string name : {"Offer", "NoAdverts", "Manager", "DrillSergeant"}) {
            Engine::GameObject& card = *special.FindDescendant(name);
            // The drill sergeant waits for a station that has grown; its card is laid out as the others are.
            card.SetActive(true);
            ASSERT_TRUE(card.ActiveInScene()) << name;
            const Rect bounds = card.GetComponent<Engine::RectTransform>()->ScreenBounds();
            Engine::RichLabel& title = *card.FindDescendant("Title")->GetComponentInChildren<Engine::RichLabel>();
            EXPECT_TRUE(title.Generated().Fits()) << language << " " << name << ": " << title.Text();
            EXPECT_EQ(title.Generated().LineCount(), 1) << language << " " << name << ": " << title.Text();
            const Ref<Engine::GameObject> detailObject = card.FindDescendant("Detail");
            if (!detailObject) continue;
            Engine::RichLabel& detail = *detailObject->GetComponent<Engine::RichLabel>();
            const Engine::RectTransform& box = detail.GetRectTransform();
            const Rect area = box.ScreenBounds();
            // It stands from the top of its box, so its last line ends as far down as the lines reach.
            const float scale = area.height / box.GetRect().height;
            const float bottom = area.y + area.height - detail.Generated().Size().y * scale;
            EXPECT_TRUE(detail.Generated().Fits()) << language << " " << name << ": " << detail.Text();
            EXPECT_GE(bottom, bounds.y + room) << language << " " << name << ": " << detail.Text();
        }
        game->SetIapVisible(false);
        Run(1);
    }
}

// The store's balances are the display's counters: coins that are still flying have not arrived yet.
TEST_F(StoreTest, TheBalancesCountWithTheDisplay) {
    game->ShowIapStorePanel(Template::IapPanelSection::HardCurrency);
    auto& soft = *Panel().PanelData->softCurrencyText;
    const double before = game->Currency();
    game->ChangeSoftCurrency(500, Template::ResourceItemType::Gift, "", Template::CurrencyAwardEffect::Burst);
    EXPECT_EQ(soft.number, soft.Round(before));
    Run(3);
    EXPECT_EQ(soft.number, soft.Round(game->Currency()));

    game->ChangeHardCurrency(-10, Template::ResourceItemType::Gift, "");
    EXPECT_EQ(Panel().PanelData->hardCurrencyText->number, 20);
}

}
}
