/*
 * Keeps advert state by kind on top of the mediation SDK: units, pending requests, loaded kinds
 * and displays each have a container that goes by AdType, and inline queries such as HasAdOfType
 * read from these. Initialise comes first, since it supplies the units. RequestAd and DisplayAd
 * take the caller's callbacks, which PlatformRequestAction and PlatformDisplayAction hold for the
 * SDK's later events. Consent, do-not-sell and user id calls go straight to the SDK.
 */
#pragma once

#include "base/ordered_set.h"
#include "framework/services/adverts/advert_platform.h"
#include "platform/advert_network.h"

namespace Zelvoran::Utilities::Adverts {

/// The advert platform over the mediation SDK. A call that its state does not allow throws `InvalidOperationError`.
class AppLovinMaxAdvertPlatform : public IAdvertPlatform {
public:
    AppLovinMaxAdvertPlatform();

    /// Each of the three ids is a list of units, separated by commas.
    bool Initialise(AdvertManager& advertManager, const std::string& appId, const std::string& securityToken,
                    const std::string& bannerId, const std::string& interstitialId, const std::string& rewardedId,
                    Action<bool> onInitialised) override;
    // No separate flag is kept: holding a configuration is what counts as initialised.
    bool Initialised() const override { return sdkConfiguration.has_value(); }

    std::optional<bool> GdprApplicable() const override;
    // The age answer is a member that starts as false in each new object, whereas the consent and
    // do-not-sell answers below are read from the SDK on every call.
    bool GdprAgeConfirmed() const override { return gdprAgeConfirmed; }
    void SetGdprAgeConfirmed(bool confirmed) override { gdprAgeConfirmed = confirmed; }
    bool GdprConsentGiven() const override { return sdk->HasUserConsent(); }
    void SetGdprConsentGiven(bool given) override { sdk->SetHasUserConsent(given); }
    bool CcpaDoNotSell() const override { return sdk->DoNotSell(); }
    void SetCcpaDoNotSell(bool doNotSell) override { sdk->SetDoNotSell(doNotSell); }
    void RequestGdprConsent(Action<> onComplete) override;

    void ShowDebugger() override;
    void SetUserId(const std::string& userId) override { sdk->SetUserId(userId); }

    bool IsAdOfTypeSupported(AdType type) const override;
    bool IsAdOfTypeRequested(AdType type) const override { return RequestMap.Contains(type); }
    bool HasAdOfType(AdType type) const override { return LoadedSet.Contains(type); }
    // No cap is applied here: the answer is false for each type and placement, and the callback is
    // dropped without being called.
    bool IsAdOfTypeCapped(AdType, const std::string&, Action<>) override { return false; }
    bool DisplayingAdOfType(AdType type) const override;
    // The flag applies to banners alone: when it is set, Banner gives true and any other type
    // still gives false.
    bool HidingAdOfType(AdType type) const override { return type == AdType::Banner && bannerHidden; }

    void RequestAd(AdType type, Action<> complete, FailureAction failed) override;
    void DisplayAd(AdType type, Action<> shown, Action<> hidden, Action<> adFullyWatched, Action<> userCancelled,
                   FailureAction completionError, RewardAction rewardGiven, const std::string& placement) override;
    void HideAd(AdType type, bool hidden) override;

    BannerPosition GetBannerPosition() const override;
    /// Each position that is used takes up one banner unit.
    void SetBannerPosition(BannerPosition position) override;
    void SetBannerPlacement(const std::string& placement) override;
    float BannerHeight() const override { return sdk->AdaptiveBannerHeight(); }

private:
    using Sdk = ::Platform::AdvertNetwork;

    /// Calls a caller's callback, if there is one; what it throws must not reach the SDK.
    class PlatformAction {
    protected:
        PlatformAction() = default;

        static void CallAction(const Action<>& action, const char* methodName);
        static void CallErrorAction(const FailureAction& action, const std::string& error, const char* methodName);
    };

    class PlatformRequestAction : public PlatformAction {
    public:
        PlatformRequestAction(Action<> complete, FailureAction failed)
            : Complete(std::move(complete)), Failed(std::move(failed)) {}

        void CallComplete() const { CallAction(Complete, "CallComplete"); }
        void CallFailed(const std::string& error) const { CallErrorAction(Failed, error, "CallFailed"); }

        Action<> Complete;
        FailureAction Failed;
    };

    class PlatformDisplayAction : public PlatformAction {
    public:
        PlatformDisplayAction(Action<> shown, Action<> hidden, Action<> watched, Action<> cancelled,
                              FailureAction error, RewardAction rewardGiven, bool rewardRequired);

        void CallShown() const { CallAction(Shown, "CallShown"); }
        void CallHidden() const { CallAction(Hidden, "CallHidden"); }
        void CallWatched() const { CallAction(Watched, "CallWatched"); }
        void CallCancelled() const { CallAction(Cancelled, "CallCancelled"); }
        void CallError(const std::string& error) const { CallErrorAction(Error, error, "CallError"); }
        // The one call here that is not const, and so the only one that can change rewardValid
        // after construction.
        void CallRewardGiven(const std::string& name, double value);
        /// Watched, unless a reward was due and has not come.
        void CallComplete() const;

        Action<> Shown;
        Action<> Hidden;
        Action<> Watched;
        Action<> Cancelled;
        FailureAction Error;
        RewardAction RewardGiven;
        // With this false, CallComplete reports Watched whether or not a reward came; with it
        // true, rewardValid must be true as well.
        bool RewardRequired = false;

    private:
        bool rewardValid = false;
    };

    void AddUnits(AdType type, const std::string& unitList);
    void WhenSdkInitialised(Action<const Sdk::Configuration&> action);
    void SelectBanner(Sdk::BannerPosition position);
    void CreateBanner(Sdk::BannerPosition position);

    /// The kind of the advert that an event is about. Throws when its unit is not one of that kind's.
    AdType CheckUnit(const Sdk::Advert& advert) const;
    // The SDK's events name an advert, while the containers below go by its kind; CheckUnit leads
    // from one to the other.
    void OnLoaded(const Sdk::Advert& advert);
    void OnLoadFailed(const Sdk::Advert& advert, const std::string& error);
    void OnDisplayed(const Sdk::Advert& advert);
    void OnDisplayFailed(const Sdk::Advert& advert, const std::string& error);
    void OnRewardReceived(const Sdk::Advert& advert, const std::string& label, int amount);
    void OnHidden(const Sdk::Advert& advert);
    void OnClicked(const Sdk::Advert& advert);
    void OnRevenuePaid(const Sdk::Advert& advert);

    Ref<Sdk> sdk;
    // A set for each kind, so a unit that is listed twice, as in "a,b,a", is held once.
    OrderedMap<AdType, OrderedSet<std::string>> UnitMap;
    OrderedMap<Sdk::BannerPosition, std::string> BannerPositionUnitMap;
    // At most one entry for each kind, so two requests of the same kind cannot be pending side by
    // side; the entry's presence is what IsAdOfTypeRequested reports.
    OrderedMap<AdType, PlatformRequestAction> RequestMap;
    // Holds kinds and not units: it tells that a banner is loaded, but not which unit it came
    // from.
    OrderedSet<AdType> LoadedSet;
    OrderedMap<AdType, PlatformDisplayAction> DisplayMap;
    bool bannerHidden = false;
    std::optional<Sdk::Configuration> sdkConfiguration;
    bool gdprAgeConfirmed = false;
    Sdk::BannerPosition currentBannerPosition = Sdk::BannerPosition::BottomCenter;
    /// Waits for the banner to be created.
    std::string defaultBannerPlacement;
};

}
