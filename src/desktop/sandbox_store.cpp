/*
 * Plays the part of a store: it lists products from content, takes purchases without charging and
 * keeps them in a file. Initialise queues Connect, which reads the purchases and builds the
 * products, then tells the listener and delivers what has a receipt. A purchase runs from Sell,
 * perhaps by way of the sheet, to Pay, which records and delivers it; the listener's answer
 * decides whether it is confirmed at once. The map of purchases is the state that the rest
 * follows: Record changes it together with the file, and WriteReceipt derives a product's receipt
 * from it.
 */
#include "desktop/sandbox_store.h"

#include "base/guid.h"
#include "base/number_format.h"
#include "base/reflection.h"
#include "desktop/files.h"
#include "engine/content/content.h"
#include "engine/scene/asset.h"
#include "engine/scene/runtime.h"

namespace Desktop {

using namespace Platform;

namespace {

struct Listing {
    static void Describe(Reflect<Listing>& type) {
        type.Field("title", &Listing::title).Required();
        type.Field("description", &Listing::description);
        type.Field("price", &Listing::price).Required();
    }

    std::string title;
    std::string description;
    /// In US dollars.
    double price = 0;
};

struct TranslatedListing {
    static void Describe(Reflect<TranslatedListing>& type) {
        type.Field("title", &TranslatedListing::title).Required();
        type.Field("description", &TranslatedListing::description);
    }

    std::string title;
    std::string description;
};

/// The sheet and the listings in one language; what it leaves out stays as the English.
struct SheetLanguage {
    static void Describe(Reflect<SheetLanguage>& type) {
        type.Field("note", &SheetLanguage::note);
        type.Field("buy", &SheetLanguage::buy);
        type.Field("cancel", &SheetLanguage::cancel);
        type.Field("products", &SheetLanguage::products);
    }

    std::string note;
    std::string buy;
    std::string cancel;
    OrderedMap<std::string, TranslatedListing> products;
};

class SandboxCatalogue : public Engine::Asset {
public:
    static void Describe(Reflect<SandboxCatalogue>& type) {
        type.Field("products", &SandboxCatalogue::products);
        type.Field("languages", &SandboxCatalogue::languages);
    }

    /// The sheet shows the English for what a language leaves out, which only the content check names.
    void OnAfterLoad() override {
        Engine::Content& content = Engine::Slot<Engine::Content>();
        for (const auto& [language, sheet] : languages) {
            for (const auto& [part, text] :
                 {std::pair("note", sheet.note), {"buy", sheet.buy}, {"cancel", sheet.cancel}}) {
                if (text.empty()) content.NoteLack(std::string("the sheet has no '") + part + "' in " + language);
            }
            for (const auto& [id, listing] : products) {
                // A missing entry is noted once, for its title. A missing description is noted
                // only where the English has one to translate.
                const TranslatedListing* translated = sheet.products.Find(id);
                if (!translated) {
                    content.NoteLack(id + " has no title in " + language);
                } else if (translated->description.empty() && !listing.description.empty()) {
                    content.NoteLack(id + " has no description in " + language);
                }
            }
        }
    }

    OrderedMap<std::string, Listing> products;
    OrderedMap<std::string, SheetLanguage> languages;
};

REGISTER_TYPE(SandboxCatalogue);

}

void SandboxStore::Initialise(Ref<StoreListener> newListener, Catalogue catalogue) {
    listener = std::move(newListener);
    later.Add([this, catalogue] {
        if (!listener || outcome == Outcome::NeverAnswers) return;
        // Damaged receipts are left as they are: a store without them would take back what the player owns.
        if (outcome == Outcome::Unavailable || !CatchAndReport("Sandbox store", [&] { Connect(catalogue); })) {
            return listener->OnInitialiseFailed(InitialisationFailureReason::PurchasingUnavailable);
        }
        listener->OnInitialised(*this);
        DeliverAll();
    });
}

void SandboxStore::Connect(const Catalogue& catalogue) {
    // Comes first because WriteReceipt below looks the purchases up.
    ReadPurchases();
    const auto listings = Engine::Slot<Engine::Content>().Load<SandboxCatalogue>("desktop/store");
    products = {};
    const SheetLanguage* sheetLanguage = listings ? listings->languages.Find(language) : nullptr;
    sheetTexts.Clear();
    if (sheetLanguage) {
        for (const auto& [part, text] :
             {std::pair("Note", sheetLanguage->note), {"Buy", sheetLanguage->buy}, {"Cancel", sheetLanguage->cancel}}) {
            if (!text.empty()) sheetTexts.Set(part, text);
        }
    }
    for (const ProductDefinition& definition : catalogue.products) {
        Product& product = *products.all.emplace_back(MakeShared<Product>(Product{.definition = definition}));
        // A product that is not listed stays in the collection but is not marked as available.
        if (const Listing* listing = listings ? listings->products.Find(definition.id) : nullptr) {
            const TranslatedListing* translated = sheetLanguage ? sheetLanguage->products.Find(definition.id) : nullptr;
            // The price is not translated: 4.5 is shown as "$4.50" and kept as 4.5 with the
            // currency beside it.
            product.metadata = {translated ? translated->title : listing->title,
                                translated ? translated->description : listing->description,
                                "$" + FormatNumber(listing->price, "F2"), listing->price, "USD"};
            product.availableToPurchase = true;
        }
        // Outside the condition, so that a purchase keeps its receipt even when its product is not
        // listed, and after the metadata, whose price goes into the receipt.
        WriteReceipt(product);
    }
}

void SandboxStore::ReadPurchases() {
    purchases.Clear();
    const Json stored = Json::Parse(ReadFile(file).value_or("{}"));
    for (const auto& [id, purchase] : stored.Members()) {
        purchases.Set(id, {purchase.At("transactionId").AsText(), ParseEnum<State>(purchase.At("state").AsText())});
    }
}

void SandboxStore::InitiatePurchase(const Shared<Product>& product) {
    later.Add([this, product] { Sell(product); });
}

void SandboxStore::Sell(const Shared<Product>& product) {
    // An entry blocks another purchase: a confirmed one counts as a duplicate, a paid or pending
    // one as still under way. A consumable loses its entry on confirmation, so it can be bought
    // again.
    if (const Purchase* earlier = purchases.Find(product->definition.id)) {
        return Fail(product, earlier->state == State::Confirmed ? PurchaseFailureReason::DuplicateTransaction
                                                                : PurchaseFailureReason::ExistingPurchasePending);
    }
    if (sheet) return Fail(product, PurchaseFailureReason::ExistingPurchasePending);
    // The exchange clears nextOutcome as it is read: with Declined there and Paid in outcome, this
    // purchase is declined and the one after it is paid. The refusals above leave it waiting.
    switch (std::exchange(nextOutcome, std::nullopt).value_or(outcome)) {
        case Outcome::UpToThePlayer: return OpenSheet(product);
        case Outcome::Paid: return Pay(product, State::Paid);
        case Outcome::PaymentPending: return Pay(product, State::PaymentPending);
        case Outcome::Cancelled: return Fail(product, PurchaseFailureReason::UserCancelled);
        case Outcome::Declined: return Fail(product, PurchaseFailureReason::PaymentDeclined);
        case Outcome::Unavailable: return Fail(product, PurchaseFailureReason::PurchasingUnavailable);
        case Outcome::NeverAnswers: return;
    }
}

void SandboxStore::OpenSheet(const Shared<Product>& product) {
    sheet = std::make_unique<Sheet>("purchase");
    sheet->SetText("Title", product->metadata.localisedTitle);
    sheet->SetText("Description", product->metadata.localisedDescription);
    sheet->SetText("Price", product->metadata.localisedPriceString);
    for (const auto& [part, text] : sheetTexts) sheet->SetText(part, text);
    // Wraps an answer so that it closes the sheet and comes at the next pump. Once the sheet is
    // gone, another purchase is no longer refused on its account.
    const auto answering = [this](const Action<>& answer) -> Action<> {
        return [this, answer] {
            // Queued before the reset, because destroying the sheet can destroy this action and
            // the answer it holds.
            later.Add(answer);
            sheet.reset();
        };
    };
    sheet->OnClick("Buy", answering([this, product] { Pay(product, State::Paid); }));
    const Action<> cancel = answering([this, product] { Fail(product, PurchaseFailureReason::UserCancelled); });
    sheet->OnClick("Cancel", cancel);
    sheet->OnBack(cancel);
}

// If the file cannot be written, the purchase fails and nothing is delivered. A pending payment is
// delivered too, with a receipt that says so, and comes again as paid through CompletePayment.
void SandboxStore::Pay(const Shared<Product>& product, State state) {
    const bool isRecorded = CatchAndReport("Sandbox store", [&] { Record(*product, Purchase{NewGuid(), state}); });
    isRecorded ? Deliver(product) : Fail(product, PurchaseFailureReason::Unknown);
}

// The id must belong to a product with a recorded purchase, whose transaction id is carried over
// to the paid one.
void SandboxStore::CompletePayment(const std::string& id) {
    const Shared<Product> product = products.WithId(id);
    Record(*product, Purchase{purchases.At(id).transactionId, State::Paid});
    later.Add([this, product] { Deliver(product); });
}

void SandboxStore::Fail(const Shared<Product>& product, PurchaseFailureReason reason) const {
    if (listener) listener->OnPurchaseFailed(product, reason);
}

void SandboxStore::Deliver(const Shared<Product>& product) {
    // Another answer leaves the purchase unconfirmed, to be confirmed later by the game or
    // delivered again by DeliverAll.
    if (listener && listener->ProcessPurchase(product) == StoreListener::Processing::Complete)
        ConfirmPendingPurchase(product);
}

void SandboxStore::DeliverAll() {
    // Walks a copy, so that a change to the list during delivery cannot disturb the loop.
    // Confirmed purchases have receipts too, so the listener must expect to see owned products
    // again.
    for (const Shared<Product>& product : std::vector(products.all)) {
        if (product->HasReceipt()) CatchAndReport("Sandbox store", [&] { Deliver(product); });
    }
}

void SandboxStore::ConfirmPendingPurchase(const Shared<Product>& product) {
    const Purchase* purchase = purchases.Find(product->definition.id);
    // A payment still pending must not be confirmed, and a confirmed one needs no second write.
    if (!purchase || purchase->state != State::Paid) return;
    if (product->definition.type == ProductType::Consumable) return Record(*product, std::nullopt);
    Record(*product, Purchase{purchase->transactionId, State::Confirmed});
}

void SandboxStore::RestoreTransactions(Action<bool> onComplete) {
    later.Add([this, onComplete] {
        DeliverAll();
        onComplete(true);
    });
}

void SandboxStore::Record(Product& product, const std::optional<Purchase>& purchase) {
    OrderedMap<std::string, Purchase> changed = purchases;
    changed.Remove(product.definition.id);
    if (purchase) changed.Add(product.definition.id, *purchase);

    Json stored = Json::Object();
    for (const auto& [id, each] : changed)
        stored.Set(id, Json::Object({{"transactionId", each.transactionId}, {"state", EnumName(each.state)}}));
    ReplaceFile(file, stored.ToString(true));
    // Must come before WriteReceipt, which reads the map.
    purchases = std::move(changed);
    WriteReceipt(product);
}

void SandboxStore::WriteReceipt(Product& product) const {
    constexpr int purchased = 0, pending = 4;
    // Cleared first, so that a refund or a used-up consumable leaves no receipt behind.
    product.receipt = product.transactionId = "";
    const Purchase* purchase = purchases.Find(product.definition.id);
    if (!purchase) return;
    // For the last two fields a pending payment gives 4 and false, a paid one 0 and false, a
    // confirmed one 0 and true.
    const Json record = Json::Object({{"orderId", purchase->transactionId},
                                      {"productId", product.definition.id},
                                      {"purchaseState", purchase->state == State::PaymentPending ? pending : purchased},
                                      {"acknowledged", purchase->state == State::Confirmed}});
    const Json details =
        Json::Object({{"productId", product.definition.id}, {"price", product.metadata.localisedPriceString}});
    // Both parts go in as JSON text inside JSON, and the payload becomes text again in the
    // receipt, so a reader must parse one layer after another.
    const Json payload = Json::Object({{"json", record.ToString()}, {"skuDetails", Json::List({details.ToString()})}});
    product.transactionId = purchase->transactionId;
    product.receipt =
        Json::Object(
            {{"store", "Sandbox"}, {"transactionId", purchase->transactionId}, {"payload", payload.ToString()}})
            .ToString();
}

}
