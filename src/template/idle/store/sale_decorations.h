#pragma once

#include "template/prelude.h"

namespace Zelvoran::Ui {
class UiDataStorageNodeRawText;
class UiDataStorageNodeScrollViewPagePriority;
}

namespace Template {

class IapPanel;
class IdleTemplateGameManager;
class MetaDataStorageIdleSpecialOffer;
class TemplateIapManager;
class UiDataPanelIdleIap;
class UiDataPanelIdleIapSale;

/// How the store shows the sales: badges on the tiles, the sale's price in place of the usual one, discounted pages
/// first, a countdown for a sale that ends within three days, and the tile of a special event. Every refresh works it
/// all out again from the sales of that moment.
class SaleDecorations : public Tracked {
public:
    static constexpr double CountdownSeconds = 259200;

    SaleDecorations(IapPanel& panel, IdleTemplateGameManager& gameManager);

    void Setup();
    void Shutdown();

    void RefreshSale();
    void RefreshTimer();
    void RefreshBanner();
    void RefreshSpecialEvent();
    /// These two clear the decorations of one product.
    void RefreshIap(const std::string& iap);
    void RefreshNonConsumable(const std::string& iap);

private:
    struct BuiltIn;

    std::vector<BuiltIn> SupportedBuiltIns() const;
    /// The sale's price, or else `normal`; raises the page's priority while on sale.
    void Price(Ui::UiDataStorageNodeRawText& text, Ui::UiDataStorageNodeScrollViewPagePriority& priority,
               const std::string& saleId, const std::string& normal) const;
    void RefreshPricesOf(const std::string& iap);
    void OnSpecialOfferStarted(const Shared<MetaDataStorageIdleSpecialOffer>& offer);

    Ref<IapPanel> panel;
    Ref<IdleTemplateGameManager> gameManager;
    Ref<TemplateIapManager> iapManager;
    Shared<UiDataPanelIdleIap> nodes;
    Shared<UiDataPanelIdleIapSale> saleNodes;
    Shared<MetaDataStorageIdleSpecialOffer> currentOffer;
};

}
