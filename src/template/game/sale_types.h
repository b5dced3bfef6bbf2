#pragma once

#include <optional>
#include <string>

namespace Template {

/// What one sale sells.
struct SaleProduct {
    std::string saleId;
    std::string iap;
    /// The regular product that it stands in for; empty when it is an extra.
    std::string replaceIap;
};

/// The answer to a request to buy a sale's product.
struct SalePurchase {
    bool started = false;
    /// None when the sale is not active.
    std::optional<std::string> purchasedIap;

    explicit operator bool() const { return started; }
};

}
