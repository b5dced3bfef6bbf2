#pragma once

#include "framework/ui/binding/nodes/scroll_nodes.h"
#include "framework/ui/binding/panel.h"
#include "template/idle/economy/economy_types.h"
#include "template/store/template_iap_manager.h"
#include "template/ui/idle_iap_data.h"

namespace Template {

class IdleTemplateGameManager;
class MetaDataStorageIdleIap;
class MetaDataStorageIdleNonConsumable;
class MetaDataStorageIdleSpecialOffer;
class SaleDecorations;
class TemplateAnalyticsManager;

/// The in-game store: tiles of the packs, a section of the products that are bought once and the running offer, the
/// two balances, and a dialog for purchases that failed. The store and the dialog are two modes that may be on
/// together; either may be on while the other is off.
class IapPanel : public Ui::UiManager::Panel {
public:
    using SpecialOffer = MetaDataStorageIdleSpecialOffer;
    using Instance = Ui::UiDataStorageNodeScrollViewPageSnap::Instance;

    /// A coin that flies to a balance. Nothing in the store launches one yet.
    class EarnEffect : public Tracked {
    public:
        static constexpr float Duration = 2.0f;

        EarnEffect(IapPanel& panel, Shared<Ui::UiDataStorageNodeTransform> transform,
                   Shared<Ui::UiDataStorageNodeImage> image)
            : Panel(panel), Transform(std::move(transform)), Image(std::move(image)) {}

        bool Active() const { return routine.IsRunning(); }
        void Trigger(Vector3 position);
        void Stop();

        Ref<IapPanel> Panel;
        Shared<Ui::UiDataStorageNodeTransform> Transform;
        Shared<Ui::UiDataStorageNodeImage> Image;

    private:
        Routine Fly();

        RoutineHandle routine;
    };

    IapPanel(Shared<IScene> uiScene, Shared<Ui::UiDataStorage> uiData, Ui::UiManager::SecondaryDataList secondary);
    ~IapPanel() override;

    const Shared<UiDataPanelIdleIap> PanelData;
    const Shared<UiDataPanelIdleIapSale> SalePanelData;

    Event<const std::string& /*iap*/> SaleExperimentHasChanged;
    Event<const std::string& /*iap*/> SaleNonConsumablePurchased;
    Event<const Shared<SpecialOffer>&> SaleSpecialOfferHasStarted;
    Event<> SaleHasChanged;
    Event<> DialogHasClosed;

    void Setup(IdleTemplateGameManager& idleGameManager);
    const Rows<MetaDataStorageIdleIap>& IapList() const;
    TemplateIapManager& IapManager() const;
    TemplateAnalyticsManager& AnalyticsManager() const;

    /// Exactly while the store is open. Hiding it closes a dialog over it too.
    bool Visible() const { return static_cast<bool>(screenCoveredHandle); }
    void SetVisible(bool value);
    void Open(IapPanelSection section);
    void ShowDialog() { PanelData->modeSelector->SetState(IapPanelMode::Dialog); }
    void HideDialog();
    void ClearMode();
    /// The dialog of a purchase made in the store. Whichever button closes it runs `completionAction`, once.
    void ShowFailed(Action<> completionAction);
    /// A failure dialog of the game manager's purchases. Only its main button runs `buttonAction`, after closing it.
    void ShowError(const UiDataPanelIdleIap::DialogText& text, Action<> buttonAction);
    /// What the dialog's main button does, once.
    void SetDialogButtonAction(Action<> action) { DialogButtonHasBeenPressed = std::move(action); }
    void SetSection(IapPanelSection section) { PanelData->sectionSelector->SetCurrentState(section); }
    void ShowBestSpecialIap(const std::optional<Instance>& instance);
    /// The soft packs are worth what the station earns now.
    void RefreshStorePanels();
    bool ShowSpecialPanel() const;
    void BounceCurrency();
    void TriggerEarnEffect(Vector3 position, Ui::UiDataStorageNodeList& list);
    /// Buys a pack, or the sale's product that replaces it. Gives the product bought, when the purchase started.
    std::optional<std::string> PurchaseConsumable(const std::string& iap, Action<> finishedAction,
                                                  Action<> cancelledAction);

    void OnBuyNoAds();
    void OnBuyCustomise();
    void OnBuyManager();
    void OnBuyDoubleMoney();
    void OnBannerVisible(bool available);

    void SetupSale();
    void ShutdownSale();
    void SetupFreeGold() {}
    /// Nothing in the store calls it; it tells the decorations of a product whose price has changed.
    void OnExperimentChanged(const std::string& iap) { SaleExperimentHasChanged(iap); }
    void OnNonConsumablePurchased(const TemplateIapManager::Purchase& purchase) {
        SaleNonConsumablePurchased(purchase.Iap);
    }
    void OnSpecialOfferStarted(const Shared<SpecialOffer>& offer) { SaleSpecialOfferHasStarted(offer); }
    void OnSaleChanged() { SaleHasChanged(); }

    void OnShutdown() override;

private:
    void SetupTile(const MetaDataStorageIdleIap& row);
    void BuyPack(const std::string& iap);
    void ShowSpecialOffer(const Shared<SpecialOffer>& offer);
    void BuySpecialOffer(const Shared<SpecialOffer>& offer);
    void BuyCustomisation(const Shared<MetaDataStorageIdleNonConsumable>& row);
    void RefreshNoAdverts();
    void RefreshManager();
    void RefreshDoubleMoney();
    void RefreshCustomisation();
    void RefreshSpecialPanel();
    void OnModeSelectorStateSet();
    void OnDialogButtonPressed();

    Ref<IdleTemplateGameManager> gameManager;
    Shared<IDisposable> screenCoveredHandle;
    OrderedMap<Ref<Ui::UiDataStorageNodeList>, std::vector<Shared<EarnEffect>>> earnEffectMap;
    Action<> DialogButtonHasBeenPressed;
    std::unique_ptr<SaleDecorations> sale;
};

}
