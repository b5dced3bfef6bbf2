/*
 * Stands in for an advert network by queueing its answers on `later` and working through them in
 * `Pump`, which also refreshes banners and the countdown. A show runs from `Begin` through a
 * placard to `ClosePlacard` and `End`, and `outcome` or `nextOutcome` can cut that path short. All
 * times come from the steady clock.
 */
#include "desktop/test_adverts.h"

#include "base/maths.h"
#include "engine/ui/rect_transform.h"

namespace Desktop {
namespace {

using Network = Platform::AdvertNetwork;

constexpr double bannerReloadSeconds = 30;

Network::Advert MakeAdvert(Network::Format format, const std::string& unitId, const std::string& placement = {}) {
    const double dollars = format == Network::Format::Banner ? 0.0005 : 0.01;
    return {.format = format, .unitId = unitId, .placement = placement, .networkName = "Test", .revenue = dollars};
}

}

void TestAdverts::Initialise(const std::string&) {
    later.Add([this] {
        if (outcome != Outcome::NeverAnswers) Initialised({ConsentDialogState::Unknown});
    });
}

void TestAdverts::Pump() {
    AnswersLater::Pump();
    for (auto& [unitId, banner] : banners) PumpBanner(banner);
    if (!showing) return;
    // Rounds up, so 2.1 seconds left reads "3" and 0.2 reads "1". "Done" appears just when
    // `ClosePlacard` starts to count the advert as watched.
    const int secondsLeft = Base::CeilToInt(showing->endTime - clock->SteadySeconds());
    showing->placard->SetText("Countdown", secondsLeft > 0 ? std::to_string(secondsLeft) : "Done");
    showing->placard->SetText("CloseText", secondsLeft > 0 ? "Close early" : "Close");
}

void TestAdverts::Load(Format format, const std::string& unitId) {
    later.Add([this, advert = MakeAdvert(format, unitId)] { AnswerLoad(advert); });
}

bool TestAdverts::AnswerLoad(const Advert& advert) {
    // The outcome is read when the answer falls due, not when the load was asked for.
    if (outcome == Outcome::NeverAnswers) return false;
    outcome == Outcome::NoFill ? LoadFailed(advert, "No fill") : Loaded(advert);
    return outcome != Outcome::NoFill;
}

void TestAdverts::Show(Format format, const std::string& unitId, const std::string& placement) {
    later.Add([this, advert = MakeAdvert(format, unitId, placement)] { Begin(advert); });
}

void TestAdverts::Begin(const Advert& advert) {
    // The exchange clears `nextOutcome`, so it serves this show even if that fails, and the next
    // falls back on `outcome`.
    const Outcome answer = std::exchange(nextOutcome, std::nullopt).value_or(outcome);
    if (answer == Outcome::NeverAnswers) return;
    if (showing || answer == Outcome::FailsToShow || answer == Outcome::NoFill) {
        return DisplayFailed(advert, "The advert cannot be shown");
    }
    Displayed(advert);
    RevenuePaid(advert);
    // The scripted outcomes end within the same call and put up no placard.
    if (answer != Outcome::UpToThePlayer) return End(advert, answer == Outcome::Watched);
    showing = Showing{advert, clock->SteadySeconds() + advertSeconds, std::make_unique<Sheet>("advert")};
    showing->placard->OnClick("Close", [this] { ClosePlacard(); });
    showing->placard->OnBack([this] { ClosePlacard(); });
}

void TestAdverts::ClosePlacard() {
    const bool wasWatched = clock->SteadySeconds() >= showing->endTime;
    // The advert and the verdict are taken before `reset` destroys them. When `End` runs later,
    // `showing` no longer holds this advert, so it does not block another show.
    later.Add([this, advert = showing->advert, wasWatched] { End(advert, wasWatched); });
    showing.reset();
}

void TestAdverts::End(const Advert& advert, bool wasWatched) {
    if (wasWatched && advert.format == Format::Rewarded) RewardReceived(advert, "Reward", 1);
    Hidden(advert);
}

void TestAdverts::CreateBanner(const std::string& unitId, BannerPosition position) {
    banners[unitId] = {.advert = MakeAdvert(Format::Banner, unitId), .position = position};
}

void TestAdverts::SetBannerVisible(const std::string& unitId, bool visible) { banners.at(unitId).isVisible = visible; }

void TestAdverts::SetBannerPlacement(const std::string& unitId, const std::string& placement) {
    banners.at(unitId).advert.placement = placement;
}

void TestAdverts::PumpBanner(Banner& banner) {
    if (clock->SteadySeconds() >= banner.loadTime) {
        // Set before the answer is known, so a failed or unanswered load also waits 30 seconds for
        // its next try.
        banner.loadTime = clock->SteadySeconds() + bannerReloadSeconds;
        const bool hasLoaded = AnswerLoad(banner.advert);
        // A failed refresh leaves an earlier load standing, and the strip stays up.
        banner.isLoaded |= hasLoaded;
        // A load while hidden pays nothing, even if the banner is shown before the next one.
        if (hasLoaded && banner.isVisible) RevenuePaid(banner.advert);
    }
    if (!banner.isLoaded || !banner.isVisible) return banner.strip.reset();
    if (banner.strip) return;

    // The strip is as wide as the screen, so only the position's row counts: top, centre or bottom.
    const float height = 1 - 0.5f * static_cast<float>(static_cast<int>(banner.position) / 3);
    banner.strip = std::make_unique<Sheet>("banner");
    Engine::RectTransform& rect = *banner.strip->Part("Strip").GetComponent<Engine::RectTransform>();
    // Anchors and pivot share the height: positions 0 to 2 give 1 and hang from the top edge, 3 to
    // 5 give 0.5, and 6 to 8 give 0 and stand on the bottom.
    rect.SetAnchorMin({0, height});
    rect.SetAnchorMax({1, height});
    rect.SetPivot({0.5f, height});
}

}
