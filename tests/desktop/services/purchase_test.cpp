/*
 * Drives the in-app purchase manager against the sandbox store: buying, aborting, replaying,
 * refunding and recovering from damage. Start provides a store on the platform's folder, boots a
 * scene with a save manager and a shop, and runs two frames for the store to answer. Callbacks
 * leave words in heard, while replayed and pending goods land in the shop's granted list, so a
 * test can tell by which route a purchase arrived. A purchase the store leaves unanswered ends as
 * aborted once the player has left and returned. Tests that go on trading after a relaunch call
 * Start again for a fresh store and shop.
 */
#include "desktop/files.h"
#include "desktop/sandbox_store.h"
#include "engine/scene/scene.h"
#include "engine/text/rich_label.h"
#include "framework/services/iap/iap_manager.h"
#include "service_test.h"

namespace Zelvoran::Iap {
namespace {

using Outcome = Desktop::SandboxStore::Outcome;

// Knows three products, of which the catalogue in the fixture lists two: "unlisted" has no entry
// there, so asking for it is refused. The using-declarations open two debug hooks of the base
// class to the tests.
class Shop : public IapManager {
public:
    bool Populated() const override { return Activated(); }
    void Populate() override {
        AddProduct("coins", ProductType::Consumable);
        AddProduct("pass", ProductType::NonConsumable);
        AddProduct("unlisted", ProductType::Consumable);
    }

    using IapManager::DebugReceiptString;
    using IapManager::SetDebugFakePendingConsumablePurchase;

    std::vector<std::string> granted;

private:
    // The receipt is confirmed after the base class has dealt with it. Without the confirmation
    // the transaction would stay open and the same payment would be delivered again at the next
    // launch. A restored receipt is noted here with a prefix; an ordinary consumable such as coins
    // is noted by ProcessPendingConsumable.
    void ReplayProcessReceipt(const Shared<Receipt>& receipt) override {
        IapManager::ReplayProcessReceipt(receipt);
        if (receipt->Restored) granted.push_back("restored " + receipt->Iap());
        ConfirmPurchase(receipt);
    }
    void ProcessPendingConsumable(const std::string& id) override { granted.push_back(id); }
};

/// Also lets a test spoil a receipt, or answer inside the call.
class OddStore : public Desktop::SandboxStore {
public:
    using SandboxStore::SandboxStore;

    // Keeps the listener, so that a test can call it directly with an answer the sandbox would not
    // give by itself.
    void Initialise(Ref<Platform::StoreListener> newListener, Catalogue catalogue) override {
        SandboxStore::Initialise(listener = newListener, std::move(catalogue));
    }
    // The base class must take the request before Pump, which then delivers the answer while the
    // shop is still inside its own purchase call.
    void InitiatePurchase(const Shared<Platform::Product>& product) override {
        SandboxStore::InitiatePurchase(product);
        if (answersAtOnce) Pump();
    }

    Ref<Platform::StoreListener> listener;
    bool answersAtOnce = false;
};

class PurchaseTest : public ServiceTest {
public:
    PurchaseTest() {
        // Pass has no description in this listing, and there is no language section, so the
        // English texts are all there is.
        AddFile("desktop/store.json", R"({"type": "SandboxCatalogue", "products": {
            "coins": {"title": "Bag of coins", "description": "Enough for a new kettle.", "price": 1.99}, "pass": {"title": "Pass", "price": 5}}})");
        Start();
    }

    // The outcome is set before the scene boots because it also decides whether the store comes
    // up: Outcome::Unavailable makes the initialisation fail. The answer arrives in the frames
    // after Reactivate, so the shop must still be uninitialised in between.
    void Start(Outcome outcome = Outcome::UpToThePlayer, const std::string& language = "en") {
        store = Provide<Platform::Store, OddStore>(platform.folder.Path(), language);
        store->outcome = outcome;
        BootScene<ServiceSaves, Shop>();
        shop = GetManager<Shop>();
        shop->Reactivate();
        EXPECT_FALSE(shop->Initialised()) << "not before the store says so";
        RunFrames(2);
    }
    // Returns whether the shop accepted the request; how it ended is read later through TakeHeard.
    // Success leaves "bought", a failure the name of its reason, and the last callback "awaiting"
    // or "aborted" by its flag. The outcome stays set on the store for later purchases too.
    bool Buy(const std::string& id, Outcome outcome) {
        store->outcome = outcome;
        return shop->PurchaseProductAndConfirm(
            id, Note("bought"),
            [this](const auto&, PurchaseFailureReason reason) { heard.push_back(EnumName(reason)); },
            [this](const auto&, bool awaiting) { heard.push_back(awaiting ? "awaiting" : "aborted"); });
    }

    Ref<OddStore> store;
    Ref<Shop> shop;
};

// Four outcomes are run twice, first with the answer arriving in a later frame and then inside the
// request.
TEST_F(PurchaseTest, EveryOutcomeReachesItsCallerOnce) {
    for (const bool atOnce : {false, true}) {
        store->answersAtOnce = atOnce;
        for (const auto& [outcome, word] : {std::pair(Outcome::Paid, "bought"),
                                            {Outcome::Cancelled, "UserCancelled"},
                                            {Outcome::Declined, "PaymentDeclined"},
                                            {Outcome::NeverAnswers, "aborted"}}) {
            ASSERT_TRUE(Buy("coins", outcome));
            // Before a frame has run, a second request for the same product is refused by an
            // exception, even when the store has already answered inside the first one.
            EXPECT_THROW(Buy("coins", outcome), ArgumentError);
            RunFrames(4);
            // For the store that stays silent, the return is what produces "aborted". For the
            // other outcomes it must add nothing, as the list has to hold exactly one word.
            LeaveAndReturn();
            EXPECT_THAT(TakeHeard(), ElementsAre(word));
        }
    }
    EXPECT_FALSE(Buy("unlisted", Outcome::Paid));
    // Purchases with a waiting caller are answered through the callbacks, so nothing may have
    // taken the replay route.
    EXPECT_THAT(shop->granted, IsEmpty());

    // The last purchase of the loop was aborted, so no caller is waiting for this failure. It must
    // not be taken for a failure of the store itself.
    store->listener->OnPurchaseFailed(store->Products().WithId("coins"), PurchaseFailureReason::Unknown);
    EXPECT_FALSE(shop->Unavailable()) << "a failure after an abort";
}

// A store that answers inside the request must not leave that product noted as the one being bought, or the next
// purchase could never be aborted.
TEST_F(PurchaseTest, AnAnswerInsideTheRequestLeavesTheNextPurchaseFree) {
    store->answersAtOnce = true;
    ASSERT_TRUE(Buy("coins", Outcome::Paid));
    RunFrames(3);
    store->answersAtOnce = false;
    ASSERT_TRUE(Buy("pass", Outcome::NeverAnswers));
    RunFrames(3);
    LeaveAndReturn();
    EXPECT_THAT(TakeHeard(), ElementsAre("bought", "aborted"));
    // The abort has to release the product as well, or this request would be refused as a second
    // one.
    EXPECT_TRUE(Buy("pass", Outcome::Paid));
}

// On this route the success action receives the receipt and has to confirm it itself. An abort
// calls neither action, so heardOf, which starts empty on each turn, stays empty.
TEST_F(PurchaseTest, AnAsynchronousOperationHearsOfSuccessAndFailureButNotOfAnAbort) {
    for (const auto& [outcome, word] : {std::pair(Outcome::Paid, "bought coins"),
                                        {Outcome::Declined, "failed PaymentDeclined"},
                                        {Outcome::NeverAnswers, ""}}) {
        store->outcome = outcome;
        std::string heardOf;
        IapManager::Operation::LegacyOperation operation([&](const Shared<IapManager::Receipt>& receipt) {
            heardOf = "bought " + receipt->Iap();
            shop->ConfirmPurchase(receipt);
        });
        // The action is handed a general error, which is cast to the manager's own type to get the
        // reason as text, for example "PaymentDeclined".
        operation.failedAction.Add(&*shop, Action<const Shared<IError>&>([&](const Shared<IError>& error) {
            heardOf = "failed " + error.Cast<IapManager::Error>()->ToString();
        }));
        ASSERT_TRUE(shop->PurchaseProduct("coins", operation));
        RunFrames(4);
        LeaveAndReturn();
        EXPECT_EQ(heardOf, word);
    }
    EXPECT_TRUE(shop->PurchaseProduct("coins", Note("bought"), Note("failed"))) << "the aborted one is forgotten";
}

TEST_F(PurchaseTest, TheDebugHooksShowAProductAndGrantAConsumable) {
    const IapManager::Receipt receipt(shop, store->Products().WithId("coins"), "", false, false);
    // Coins was added as a consumable, which the text writes as type 0. The whole receipt has to
    // stay on one line.
    EXPECT_THAT(Shop::DebugReceiptString(receipt),
                testing::AllOf(testing::StartsWith(R"(product: {"definition":{"id":"coins","type":0},"metadata":{)"),
                               testing::HasSubstr(R"("localisedPrice":1.99)"), testing::Not(testing::HasSubstr("\n"))));

    // The hook may pick either consumable, so both are accepted; pass is not consumable and must
    // not turn up.
    shop->SetDebugFakePendingConsumablePurchase(false);
    EXPECT_THAT(shop->granted, ElementsAre(testing::AnyOf("coins", "unlisted"))) << "never the pass";
}

TEST_F(PurchaseTest, TheSheetBuysOrCancels) {
    EXPECT_EQ(shop->ProductCost("coins"), "$1.99");
    for (const auto& [button, word] :
         {std::pair("Cancel", "UserCancelled"), {"back key", "UserCancelled"}, {"Buy", "bought"}}) {
        Buy("coins", Outcome::UpToThePlayer);
        RunFrames(3);
        // The pairs hold character pointers, so one side is made a std::string to compare the text
        // and not the addresses.
        if (button == std::string("back key")) {
            EXPECT_FALSE(PressBack()) << "the sheet's, not the game's";
        } else {
            Click(button);
        }
        EXPECT_THAT(TakeHeard(), ElementsAre(word)) << button;
    }
    EXPECT_TRUE(PressBack()) << "the game's again once the sheet has gone";
}

// What a language of the sheet leaves out is shown in English, so the content check names each gap.
TEST_F(PurchaseTest, TheContentCheckNamesWhatALanguageOfTheSheetLacks) {
    // German lacks the cancel text, the description of coins and the title of pass, which gives
    // the three gaps below. Pass has no description in English either, so its absence in both
    // languages is no gap, and French is complete.
    AddFile("desktop/store.json", R"({"type": "SandboxCatalogue", "products": {
        "coins": {"title": "Bag of coins", "description": "Enough for a new kettle.", "price": 1.99}, "pass": {"title": "Pass", "price": 5}},
        "languages": {"de": {"note": "Ein Test-Shop.", "buy": "Kaufen",
                             "products": {"coins": {"title": "Münzbeutel"}}},
                      "fr": {"note": "Une boutique d'essai.", "buy": "Acheter", "cancel": "Annuler",
                             "products": {"coins": {"title": "Sac de pièces", "description": "Assez pour une bouilloire."},
                                          "pass": {"title": "Passe"}}}}})");
    Relaunch();
    std::vector<std::string> lacks;
    for (const std::string& fault : Engine::Slot<Engine::Content>().Check()) {
        // The check also covers the other mounted content, so the list is narrowed to this one
        // file.
        if (fault.starts_with("desktop/store.json")) lacks.push_back(fault);
    }
    EXPECT_THAT(lacks, ElementsAre("desktop/store.json: the sheet has no 'cancel' in de",
                                   "desktop/store.json: coins has no description in de",
                                   "desktop/store.json: pass has no title in de"));
}

// The sheet is the store's, so it speaks the device's language whatever the game's, and falls back to the English
// listing where its language has none.
TEST_F(PurchaseTest, TheSheetSpeaksTheDevicesLanguage) {
    // Here German translates coins but not pass, and French has no section at all. The sheet
    // therefore mixes German coins with the English title "Pass", and is wholly English for a
    // French device.
    AddFile("desktop/store.json", R"({"type": "SandboxCatalogue", "products": {
        "coins": {"title": "Bag of coins", "description": "Enough for a new kettle.", "price": 1.99}, "pass": {"title": "Pass", "price": 5}},
        "languages": {"de": {"note": "Ein Test-Shop.", "buy": "Kaufen", "cancel": "Abbrechen",
                             "products": {"coins": {"title": "Münzbeutel", "description": "Genug für einen Kessel."}}}}})");
    // Reads the labels by the names of the sheet's parts. Title comes first, which is why front()
    // below is the product's title.
    const auto texts = [] {
        std::vector<std::string> shown;
        for (const char* part : {"Title", "Description", "Note", "Buy", "Cancel"}) {
            shown.push_back(Engine::FindObject("Sheet")
                                ->FindDescendant(part)
                                ->GetComponentInChildren<Engine::RichLabel>(true)
                                ->Text());
        }
        return shown;
    };
    for (const auto& [language, coins, pass] :
         {std::tuple("de",
                     std::vector<std::string>{"Münzbeutel", "Genug für einen Kessel.", "Ein Test-Shop.", "Kaufen",
                                              "Abbrechen"},
                     "Pass"),
          {"fr",
           {"Bag of coins", "Enough for a new kettle.", "This is a test store. No money is charged.", "Buy", "Cancel"},
           "Pass"}}) {
        Relaunch();
        // The language goes to the store alone; nothing here sets the game's.
        Start(Outcome::UpToThePlayer, language);
        Buy("coins", Outcome::UpToThePlayer);
        RunFrames(3);
        EXPECT_EQ(texts(), coins) << language;
        Click("Cancel");
        RunFrames(3);
        Buy("pass", Outcome::UpToThePlayer);
        RunFrames(3);
        EXPECT_EQ(texts().front(), pass) << language;
        Click("Cancel");
        RunFrames(3);
        // Both cancelled purchases left a word, which is cleared before the next language.
        TakeHeard();
    }
}

// Buy confirms its purchase, whereas the plain PurchaseProduct leaves confirming to the caller,
// and this one does not do it. Coins is therefore still open after the crash and is delivered to
// the new shop, which confirms it. At the launch after that only pass comes back, as a restored
// purchase.
TEST_F(PurchaseTest, AnUnconfirmedPaymentIsDeliveredAtTheNextLaunchOnce) {
    Buy("pass", Outcome::Paid);
    RunFrames(4);
    shop->PurchaseProduct("coins", Note("paid"), Note("failed"));
    EXPECT_THAT(TakeHeard(), ElementsAre("bought", "paid"));
    CrashAndRelaunch();
    Start();
    EXPECT_THAT(shop->granted, ElementsAre("coins", "restored pass"));
    Relaunch();
    Start();
    EXPECT_THAT(shop->granted, ElementsAre("restored pass"));
    LeaveAndReturn();
    EXPECT_TRUE(shop->HasPurchasedNonConsumable("pass"));
}

// The wait outlasts the relaunch but the callbacks do not, so the finished payment can reach the
// new shop only through granted.
TEST_F(PurchaseTest, APendingPaymentAwaitsAndArrivesAsAReplay) {
    Buy("coins", Outcome::PaymentPending);
    EXPECT_THAT(TakeHeard(), ElementsAre("awaiting"));
    Relaunch();
    Start();
    EXPECT_TRUE(shop->IsAwaiting("coins"));
    store->CompletePayment("coins");
    RunFrames(2);
    EXPECT_THAT(shop->granted, ElementsAre("coins"));
    EXPECT_FALSE(shop->IsAwaiting("coins"));
}

TEST_F(PurchaseTest, AnUnreadableReceiptFailsAndLeavesTheTransactionOpen) {
    // A silent store keeps the purchase open, so the test can hand over the broken receipt itself.
    Buy("coins", Outcome::NeverAnswers);
    RunFrames(3);
    const Shared<Product> coins = store->Products().WithId("coins");
    coins->receipt = "{";
    // Pending tells the store to keep the transaction, so a payment is not closed without its
    // goods. The caller still hears a failure, and the product can be bought again.
    EXPECT_EQ(store->listener->ProcessPurchase(coins), Platform::StoreListener::Processing::Pending);
    EXPECT_THAT(TakeHeard(), ElementsAre("Unknown"));
    EXPECT_EQ(TakeCaughtErrors().size(), 1u);
    EXPECT_TRUE(Buy("coins", Outcome::Paid));
}

TEST_F(PurchaseTest, OwnershipOutlastsAReplacedSaveButNotARefund) {
    Buy("pass", Outcome::Paid);
    TakeHeard();
    GetManager<ServiceSaves>()->Replace();
    EXPECT_TRUE(shop->HasPurchasedNonConsumable("pass"));
    // Registered after the save was replaced, so the one word expected can come only from the
    // refund. The second return shows that a removal is told once.
    shop->RegisterIapRemovedAction(Note("removed"));
    store->Refund("pass");
    LeaveAndReturn();
    LeaveAndReturn();
    EXPECT_THAT(TakeHeard(), ElementsAre("removed"));
    EXPECT_FALSE(shop->HasPurchasedNonConsumable("pass"));
}

TEST_F(PurchaseTest, AnEmptyActionOrTokenIsRefusedBothWays) {
    EventToken none;
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { shop->RegisterAwaitingIapAction({}); }, [&] { shop->RegisterIapRemovedAction({}); },
             [&] { shop->UnregisterAwaitingIapAction(none); }, [&] { shop->UnregisterIapRemovedAction(none); }}) {
        // The inner catch checks the message and throws again, so that the outer check still sees
        // the type of the exception.
        EXPECT_THROW(
            {
                try {
                    call();
                } catch (const ArgumentError& error) {
                    EXPECT_STREQ(error.what(), "Supplied action cannot be null");
                    throw;
                }
            },
            ArgumentError);
    }
    // Once the token is handed back, the refund further down must pass unheard.
    EventToken token = shop->RegisterIapRemovedAction(Note("removed"));
    shop->UnregisterIapRemovedAction(token);
    Buy("pass", Outcome::Paid);
    TakeHeard();
    store->Refund("pass");
    LeaveAndReturn();
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

// The failure stays on record; what opens the shop is the initialisation.
TEST_F(PurchaseTest, AStoreThatComesUpOnASecondTrySells) {
    Relaunch();
    Start(Outcome::Unavailable);
    EXPECT_TRUE(shop->Unavailable() && !shop->Initialised());
    // Until the store has come up, a request is turned down with false instead of an exception.
    EXPECT_FALSE(Buy("coins", Outcome::Paid));
    store->outcome = Outcome::Paid;
    shop->Reactivate();
    RunFrames(2);
    EXPECT_TRUE(shop->Initialised() && shop->Unavailable());
    EXPECT_TRUE(Buy("coins", Outcome::Paid));
}

TEST_F(PurchaseTest, DamagedReceiptsMakeTheStoreUnavailableAndTakeNothingBack) {
    Buy("pass", Outcome::Paid);
    TakeHeard();
    // The text breaks off inside a key, so it cannot be read as JSON. It is written before the
    // relaunch so that the next store finds it.
    Desktop::ReplaceFile(std::filesystem::path(platform.folder.Path()) / "store_receipts.json", "{\"pa");
    Relaunch();
    Start();
    EXPECT_EQ(TakeCaughtErrors().size(), 1u);
    LeaveAndReturn();
    // Receipts that cannot be read are no proof of a refund, so pass stays owned.
    EXPECT_TRUE(shop->Unavailable() && shop->HasPurchasedNonConsumable("pass"));
}

}
}
