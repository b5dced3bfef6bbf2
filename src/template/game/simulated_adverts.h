#pragma once

#include "template/game/basic_template_game_manager.h"

namespace Template {

class BusyScreen;

/// Stands in for the advert service during development, gaps in supply included. The key A makes adverts available
/// for a while, and Escape cancels the one that is showing.
class SimulatedAdverts {
public:
    SimulatedAdverts(BasicTemplateGameManager& owner, BusyScreen& busy);

    bool CanShow(AdType type) const;
    void Request(AdType type);
    /// Reports changes of availability to the game manager.
    void Update();
    void Display(AdType type, const std::string& placement, Action<> completeAction, Action<> cancelledAction);

private:
    Routine Play(AdType type, std::string placement, Action<> completeAction, Action<> cancelledAction);

    BasicTemplateGameManager& game;
    BusyScreen& busyScreen;
    OrderedMap<AdType, float> debugAdvertShownTimeMap;
    OrderedSet<AdType> debugAdvertReadySet;
    OrderedSet<AdType> debugAdvertRequestedSet;
    float debugAdvertOverrideTimer = 0;
    float debugBannerRequestTime = 0;
    bool isShowing = false;
};

}
