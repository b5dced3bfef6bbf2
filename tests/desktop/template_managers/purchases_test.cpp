/*
 * These tests drive in-app purchases, an in-game shop and a piggy bank through a started game,
 * with a sandbox store answering in place of a real one. Listeners and callbacks write short words
 * into one shared list, so a test compares both what was called and in which order. A test sets
 * the store's outcome, buys, then takes the list, which leaves it empty for the next step.
 * Start-up matters: extra managers and a silent store have to be set before the game is launched,
 * and what was saved is checked by launching again.
 */
#include "framework/ui/binding/panel.h"
#include "managers_test.h"
#include "template/store/template_iap_manager.h"
#include "template/store/template_piggy_bank_manager.h"
#include "template/store/template_store_manager.h"
#include "template/ui/template_nodes.h"
#include "template/ui/template_ui_manager.h"

namespace Template {
namespace {

using Outcome = Desktop::SandboxStore::Outcome;

class PurchasesTest : public ManagersTest {
public:
    // Has to come before BuyGems, which uses the manager fetched here. Tests that look at the
    // manager before start-up has finished call Launch and fetch it themselves.
    void Open() {
        Start();
        iap = initialiser->GetIapManager();
        iap->OnCustomConsumablePurchased.Add(iap.Get(), Note("consumable"));
        iap->OnCustomNonConsumablePurchased.Add(iap.Get(), Note("kept"));
        iap->OnBuiltInPurchased.Add(iap.Get(), Note("built in"));
        iap->OnNoAdsPurchased.Add(iap.Get(), Note("no adverts"));
    }
    // The outcome stays set on the store for later purchases of any product, so the default
    // argument also puts it back to Paid. The purchase returns true even when it is then cancelled
    // or declined: that result says it was begun, and the callbacks say how it ended.
    std::vector<std::string> BuyGems(Outcome outcome = Outcome::Paid) {
        store->outcome = outcome;
        EXPECT_TRUE(iap->PurchaseCustomConsumable("p.gems", Note("finished"), Note("cancelled"), Note("aborted")));
        return TakeHeard();
    }

    Ref<TemplateIapManager> iap;
};

TEST_F(PurchasesTest, EachKindIsDeliveredBeforeItsPurchaseCompletes) {
    Open();
    EXPECT_FALSE(iap->NoBannersMode());
    EXPECT_THAT(BuyGems(Outcome::Cancelled), ElementsAre("cancelled"));
    // A declined payment still calls the finished callback, so that callback alone is no proof of
    // a grant; the consumable event is.
    EXPECT_THAT(BuyGems(Outcome::Declined), ElementsAre("finished"));
    EXPECT_THAT(BuyGems(), ElementsAre("consumable", "finished"));
    // One paid consumable is enough to turn banners off, but it does not count as having bought
    // the removal of adverts.
    EXPECT_TRUE(iap->NoBannersMode());
    EXPECT_FALSE(iap->NoAdsPurchased());

    iap->PurchaseNoAds(Note("done"), {}, {}, {}, {});
    EXPECT_THAT(TakeHeard(), ElementsAre("built in", "no adverts", "done"));
    iap->PurchaseCustomNonConsumable("p.pass", Note("done"), {}, {});
    EXPECT_THAT(TakeHeard(), ElementsAre("kept", "done"));
    // Gems at 2.5, no adverts at 1 and the pass at 5 make 8.5; the cancelled and the declined
    // attempts add nothing.
    EXPECT_EQ(iap->TotalPurchases(), 8.5);
    EXPECT_THAT(attribution->Take(), ::testing::IsSupersetOf({"LT_5_USD", "GTE_5_USD"}));

    // The alias comes first and the real product second. The bundle was not bought itself: it
    // counts as owned because the pass is.
    iap->AddIapAlias("p.bundle", "p.pass");
    EXPECT_TRUE(iap->HasPurchasedNonConsumable("p.bundle"));
    EXPECT_THROW(iap->PurchaseManager({}, {}, {}, {}), InvalidOperationError);
    // The gems are a consumable, so asking for them as something to keep throws at once and does
    // not go through the callbacks.
    EXPECT_THROW(iap->PurchaseCustomNonConsumable("p.gems", {}, {}, {}), InvalidOperationError);

    store->RestoreTransactions([](bool) {});
    EXPECT_THAT(TakeHeard(), IsEmpty()) << "what is owned is not granted twice";
}

TEST_F(PurchasesTest, CountAndTotalStayApartWithoutACurrencyCode) {
    Open();
    store->Products().WithId("p.gems")->metadata.isoCurrencyCode = "";
    BuyGems();
    BuyGems();
    // Two purchases at 2.5 give a count of 2 and a total of 5. The key of a total is the key of
    // the count with the currency added, so without a currency the two still need separate places,
    // or one would overwrite the other.
    EXPECT_EQ(iap->GetConsumablePurchasedCount("p.gems"), 2);
    EXPECT_EQ(iap->TotalPurchases(), 5);
}

TEST_F(PurchasesTest, WithoutAPrefixProductsAreNamedAfterThePackage) {
    Open();
    platform.application.identifier = "org.example.beat";
    const Shared<RuntimeIapConfiguration> configuration = MakeShared<RuntimeIapConfiguration>();
    const RuntimeIapConfiguration::Iap gems{.suffix = "gems"};
    EXPECT_EQ(configuration->GetIapIdentifier(gems), "org.example.beat.gems");
    // The same configuration object answers differently from here on, so the prefix is looked up
    // at each call and not fixed when the object is made.
    configuration->iapPrefix = "p";
    EXPECT_EQ(configuration->GetIapIdentifier(gems), "p.gems");
}

// The first product of the list decides the currency, bought or not; spending in any other is left out.
TEST_F(PurchasesTest, SpendingCountsInOneCurrencyOnly) {
    Open();
    BuyGems();
    // This is the store's own product and not a copy, so changing its currency below changes what
    // the manager sees.
    const Shared<Iap::Product> gems = store->Products().WithId("p.gems");
    const std::string paidIn = gems->metadata.isoCurrencyCode;
    // If the gems were already sold in euros, the change below would change nothing and the checks
    // after it would mean nothing.
    ASSERT_NE(paidIn, "EUR");
    gems->metadata.isoCurrencyCode = "EUR";
    EXPECT_FALSE(iap->HasPurchases()) << "spent under the old currency";
    EXPECT_EQ(iap->TotalPurchases(), 0);

    iap->PurchaseCustomNonConsumable("p.pass", {}, {}, {});
    RunFrames(5);
    // Owning the pass makes this true although the total in the current currency is still 0.
    EXPECT_TRUE(iap->HasPurchases());
    EXPECT_EQ(iap->TotalPurchases(), 0) << "the pass is in another currency than the gems";
    gems->metadata.isoCurrencyCode = paidIn;
    // The sums were kept under their own currency all along: with the old one back, 2.5 for the
    // gems and 5 for the pass count again.
    EXPECT_EQ(iap->TotalPurchases(), 7.5);
}

TEST_F(PurchasesTest, ALatePaymentIsGrantedEvenIfTheProductHasBeenWithdrawn) {
    Open();
    EXPECT_THAT(BuyGems(Outcome::PaymentPending), Not(Contains("consumable")));
    Away(1s);
    Run(1s);
    // Drops whatever the pending purchase reported, so that the check below hears the late payment
    // alone.
    heard.clear();
    store->Products().WithId("p.gems")->availableToPurchase = false;
    store->CompletePayment("p.gems");
    // The grant arrives by itself: the callbacks given with the original purchase are not called
    // again.
    EXPECT_THAT(TakeHeard(), ElementsAre("consumable"));

    iap->SetPendingConsumablePurchasedAction(Note("pending"));
    // The action runs as soon as it is set, because the late grant was already waiting for it. It
    // can be set once; a second one throws.
    EXPECT_THAT(TakeHeard(), ElementsAre("pending"));
    EXPECT_THROW(iap->SetPendingConsumablePurchasedAction(Note("second")), InvalidOperationError);
}

TEST_F(PurchasesTest, WhatIsOwnedIsNotedInTheSavedGameOnceTheStoreOpens) {
    Open();
    iap->PurchaseCustomNonConsumable("p.pass", {}, {}, {});
    RunFrames(5);
    iap->PurchaseNoAds({}, {}, {}, {}, {});
    RunFrames(5);
    BuyGems();
    EXPECT_FALSE(saves->HasKey("p.pass")) << "noted only when the store opens";

    Relaunch();
    Launch();
    // Stored with the rest of the start-up, once it has gone through.
    ASSERT_TRUE(Finishes());
    const std::string committed =
        std::get<std::string>(platform.preferences.committed.at(TemplateSaveGameManager::ContentsKey));
    EXPECT_THAT(committed, AllOf(HasSubstr(R"("p.pass":"1")"), HasSubstr(R"("p.quiet":"1")")));
    // The quotes on both sides matter. A consumable's count is saved under a longer key that ends
    // in p.gems, so the bare name would be found even though the gems are not noted as owned.
    EXPECT_THAT(committed, Not(HasSubstr(R"("p.gems")")));
}

TEST_F(PurchasesTest, AProductTextShowsWhatTheStoreSaysOrItsOwnText) {
    AddFile("ui/prices.json", R"({"type": "UiDataStorageAsset", "nodes": [
        {"$type": "UiDataStorageNodeIapText", "name": "price", "iap": "p.gems"},
        {"$type": "UiDataStorageNodeIapText", "name": "title", "type": "Title", "iap": "p.gems"},
        {"$type": "UiDataStorageNodeIapText", "name": "none", "prefix": "<"}]})");
    AddFile("ui/prices.scene.json", R"({"objects": [{"name": "Panel", "UiDataStorage": {"asset": "ui/prices"},
        "UiPanel": {"dataStorage": ".", "eventSystem": "EventSystem", "canvases": ["Canvas"]},
        "children": [{"name": "EventSystem", "EventSystem": {}}, {"name": "Canvas", "rect": {}, "Canvas": {}}]}]})");
    Open();
    Shared<Ui::UiManager::Panel> panel;
    // Loading hands over the panel through a callback, possibly some frames later, hence the wait
    // before the nodes are looked up.
    initialiser->GetUiManager()->Load<Ui::UiManager::Panel>("prices", [&](auto loaded) { panel = loaded; });
    ASSERT_TRUE(RunUntil(1s, [&] { return bool(panel); }));
    const auto text = [&](const char* name) { return panel->FindDataStorageNode<UiDataStorageNodeIapText>(name); };

    EXPECT_EQ(text("price")->GetIapManager(), iap);
    EXPECT_EQ(text("price")->GetTemplateInitialiser(), initialiser);
    // The price comes from the store, so the text written in the asset must be gone. The
    // currency's format is left open.
    EXPECT_THAT(text("price")->Format("authored"), AllOf(HasSubstr("2.5"), Not(HasSubstr("authored"))));
    EXPECT_EQ(text("title")->Format("authored"), "Gems");
    // A node that names no product keeps its own text, and its prefix is still put in front.
    EXPECT_EQ(text("none")->Format("authored"), "<authored");
}

TEST_F(PurchasesTest, ASilentStoreCountsAsDelayedAfterFiveSeconds) {
    // Has to be set before Launch, since it is the start-up's own request that must go unanswered.
    storeOutcome = Outcome::NeverAnswers;
    Launch();
    iap = initialiser->GetIapManager();
    Run(4.5s);
    EXPECT_FALSE(iap->Delayed());
    // Start-up gives up waiting and completes, running past the five seconds that 4.5 had not yet
    // reached.
    EXPECT_TRUE(Finishes());
    EXPECT_TRUE(iap->Delayed());
    // With no products known, the purchase is refused by its return value and does not throw. The
    // price still yields a readable text and not a bare localisation key.
    EXPECT_FALSE(iap->PurchaseNoAds({}, {}, {}, {}, {}));
    EXPECT_THAT(iap->NoAdsPrice(), AllOf(Not(IsEmpty()), Not(HasSubstr("loc_"))));
}

TEST_F(PurchasesTest, OnlyTheProductCollectionsHandlersAreDroppedBeforeTheListenersHear) {
    Launch();
    iap = initialiser->GetIapManager();
    ASSERT_FALSE(iap->Initialised());
    // Adds a handler to the second event from inside the first. If the product collection's
    // handlers were dropped after these listeners ran, the new one would be lost with them; that
    // it survives proves the order. The handlers of the first event are gone once it has been
    // raised.
    iap->OnInitialised.Add(iap.Get(),
                           [&] { iap->OnIapInitialised.Add(iap.Get(), [](const Iap::ProductCollection&) {}); });
    ASSERT_TRUE(Finishes());
    EXPECT_TRUE(iap->OnIapInitialised.HasHandlers());
    EXPECT_FALSE(iap->OnInitialised.HasHandlers());
}

// A small shop with one product of nearly every kind. Its starting 25 coins and its prices are
// chosen so that some hats can be afforded and others cannot.
class HatShop : public TemplateStoreManager {
public:
    // The costs are picked by the numeric value of the kind, so their order has to follow the
    // enum's.
    int GetProductClassCost(ProductClass kind) const override { return std::array{10, 40, 0, 5}[int(kind)]; }
    std::string GetProductClassTitle(ProductClass) const override { return ""; }
    std::string GetProductClassSubtitle(ProductClass) const override { return ""; }
    std::string CombinedMenuSubtitle() const override { return ""; }
    std::string GetProductClassMenuSubtitle(ProductClass) const override { return ""; }
    bool IsProductClassAvailable(ProductClass kind) const override { return kind != ProductClass::Environment; }
    bool UseCombinedButtonForProductClass(ProductClass) const override { return true; }
    SelectMode GetProductClassSelectMode(ProductClass kind) const override {
        return kind == ProductClass::Basic ? SelectMode::Single : SelectMode::None;
    }
    PageMode GetProductClassPageMode(ProductClass) const override { return PageMode::Nine; }
    Ref<GameObject> GetPurchaseEffectObject(ProductClass) const override { return nullptr; }
    bool ShowPurchaseEffect(ProductClass) const override { return false; }
    int DefaultCurrency() const override { return 25; }
    int RewardCurrency() const override { return 1; }

private:
    // The tests address hats by their place in this list. A cost of 0 means the price of the kind,
    // so the beret costs 10, while the fez has its own price of 20. The hood belongs to the
    // unavailable kind and is left out, which makes four products of five.
    std::optional<Products> Activate() override {
        const auto hat = [this](const char* id, ProductClass kind, bool owned = false, int cost = 0) {
            return MakeShared<Product>(*this, id, id, nullptr, nullptr, kind, owned, cost);
        };
        using enum ProductClass;
        return Products{hat("cap", Basic, true), hat("beret", Basic), hat("crown", Premium),
                        hat("fez", Special, false, 20), hat("hood", Environment)};
    }
};

TEST_F(PurchasesTest, TheInGameStoreSellsSelectsAndPointsAtWhatIsAffordable) {
    moreManagers = {&TypeOf<HatShop>()};
    Start();
    HatShop& shop = *initialiser->GetManager<HatShop>();
    const HatShop::Products hats = shop.ProductList();
    ASSERT_EQ(hats.size(), 4);
    EXPECT_EQ(shop.GetSelectedProduct(ProductClass::Basic), hats[0]);
    // The beret at 10 is within the 25 coins; the cap is owned already and is not counted.
    EXPECT_EQ(shop.GetAffordableProductCount(ProductClass::Basic), 1);
    EXPECT_EQ(shop.CombinedProductClass(), ProductClass::Basic);

    hats[3]->Purchase();
    // 25 coins less 20 for the fez leave 5. The counts are of hats not yet owned, so the cap is
    // missing from the basic ones.
    EXPECT_THAT(events->Take(), Contains("Purchase Product=fez Product_Class=Special Coins=5 Basic_Products_Left=1 "
                                         "Premium_Products_Left=1 Special_Products_Left=0 Session_Count=1"));
    // The beret costs 10 and 5 coins are left. Too little money throws and does not return
    // quietly.
    EXPECT_THROW(hats[1]->Purchase(), InvalidOperationError);
    EXPECT_EQ(shop.CombinedProductClass(), ProductClass::Premium);

    // Selecting does not ask whether the hat is owned. As this kind allows a single selection, the
    // beret replaces the cap.
    hats[1]->SetSelected(true);
    EXPECT_THAT(shop.GetSelectedProducts(ProductClass::Basic), ElementsAre(hats[1]));
    EXPECT_EQ(shop.ProductsRemainingMap().At(ProductClass::Basic), 1);
    hats[1]->SetPurchased(true);
    EXPECT_EQ(shop.ProductsRemainingMap().At(ProductClass::Basic), 0) << "the counts are kept only until a purchase";
    // This kind has no selection at all, which is an error to ask about and not an empty answer.
    EXPECT_THROW(shop.GetSelectedProducts(ProductClass::Premium), ArgumentError);
}

// Counts and the store's currency never go below nothing in play, so a saved one that does is damage.
TEST_F(PurchasesTest, ANegativeSavedCountOrStoreCurrencyReadsAsNone) {
    moreManagers = {&TypeOf<HatShop>()};
    Start();
    iap = initialiser->GetIapManager();
    initialiser->GetSaveGameManager()->SetInt("TemplateIapManager_Consumable_p.gems", -3);
    initialiser->GetSaveGameManager()->SetInt("StoreManager_Currency", -25);
    EXPECT_EQ(iap->GetConsumablePurchasedCount("p.gems"), 0);
    iap->AddConsumablePurchased("p.gems");
    // Adding to the raw -3 would give -2, which would still read as 0. The result of 1 shows that
    // the damaged count is taken as 0 before the purchase is added.
    EXPECT_EQ(iap->GetConsumablePurchasedCount("p.gems"), 1);
    HatShop& shop = *initialiser->GetManager<HatShop>();
    EXPECT_EQ(shop.Currency(), 0);
    EXPECT_EQ(shop.GetAffordableProductCount(ProductClass::Basic), 0);
}

TEST_F(PurchasesTest, ThePiggyBankTakesAWriteBeforeAnyReadAndStopsAtItsCap) {
    moreManagers = {&TypeOf<TemplatePiggyBankManager>()};
    Start();
    const auto bank = initialiser->GetManager<TemplatePiggyBankManager>();
    bank->PiggyBankFull.Add(bank.Get(), [&](double excess) { heard.push_back(Concat("over by ", excess)); });
    bank->PiggyBankHasChanged.Add(bank.Get(),
                                  [&](double from, double to) { heard.push_back(Concat(from, " to ", to)); });
    bank->SetPiggyBank(150);
    bank->SetPiggyBank(101);
    // The bank starts at 10 and holds 100. Setting 150 reports an excess of 50 and then the change
    // from 10 to 100; setting 101 reports an excess of 1 but no change, as the amount stays at
    // 100. That the first change starts from 10 shows that a write loads the old amount by itself.
    EXPECT_THAT(heard, ElementsAre("over by 50", "10 to 100", "over by 1"));
    StartAgain();
    EXPECT_EQ(initialiser->GetManager<TemplatePiggyBankManager>()->PiggyBank(), 100);

    // A saved amount beyond the cap or below nothing is damage.
    for (const auto& [saved, read] : {std::pair(1e308, 100.0), {-1.0, 0.0}}) {
        initialiser->GetSaveGameManager()->SetDouble("PiggyBankManager__Amount", saved);
        // The amount is changed behind the manager's back, so a new launch is needed for it to be
        // read. The manager is then fetched again from the new initialiser.
        StartAgain();
        EXPECT_EQ(initialiser->GetManager<TemplatePiggyBankManager>()->PiggyBank(), read) << saved;
    }
}

}
}
