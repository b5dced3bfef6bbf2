/*
 * Provides adverts through the AppLovin MAX SDK by turning its events into the callbacks of single
 * requests and displays. Initialise collects the ad units and subscribes to the SDK before
 * starting it. A request waits in RequestMap until its load event; the advert then sits in
 * LoadedSet, and a display moves it to DisplayMap until it is hidden or fails. Banners take
 * another path: SelectBanner gives each screen position a unit of its own, and a loaded banner
 * counts as displayed. SDK events pass through CheckUnit, which rejects units that were not
 * configured.
 */
#include "framework/services/adverts/app_lovin_max_advert_platform.h"

#include "base/text.h"
#include "framework/services/adverts/advert_manager.h"

namespace Zelvoran::Utilities::Adverts {

REGISTER_TYPE(AppLovinMaxAdvertPlatform);

namespace {

using SdkPosition = Platform::AdvertNetwork::BannerPosition;
using SdkFormat = Platform::AdvertNetwork::Format;

// Read in both directions. Three SDK positions share Center, so reading back any of them gives
// Center, while asking for Center takes the first match, Centered. That entry must therefore stay
// ahead of the other two.
constexpr std::pair<BannerPosition, SdkPosition> positions[] = {
    {BannerPosition::Bottom, SdkPosition::BottomCenter},   {BannerPosition::Top, SdkPosition::TopCenter},
    {BannerPosition::BottomLeft, SdkPosition::BottomLeft}, {BannerPosition::BottomRight, SdkPosition::BottomRight},
    {BannerPosition::TopLeft, SdkPosition::TopLeft},       {BannerPosition::TopRight, SdkPosition::TopRight},
    {BannerPosition::Center, SdkPosition::Centered},       {BannerPosition::Center, SdkPosition::CenterLeft},
    {BannerPosition::Center, SdkPosition::CenterRight}};

SdkFormat FullScreenFormat(AdType type) {
    // Whatever is not a rewarded video becomes an interstitial, so callers must have dealt with
    // banners before.
    return type == AdType::VideoReward ? SdkFormat::Rewarded : SdkFormat::Interstitial;
}

template <class Value>
std::optional<Value> Take(OrderedMap<AdType, Value>& map, AdType type) {
    if (!map.Contains(type)) return std::nullopt;
    Value value = std::move(map.At(type));
    // The entry leaves the map before the caller uses the value, so a callback that starts the
    // next request or display of this type finds the place free.
    map.Remove(type);
    return value;
}

}

void AppLovinMaxAdvertPlatform::PlatformAction::CallAction(const Action<>& action, const char* methodName) {
    if (action) CatchAndReport(methodName, action);
}

void AppLovinMaxAdvertPlatform::PlatformAction::CallErrorAction(const FailureAction& action, const std::string& error,
                                                                const char* methodName) {
    if (action) CatchAndReport(methodName, [&] { action(error); });
}

AppLovinMaxAdvertPlatform::PlatformDisplayAction::PlatformDisplayAction(Action<> shown, Action<> hidden,
                                                                        Action<> watched, Action<> cancelled,
                                                                        FailureAction error, RewardAction rewardGiven,
                                                                        bool rewardRequired)
    : Shown(std::move(shown)),
      Hidden(std::move(hidden)),
      Watched(std::move(watched)),
      Cancelled(std::move(cancelled)),
      Error(std::move(error)),
      RewardGiven(std::move(rewardGiven)),
      RewardRequired(rewardRequired) {}

void AppLovinMaxAdvertPlatform::PlatformDisplayAction::CallRewardGiven(const std::string& name, double value) {
    // Noted even if there is no reward callback, because CallComplete decides by it.
    rewardValid = true;
    if (RewardGiven) CatchAndReport("CallRewardGiven", [&] { RewardGiven(name, value); });
}

void AppLovinMaxAdvertPlatform::PlatformDisplayAction::CallComplete() const {
    // A rewarded video that is closed without a reward counts as cancelled. An interstitial needs
    // no reward, so closing it counts as watched.
    if (!RewardRequired || rewardValid) {
        CallWatched();
    } else {
        CallCancelled();
    }
}

AppLovinMaxAdvertPlatform::AppLovinMaxAdvertPlatform() : sdk(Engine::Service<Sdk>()) {}

bool AppLovinMaxAdvertPlatform::Initialise(AdvertManager& /*advertManager*/, const std::string&, const std::string&,
                                           const std::string& bannerId, const std::string& interstitialId,
                                           const std::string& rewardedId, Action<bool> onInitialised) {
    AddUnits(AdType::Banner, bannerId);
    AddUnits(AdType::Interstitial, interstitialId);
    AddUnits(AdType::VideoReward, rewardedId);
    // Checked before subscribing, so a platform without units leaves no handlers behind in the
    // SDK.
    if (UnitMap.empty()) return false;

    sdk->SetVerboseLogging(false);
    // The handlers are in place before the SDK is started at the end, so none of its events is
    // missed.
    sdk->Loaded.Add(this, &AppLovinMaxAdvertPlatform::OnLoaded);
    sdk->LoadFailed.Add(this, &AppLovinMaxAdvertPlatform::OnLoadFailed);
    sdk->Displayed.Add(this, &AppLovinMaxAdvertPlatform::OnDisplayed);
    sdk->DisplayFailed.Add(this, &AppLovinMaxAdvertPlatform::OnDisplayFailed);
    sdk->RewardReceived.Add(this, &AppLovinMaxAdvertPlatform::OnRewardReceived);
    sdk->Hidden.Add(this, &AppLovinMaxAdvertPlatform::OnHidden);
    sdk->Clicked.Add(this, &AppLovinMaxAdvertPlatform::OnClicked);
    sdk->RevenuePaid.Add(this, &AppLovinMaxAdvertPlatform::OnRevenuePaid);
    sdk->BannerResized.Add(this, [this](const Sdk::Advert& advert) { CheckUnit(advert); });
    WhenSdkInitialised([this, onInitialised](const Sdk::Configuration& configuration) {
        // Kept before the caller is told, since GdprApplicable reads it and may be asked right
        // away.
        sdkConfiguration = configuration;
        if (onInitialised) onInitialised(true);
    });
    sdk->Initialise(AdvertManager::ZelvoranAppLovinSdkKey);
    return true;
}

void AppLovinMaxAdvertPlatform::AddUnits(AdType type, const std::string& unitList) {
    // A type without units gets no entry, which makes it unsupported and its events unexpected.
    if (unitList.empty()) return;
    OrderedSet<std::string> units;
    for (const std::string& unit : Split(unitList, ",")) {
        // Each unit may occur once per type: a list such as "a,b,a" throws at the second a.
        if (!units.Add(unit)) throw InvalidOperationError("Ad units are not unique");
    }
    UnitMap.Set(type, std::move(units));
}

void AppLovinMaxAdvertPlatform::WhenSdkInitialised(Action<const Sdk::Configuration&> action) {
    // The handler needs its own token to remove itself, but the token exists only after Add
    // returns. Both sides share this holder, which is filled by then, so the action runs for the
    // first initialisation only.
    const auto token = std::make_shared<EventToken>();
    *token = sdk->Initialised.Add(this, [this, token, action](const Sdk::Configuration& configuration) {
        sdk->Initialised.Remove(*token);
        action(configuration);
    });
}

std::optional<bool> AppLovinMaxAdvertPlatform::GdprApplicable() const {
    if (!Initialised()) throw InvalidOperationError("Not yet initialised");
    // No value lets the manager fall back to the region of the device.
    if (sdkConfiguration->consentDialogState == Sdk::ConsentDialogState::Unknown) return std::nullopt;
    return sdkConfiguration->consentDialogState == Sdk::ConsentDialogState::Applies;
}

void AppLovinMaxAdvertPlatform::RequestGdprConsent(Action<> onComplete) {
    // There is no dialog here, so completion is reported within the call and the manager becomes
    // ready at once.
    if (onComplete) onComplete();
}

void AppLovinMaxAdvertPlatform::ShowDebugger() {
    if (Initialised()) return sdk->ShowMediationDebugger();
    // Called too early, the debugger is not refused but opens once the SDK has initialised.
    WhenSdkInitialised([this](const Sdk::Configuration&) { sdk->ShowMediationDebugger(); });
}

bool AppLovinMaxAdvertPlatform::IsAdOfTypeSupported(AdType type) const {
    return UnitMap.Contains(type) && !UnitMap.At(type).begin()->empty();
}

bool AppLovinMaxAdvertPlatform::DisplayingAdOfType(AdType type) const {
    // Banners are never entered in DisplayMap. They appear on their own once loaded, so a loaded
    // one counts as displayed, even while hidden.
    return type == AdType::Banner ? HasAdOfType(type) : DisplayMap.Contains(type);
}

void AppLovinMaxAdvertPlatform::RequestAd(AdType type, Action<> complete, FailureAction failed) {
    if (!Initialised()) throw InvalidOperationError("RequestAd: Platform has not been initialised");
    const auto refuseIf = [type](bool condition, const char* reason) {
        if (condition) throw InvalidOperationError("RequestAd: Advert of type: " + EnumName(type) + reason);
    };
    // The manager tests the same conditions in CanRequestAdvert and gives false; a caller that
    // comes here directly gets an exception that names the reason.
    refuseIf(!IsAdOfTypeSupported(type), ": is not supported (No AdUnitID specified)");
    refuseIf(IsAdOfTypeRequested(type), ": is already being requested");
    refuseIf(HasAdOfType(type), ": is already loaded");
    refuseIf(DisplayingAdOfType(type), ": is currently being displayed");

    // Recorded before the SDK is called, so that the answer finds its request however soon it
    // comes.
    RequestMap.Set(type, PlatformRequestAction(std::move(complete), std::move(failed)));
    // A banner is not loaded by format like the others: creating it for the current position
    // starts it.
    if (type == AdType::Banner) return SelectBanner(currentBannerPosition);
    sdk->Load(FullScreenFormat(type), *UnitMap.At(type).begin());
}

void AppLovinMaxAdvertPlatform::DisplayAd(AdType type, Action<> shown, Action<> hidden, Action<> adFullyWatched,
                                          Action<> userCancelled, FailureAction completionError,
                                          RewardAction rewardGiven, const std::string& placement) {
    if (type == AdType::Banner) {
        throw InvalidOperationError("DisplayAd should not be called for banners as they are automatically displayed");
    }
    if (DisplayingAdOfType(type))
        throw InvalidOperationError("Ad of type: " + EnumName(type) + ": is already being displayed");
    // Removing it from the loaded set uses the advert up, so every display needs a request of its
    // own.
    if (!LoadedSet.Remove(type)) throw InvalidOperationError("Ad type of: " + EnumName(type) + ": has not been loaded");
    AvailabilityEvent(type, false);
    // Entered before Show, because the shown, reward, hidden and failure events look the display
    // up here. Only a rewarded video needs a reward to count as watched.
    DisplayMap.Set(type, PlatformDisplayAction(std::move(shown), std::move(hidden), std::move(adFullyWatched),
                                               std::move(userCancelled), std::move(completionError),
                                               std::move(rewardGiven), type == AdType::VideoReward));
    sdk->Show(FullScreenFormat(type), *UnitMap.At(type).begin(), placement);
}

void AppLovinMaxAdvertPlatform::HideAd(AdType type, bool hidden) {
    if (type != AdType::Banner) throw InvalidOperationError("Only Banner adverts can be shown/hidden");
    if (!HasAdOfType(type)) throw InvalidOperationError("There is no advert of type: " + EnumName(type) + ": loaded");
    // Without a change nothing reaches the SDK. The manager repeats its flag after each banner
    // load, which mostly ends here.
    if (std::exchange(bannerHidden, hidden) == hidden) return;
    if (const std::string* unit = BannerPositionUnitMap.Find(currentBannerPosition)) {
        sdk->SetBannerVisible(*unit, !hidden);
    } else if (!hidden) {
        SelectBanner(currentBannerPosition);
    }
}

BannerPosition AppLovinMaxAdvertPlatform::GetBannerPosition() const {
    for (const auto& [ours, theirs] : positions) {
        if (theirs == currentBannerPosition) return ours;
    }
    throw InvalidOperationError("Unknown banner position");
}

void AppLovinMaxAdvertPlatform::SetBannerPosition(BannerPosition position) {
    const auto found = std::ranges::find(positions, position, &std::pair<BannerPosition, SdkPosition>::first);
    if (found == std::end(positions)) throw InvalidOperationError("Unknown banner position");
    // Choosing the current position again does nothing, so it uses up no unit.
    if (found->second != currentBannerPosition) SelectBanner(found->second);
}

void AppLovinMaxAdvertPlatform::SetBannerPlacement(const std::string& placement) {
    const std::string* unit = BannerPositionUnitMap.Find(currentBannerPosition);
    // Without a banner at the current position the placement is kept for CreateBanner. With one it
    // is applied directly, and an older kept value is dropped.
    defaultBannerPlacement = unit ? "" : placement;
    if (unit) sdk->SetBannerPlacement(*unit, placement);
}

void AppLovinMaxAdvertPlatform::SelectBanner(SdkPosition position) {
    // Before the initialisation only the position is remembered, and the first banner request
    // creates the banner there.
    if (Initialised()) {
        const std::string* shownUnit = BannerPositionUnitMap.Find(currentBannerPosition);
        // The name is copied because CreateBanner adds to the map, and the pointer into it need
        // not stay valid.
        const std::optional<std::string> shown = shownUnit ? std::optional(*shownUnit) : std::nullopt;
        // Created before the shown one goes down, so that it stays up when there is no unit for the new position.
        if (!BannerPositionUnitMap.Contains(position)) CreateBanner(position);
        if (shown) sdk->SetBannerVisible(*shown, false);
        // While banners are hidden the new one stays down as well; HideAd brings up the unit of
        // the current position later.
        if (!bannerHidden) sdk->SetBannerVisible(BannerPositionUnitMap.At(position), true);
    }
    // Set last, so if CreateBanner throws, the old position stays in force along with its banner.
    currentBannerPosition = position;
}

void AppLovinMaxAdvertPlatform::CreateBanner(SdkPosition position) {
    // Units are given out in order and never taken back.
    const std::vector<std::string> units = UnitMap.GetOr(AdType::Banner).ToList();
    // With units "a,b" the first position takes a, the second b, and a third throws since 2 >= 2.
    // Going back to an earlier position reuses its unit and never gets here.
    if (BannerPositionUnitMap.size() >= units.size()) {
        throw InvalidOperationError("Not enough banner units to switch to position: " + EnumName(position));
    }
    // The index is the size before the insertion, which makes it the next unused unit.
    const std::string& unit = BannerPositionUnitMap.Add(position, units[BannerPositionUnitMap.size()]);
    sdk->CreateBanner(unit, position);
    // The kept placement goes to the first banner created after it was set and is then cleared.
    if (!defaultBannerPlacement.empty()) sdk->SetBannerPlacement(unit, std::exchange(defaultBannerPlacement, {}));
}

AdType AppLovinMaxAdvertPlatform::CheckUnit(const Sdk::Advert& advert) const {
    // Formats other than banner and rewarded are taken for interstitials. The unit must then be
    // one configured for that type, or the event is answered with an exception.
    const AdType type = advert.format == SdkFormat::Banner     ? AdType::Banner
                        : advert.format == SdkFormat::Rewarded ? AdType::VideoReward
                                                               : AdType::Interstitial;
    const OrderedSet<std::string>* units = UnitMap.Find(type);
    if (units && units->Contains(advert.unitId)) return type;
    const std::string which = EnumName(type) + ": Unit: " + advert.unitId;
    if (!units) throw InvalidOperationError("Received unexpected event: AdType: " + which);
    throw InvalidOperationError("Received event for the wrong ad unit: AdType: " + which +
                                "Expected Unit: " + Join(units->ToList(), ","));
}

void AppLovinMaxAdvertPlatform::OnLoaded(const Sdk::Advert& advert) {
    const AdType type = CheckUnit(advert);
    // A load that no request waits for changes neither the loaded set nor the availability; a
    // banner still reports its height below.
    if (const auto request = Take(RequestMap, type)) {
        // Marked as loaded before the callback, so that it can already use the advert.
        LoadedSet.Add(type);
        request->CallComplete();
        AvailabilityEvent(type, true);
    }
    if (type == AdType::Banner) BannerHeightEvent(BannerHeight());
}

void AppLovinMaxAdvertPlatform::OnLoadFailed(const Sdk::Advert& advert, const std::string& error) {
    // The request is gone before its callback runs, so the callback may start a new attempt at
    // once.
    if (const auto request = Take(RequestMap, CheckUnit(advert))) request->CallFailed(error);
}

void AppLovinMaxAdvertPlatform::OnDisplayed(const Sdk::Advert& advert) {
    // Only looked up, not taken out, as the display goes on until it is hidden or fails.
    if (const PlatformDisplayAction* display = DisplayMap.Find(CheckUnit(advert))) display->CallShown();
}

void AppLovinMaxAdvertPlatform::OnDisplayFailed(const Sdk::Advert& advert, const std::string& error) {
    // A failed display ends with its error alone: with the entry gone, a later hidden event
    // reports nothing more.
    if (const auto display = Take(DisplayMap, CheckUnit(advert))) display->CallError(error);
}

void AppLovinMaxAdvertPlatform::OnRewardReceived(const Sdk::Advert& advert, const std::string& label, int amount) {
    if (CheckUnit(advert) != AdType::VideoReward) return;
    // The reward must come before the advert is hidden, since afterwards there is no display left
    // to credit it to.
    if (PlatformDisplayAction* display = DisplayMap.Find(AdType::VideoReward)) display->CallRewardGiven(label, amount);
}

void AppLovinMaxAdvertPlatform::OnHidden(const Sdk::Advert& advert) {
    const AdType type = CheckUnit(advert);
    if (const PlatformDisplayAction* display = DisplayMap.Find(type)) {
        display->CallHidden();
        // The entry is taken out only now, as the hidden step finds the display still running.
        if (const auto ended = Take(DisplayMap, type)) ended->CallComplete();
    }
}

void AppLovinMaxAdvertPlatform::OnClicked(const Sdk::Advert& advert) {
    const AdType type = CheckUnit(advert);
    // Full-screen adverts report clicks only while their display is running. Banners have no entry
    // there and so are let through by type.
    if (type == AdType::Banner || DisplayMap.Contains(type)) ClickedEvent(type, advert.placement);
}

void AppLovinMaxAdvertPlatform::OnRevenuePaid(const Sdk::Advert& advert) {
    // The types are matched by name, and revenue of a type that analytics does not know is left
    // out.
    const auto advertType = TryParseEnum<Analytics::AdvertType>(EnumName(CheckUnit(advert)));
    if (!advertType) return;
    Analytics::RevenueData revenue(*advertType, "AppLovin", "USD", advert.revenue);
    revenue.AdUnitId = advert.unitId;
    revenue.NetworkName = advert.networkName;
    revenue.PlacementName = advert.placement;
    RevenueEvent(revenue);
}

}
