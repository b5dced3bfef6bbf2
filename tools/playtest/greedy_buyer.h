#pragma once

#include <deque>
#include <map>
#include <string>

#include "simulation.h"
#include "support/engine/finger.h"
#include "template/analytics/resource_types.h"

namespace Game {
class ActivityItemCell;
class IdleGameManager;
}

namespace Playtest {

/// A player who buys the cheapest thing that the wallet covers, the moment it does: upgrades, new areas and the
/// headquarters' upgrades paid in cash, all through touches. It takes what is free (time away, crimes, goals, the daily
/// spin's free turns, the drinks machine) and never watches a video, pays money or spends gems. It notes when each
/// milestone is first reached: "recruit" (the first one is in the station), "upgrade" (the first bought) and "areas N"
/// (N of the station's areas are open), and adds up where its cash came from.
class GreedyBuyer : public Base::Tracked {
public:
    /// It watches every frame of the game from then on.
    GreedyBuyer(Simulation& game, Testing::Finger& finger);

    /// Plays for that many seconds of play, printing each milestone as it is reached.
    void Play(double seconds);
    bool HasReached(const std::string& milestone) const { return reached.contains(milestone); }
    /// Prints the share of each source in the cash earned since the buyer began.
    void PrintIncome() const;

private:
    struct Purchase;

    void Step();
    void Note(const std::string& milestone);
    /// Looks at the launch that the buyer last played in.
    void Watch();
    Game::IdleGameManager& Manager();

    /// False when a touch found something in the way.
    bool TryTo(const std::function<bool()>& action);
    bool DismissDialog();
    /// Answers a crime that is reported, to the reward.
    bool SolveCrime();
    void Earn(double amount, Template::ResourceItemType type, const std::string& id);
    void TakeFreeThings();
    void ClaimGoals();
    void SpinForFree();
    void TapDrinksMachine();
    bool Buy(const Purchase& purchase);
    bool OpenArea(const Purchase& purchase);
    Ref<Game::ActivityItemCell> FindCell(const std::string& id);
    bool TapCell(const std::string& id);
    void CloseMenus();

    void TapObject(const std::string& path);
    void Tap(Vector2 point);
    void Wait(double seconds);

    Simulation& game;
    Testing::Finger& finger;
    /// Of the day the first milestone was looked for, by the phone's clock.
    double firstMidnight = -1;
    double nextFreeThings = 0;
    int failures = 0;
    int64_t areasNoted = 0;
    /// The manager of the launch that the milestones listen to.
    Ref<Game::IdleGameManager> heard;
    std::map<std::string, double> reached;
    std::map<std::string, double> income;
    // What training and the desk paid over the last minutes of play, to weigh each reward against.
    std::deque<std::pair<double, double>> recentEarnings;
    std::map<std::string, double> largestInMinutes;
};

}
