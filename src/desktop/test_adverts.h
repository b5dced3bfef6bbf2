#pragma once

#include <map>
#include <optional>

#include "desktop/plugin_stand_ins.h"
#include "desktop/sheet.h"
#include "platform/advert_network.h"
#include "platform/preferences.h"

namespace Desktop {

/// An advert network without adverts: it shows a placard that counts down on real time.
class TestAdverts : public AnswersLater<Platform::AdvertNetwork> {
public:
    /// All but the first are for tests.
    enum class Outcome { UpToThePlayer, Watched, ClosedEarly, NoFill, FailsToShow, NeverAnswers };

    // The placard must stay up this long for the advert to count as watched.
    static constexpr double advertSeconds = 3;

    TestAdverts(Base::Ref<Platform::Clock> clock, Base::Ref<Platform::Preferences> preferences)
        : clock(std::move(clock)), preferences(std::move(preferences)) {}

    void Pump() override;

    void SetVerboseLogging(bool) override {}
    void Initialise(const std::string& sdkKey) override;
    void SetUserId(const std::string&) override {}
    void ShowMediationDebugger() override {}

    // The flag is stored as the number 0 or 1, and anything but zero reads as consent.
    bool HasUserConsent() const override { return preferences->GetInt(consentKey); }
    void SetHasUserConsent(bool consent) override { preferences->Set(consentKey, int32_t(consent)); }
    bool DoNotSell() const override { return preferences->GetInt(doNotSellKey); }
    void SetDoNotSell(bool doNotSell) override { preferences->Set(doNotSellKey, int32_t(doNotSell)); }

    void Load(Format format, const std::string& unitId) override;
    void Show(Format format, const std::string& unitId, const std::string& placement) override;

    void CreateBanner(const std::string& unitId, BannerPosition position) override;
    void SetBannerVisible(const std::string& unitId, bool visible) override;
    void SetBannerPlacement(const std::string& unitId, const std::string& placement) override;
    float AdaptiveBannerHeight() const override { return 50; }

    Outcome outcome = Outcome::UpToThePlayer;
    /// Takes the place of `outcome` for one show.
    std::optional<Outcome> nextOutcome;

private:
    // Exists just while a placard is up, so `showing` is also the test for whether another advert
    // may begin.
    struct Showing {
        Advert advert;
        double endTime = 0;
        std::unique_ptr<Sheet> placard;
    };
    // Changes to a banner take effect on screen at the next `Pump`, where `PumpBanner` compares
    // them with the strip.
    struct Banner {
        Advert advert;
        BannerPosition position = BannerPosition::BottomCenter;
        /// When it next loads, be it to retry or to refresh.
        double loadTime = 0;
        // Stays true from the first successful load on, whatever later refreshes bring.
        bool isLoaded = false;
        bool isVisible = false;
        // Held while the banner is both loaded and visible, and null otherwise.
        std::unique_ptr<Sheet> strip;
    };

    static constexpr const char* consentKey = "TestAdverts_Consent";
    static constexpr const char* doNotSellKey = "TestAdverts_DoNotSell";

    /// Whether it loaded.
    bool AnswerLoad(const Advert& advert);
    void Begin(const Advert& advert);
    void End(const Advert& advert, bool wasWatched);
    // Needs `showing` to be set, as it reads the end time and the advert from it.
    void ClosePlacard();
    void PumpBanner(Banner& banner);

    Base::Ref<Platform::Clock> clock;
    Base::Ref<Platform::Preferences> preferences;
    std::optional<Showing> showing;
    std::map<std::string, Banner> banners;
};

DESCRIBE_ENUM(TestAdverts::Outcome, UpToThePlayer, Watched, ClosedEarly, NoFill, FailsToShow, NeverAnswers)

}
