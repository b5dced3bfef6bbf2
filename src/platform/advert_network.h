#pragma once

#include <string>

#include "base/enumeration.h"
#include "platform/services.h"

namespace Platform {

/// Loads and shows adverts by unit id. Its events come on the main thread, never inside the call that caused them.
class AdvertNetwork : public Service {
public:
    enum class Format { Banner, Interstitial, Rewarded };
    enum class ConsentDialogState { Unknown, Applies, DoesNotApply };
    enum class BannerPosition {
        TopLeft,
        TopCenter,
        TopRight,
        CenterLeft,
        Centered,
        CenterRight,
        BottomLeft,
        BottomCenter,
        BottomRight
    };

    struct Configuration {
        ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
    };
    /// The advert that an event is about.
    struct Advert {
        Format format = Format::Interstitial;
        /// Exactly as it was given.
        std::string unitId;
        std::string placement;
        std::string networkName;
        /// In US dollars.
        double revenue = 0;
    };

    /// A network that cannot start says nothing.
    Event<const Configuration&> Initialised;
    Event<const Advert&> Loaded;
    Event<const Advert&, const std::string& /*error*/> LoadFailed;
    /// A show ends either in `DisplayFailed` alone, or in `Displayed`, the reward if it was earned, and `Hidden`.
    Event<const Advert&, const std::string& /*error*/> DisplayFailed;
    Event<const Advert&> Displayed;
    Event<const Advert&, const std::string& /*label*/, int /*amount*/> RewardReceived;
    Event<const Advert&> Hidden;
    Event<const Advert&> Clicked;
    Event<const Advert&> RevenuePaid;
    /// A banner has expanded or collapsed.
    Event<const Advert&> BannerResized;

    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void Initialise(const std::string& sdkKey) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void ShowMediationDebugger() = 0;

    /// The network keeps these two between launches.
    virtual bool HasUserConsent() const = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual bool DoNotSell() const = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;

    /// For interstitials and rewarded videos.
    virtual void Load(Format format, const std::string& unitId) = 0;
    virtual void Show(Format format, const std::string& unitId, const std::string& placement) = 0;

    /// A banner starts hidden. It loads at once, and from then on retries and refreshes by itself.
    virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
    virtual void SetBannerVisible(const std::string& unitId, bool visible) = 0;
    virtual void SetBannerPlacement(const std::string& unitId, const std::string& placement) = 0;
    /// For a banner as wide as the screen, in density-independent pixels.
    virtual float AdaptiveBannerHeight() const = 0;
};

DESCRIBE_ENUM(AdvertNetwork::Format, Banner, Interstitial, Rewarded)
DESCRIBE_ENUM(AdvertNetwork::BannerPosition, TopLeft, TopCenter, TopRight, CenterLeft, Centered, CenterRight,
              BottomLeft, BottomCenter, BottomRight)

}
