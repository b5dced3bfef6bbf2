#pragma once

#include "base/ordered_set.h"
#include "template/ui/idle_main_menu_data.h"

namespace Template {

class IdleTemplateGameManager;
class MainMenuPanel;
class MetaDataStorageIdleNonConsumable;
class MetaDataStorageIdleSpecialOffer;

/// What the heads-up display sells outside the store: the timed offer behind its countdown button, a button for each
/// product that is bought once, the dialogs of no adverts and double money, and the buttons that open the store.
class StoreDialogs : public Tracked {
public:
    using NonConsumableRow = MetaDataStorageIdleNonConsumable;
    using SpecialOffer = MetaDataStorageIdleSpecialOffer;

    StoreDialogs(MainMenuPanel& panel, IdleTemplateGameManager& gameManager);

    void LoadNonConsumable(const Shared<NonConsumableRow>& row);
    /// These open only over the bare display.
    bool ShowNoAdvertsIAP();
    bool ShowCustomiseIAP();
    bool ShowDoubleMoneyIAP();
    void SetupNoAdvertsValues();
    void SetupCustomiseValues();
    void SetupDoubleMoneyValues();

    void OnSpecialOffer(const Shared<SpecialOffer>& offer);
    void OnSpecialOfferExperimentChanged(const Shared<SpecialOffer>& offer);
    void OnNoAdvertsPurchased();
    void OnCustomisePurchased();
    void OnDoubleMoneyPurchased();

private:
    void ShowSpecialOffer(const Shared<SpecialOffer>& offer);
    void ShowNonConsumable(const Shared<NonConsumableRow>& row);
    /// Binds the dialog's buy button until the menu state next changes; each opening binds its own.
    void BindBuyButton(const Shared<Ui::UiDataStorageNodeButton>& button, Action<> buy);
    /// Buys `iap` through `start`; only a delivery of that product closes the dialog.
    void Buy(const std::string& iap, const std::function<void(Action<>)>& start);

    Ref<MainMenuPanel> panel;
    Ref<IdleTemplateGameManager> gameManager;
    Shared<UiDataPanelIdleMainMenu> nodes;
};

}
