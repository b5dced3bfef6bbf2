#pragma once

#include "framework/services/adverts/advert_manager.h"
#include "template/experiments/variable.h"

namespace Template {

class BaseTemplateInitialiser;

using Utilities::Adverts::AdType;

/// Connects the advert manager to the game's configuration, the player's segment and analytics. It outlives a restart.
class TemplateAdvertManager : public Utilities::Adverts::AdvertManager {
public:
    using AdvertManager::Activate;

    VersionNumber TransparencyTrackingVersion() const override { return AppTransparencyTrackingVersion->Value(); }
    void DebugShowDebugger() { ShowDebugger(); }

protected:
    void OnInitialise() override;
    Shared<Utilities::Adverts::IAdvertPlatform> Activate(Action<bool> onActivated) override;
    void Deactivate(Utilities::Adverts::IAdvertPlatform& advertPlatform) override;
    bool AdvertBlocked(AdType type) const override;

private:
    /// Empty in the scene between two starts.
    Ref<BaseTemplateInitialiser> GetTemplateInitialiser() const;
    /// The player's segment as it is now.
    std::string CustomSegment() const;
    void OnAdvertClicked(AdType type, const std::string& placement);
    void OnRevenue(const Analytics::RevenueData& revenueData);

    Shared<IVariableOf<VersionNumber>> AppTransparencyTrackingVersion;
    OrderedSet<std::string> noInterstitialSegmentSet;
    EventToken clickedToken;
    EventToken revenueToken;
};

/// For the event bus.
struct NotificationAdvertLoaded : BaseNotification {
    explicit NotificationAdvertLoaded(AdType advertType) : AdvertType(advertType) {}

    AdType AdvertType;
};

}
