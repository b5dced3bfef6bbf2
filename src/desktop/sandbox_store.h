#pragma once

#include <filesystem>

#include "base/ordered_map.h"
#include "desktop/plugin_stand_ins.h"
#include "desktop/sheet.h"
#include "platform/store.h"

namespace Desktop {

enum class SandboxPurchaseState { PaymentPending, Paid, Confirmed };
DESCRIBE_ENUM(SandboxPurchaseState, PaymentPending, Paid, Confirmed)

/// A store that charges nothing. It sells what "desktop/store" lists, in the device's language as a phone's store
/// does, and keeps its receipts in the data folder.
class SandboxStore : public AnswersLater<Platform::Store> {
public:
    /// All but the first are for tests. The last two hold for the initialisation as well.
    enum class Outcome { UpToThePlayer, Paid, PaymentPending, Cancelled, Declined, Unavailable, NeverAnswers };

    explicit SandboxStore(const std::filesystem::path& dataFolder, std::string language = "en")
        : file(dataFolder / "store_receipts.json"), language(std::move(language)) {}

    void Initialise(Base::Ref<Platform::StoreListener> newListener, Catalogue catalogue) override;
    const Platform::ProductCollection& Products() const override { return products; }
    void InitiatePurchase(const Base::Shared<Platform::Product>& product) override;
    void ConfirmPendingPurchase(const Base::Shared<Platform::Product>& product) override;
    void RestoreTransactions(Base::Action<bool> onComplete) override;

    /// What happens at a real store while the game looks on.
    void CompletePayment(const std::string& id);
    void Refund(const std::string& id) { Record(*products.WithId(id), std::nullopt); }

    Outcome outcome = Outcome::UpToThePlayer;
    /// Takes the place of `outcome` for one purchase.
    std::optional<Outcome> nextOutcome;

private:
    using Product = Platform::Product;
    using State = SandboxPurchaseState;
    struct Purchase {
        std::string transactionId;
        State state;
    };

    void Connect(const Catalogue& catalogue);
    void ReadPurchases();
    void Sell(const Base::Shared<Product>& product);
    void OpenSheet(const Base::Shared<Product>& product);
    void Pay(const Base::Shared<Product>& product, State state);
    void Fail(const Base::Shared<Product>& product, Platform::PurchaseFailureReason reason) const;
    void Deliver(const Base::Shared<Product>& product);
    void DeliverAll();
    /// Changes the file first, so that an `IoError` leaves everything as it was.
    void Record(Product& product, const std::optional<Purchase>& purchase);
    void WriteReceipt(Product& product) const;

    std::filesystem::path file;
    std::string language;
    /// The sheet's own texts in that language, by the name of their part; those it lacks stay as the template has them.
    Base::OrderedMap<std::string, std::string> sheetTexts;
    Base::Ref<Platform::StoreListener> listener;
    Platform::ProductCollection products;
    Base::OrderedMap<std::string, Purchase> purchases;
    std::unique_ptr<Sheet> sheet;
};

DESCRIBE_ENUM(SandboxStore::Outcome, UpToThePlayer, Paid, PaymentPending, Cancelled, Declined, Unavailable,
              NeverAnswers)

}
