/*
 * Declares the contract between the advert manager and a source of adverts, with the enumerations
 * and callback types that both sides use. A platform is initialised first, then given its consent
 * values, and only then asked for adverts. Each advert goes from requested to loaded to displayed,
 * and the query methods let the manager check that state before it acts. Results come back through
 * the callbacks of a call, while changes that belong to no single call come through the events.
 */
#pragma once

#include <optional>
#include <string>

#include "framework/core/debug_log_type.h"
#include "framework/services/analytics/analytics_types.h"

namespace Zelvoran::Utilities::Adverts {

using namespace Base;

// A forward declaration is enough for the reference in Initialise, and needed because the
// manager's header includes this one.
class AdvertManager;

enum class AdType { Interstitial, OfferWall, VideoReward, Banner };
// These names appear in error texts and are parsed into analytics advert types when revenue is
// reported. A renamed enumerator without a counterpart there would lose its revenue reports.
DESCRIBE_ENUM(AdType, Interstitial, OfferWall, VideoReward, Banner)

enum class BannerPosition { Bottom, Top, BottomLeft, BottomRight, TopLeft, TopRight, Center };
DESCRIBE_ENUM(BannerPosition, Bottom, Top, BottomLeft, BottomRight, TopLeft, TopRight, Center)

enum class AdTestDeviceType { AdMob, Facebook };
DESCRIBE_ENUM(AdTestDeviceType, AdMob, Facebook)

using FailureAction = Action<const std::string& /*error*/>;
using RewardAction = Action<const std::string& /*label*/, double /*amount*/>;

/// What the advert manager needs of a source of adverts. Its events and callbacks may come on any thread.
class IAdvertPlatform : public Tracked, public IDebugLogType {
public:
    Event<AdType, const std::string& /*placement*/> ClickedEvent;
    // May repeat a state; the manager passes on changes only.
    Event<AdType, bool /*available*/> AvailabilityEvent;
    // The data is lent for the duration of the call, so a handler that needs it later must copy
    // it.
    Event<const Analytics::RevenueData&> RevenueEvent;
    Event<float> BannerHeightEvent;

    /// False when adverts are unavailable; otherwise `onInitialised` follows later.
    virtual bool Initialise(AdvertManager& advertManager, const std::string& appId, const std::string& securityToken,
                            const std::string& bannerId, const std::string& interstitialId,
                            const std::string& rewardedId, Action<bool> onInitialised) = 0;
    virtual bool Initialised() const = 0;

    /// None when the platform cannot tell.
    virtual std::optional<bool> GdprApplicable() const = 0;
    virtual bool GdprAgeConfirmed() const = 0;
    virtual void SetGdprAgeConfirmed(bool confirmed) = 0;
    virtual bool GdprConsentGiven() const = 0;
    virtual void SetGdprConsentGiven(bool given) = 0;
    virtual bool CcpaDoNotSell() const = 0;
    virtual void SetCcpaDoNotSell(bool doNotSell) = 0;
    // The manager becomes ready through onComplete, so it must be called even if there was nothing
    // to ask.
    virtual void RequestGdprConsent(Action<> onComplete) = 0;

    virtual void Update() {}
    // Reaches the platform only once its activation has succeeded, unlike Update, which runs as
    // soon as the platform exists.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void ShowDebugger() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetSegment(bool /*paying*/, double /*value*/, const std::string& /*customSegment*/) {}
    virtual void AddTestDevice(AdTestDeviceType /*type*/, const std::string& /*deviceId*/) {}

    virtual bool IsAdOfTypeSupported(AdType type) const = 0;
    virtual bool IsAdOfTypeRequested(AdType type) const = 0;
    virtual bool HasAdOfType(AdType type) const = 0;
    virtual bool IsAdOfTypeCapped(AdType type, const std::string& placement, Action<> uncappedAction) = 0;
    virtual bool DisplayingAdOfType(AdType type) const = 0;
    virtual bool HidingAdOfType(AdType type) const = 0;

    // One of the two callbacks must follow, once, as the manager's count of running requests falls
    // only there.
    virtual void RequestAd(AdType type, Action<> complete, FailureAction failed) = 0;
    /// A display that is shown ends in `hidden` and then `adFullyWatched` or `userCancelled`.
    virtual void DisplayAd(AdType type, Action<> shown, Action<> hidden, Action<> adFullyWatched,
                           Action<> userCancelled, FailureAction completionError, RewardAction rewardGiven,
                           const std::string& placement) = 0;
    virtual void HideAd(AdType type, bool hidden) = 0;
    virtual void CloseAd(AdType /*type*/) {}

    virtual BannerPosition GetBannerPosition() const = 0;
    virtual void SetBannerPosition(BannerPosition position) = 0;
    virtual void SetBannerPlacement(const std::string& placement) = 0;
    // Read once at activation; later changes reach the manager through BannerHeightEvent.
    virtual float BannerHeight() const = 0;
};

}
