/*
 * Plays the game through its screen like a thrifty player. Play repeats Step until the time is up,
 * and each step does one thing: close a dialog, solve a crime, buy the cheapest thing the cash
 * covers, or, with nothing to buy, take free things or wait. Points to touch come from
 * ScreenReader and go to the finger, so a purchase only counts once the game's own level has
 * changed. Meanwhile Earn and Watch, called back by the game, gather the income and the
 * milestones.
 */
#include "greedy_buyer.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "base/date_time.h"
#include "engine/input/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "framework/ui/widgets/zelvoran_button.h"
#include "game/ui/menus/activity_item_cell.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/idle_game_manager.h"
#include "screen_reader.h"

namespace Playtest {

using namespace Engine;
using Game::Building;
using Game::BuildingsController;
using Game::IdleGameManager;
using Template::AreaId;
using Template::AreaUnlockState;
using Template::IBuilding;
using Template::Price;

namespace {

/// How often the free things are looked at, in seconds of play.
constexpr double freeThingsSeconds = 30;
/// Long enough for a menu or a dialog to come up or go.
constexpr double settleSeconds = 1;
// Bounds the searches, drags and closing of menus as well as the failed purchases in a row, so
// that a screen that never changes cannot hold the buyer for good.
constexpr int mostMoves = 8;
constexpr double secondsInDay = 86400;
constexpr int mostStartFrames = 900;
/// The longest that a crime takes from the deployment to the reward.
constexpr double crimeSeconds = 90;
// A reward is weighed against what training and the desk paid over the five minutes of play before it.
constexpr double earningsWindow = 300;

BuildingsController& Buildings(IdleGameManager& manager) {
    return *manager.GetBuildingsController().Cast<BuildingsController>();
}

// Cuts off fractions and lets the hours run on past 24: 3725.9 seconds give 1:02:05.
std::string Clock(double seconds) {
    const auto whole = static_cast<int64_t>(seconds);
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

std::optional<Vector2> Text(const std::string& text) { return ScreenReader::ReachText(text); }

// Locate throws when the target is not there; here that is an ordinary answer, so that callers can
// simply ask.
std::optional<Vector2> Target(const std::string& target) {
    try {
        return ScreenReader::Locate(target);
    } catch (const ScriptError&) {
        return std::nullopt;
    }
}

bool IsShown(const std::string& text) {
    return std::ranges::any_of(ScreenReader::VisibleTexts(), [&](const ScreenReader::Item& item) {
        return item.name.find(text) != std::string::npos;
    });
}

}

// For an area the id is its enum name, otherwise it is the upgrade's id. The building is null for
// an elite upgrade, which belongs to no area.
struct GreedyBuyer::Purchase {
    enum class Kind { Upgrade, Area, Elite };

    Kind kind = Kind::Upgrade;
    Ref<Building> building;
    std::string id;
    double cost = 0;
    /// What shows that it was bought.
    std::function<int()> level;
};

GreedyBuyer::GreedyBuyer(Simulation& game, Testing::Finger& finger) : game(game), finger(finger) {
    // The callback holds this object's address, so the buyer must neither move nor go away while
    // the game may still call it.
    game.watcher = [this] { Watch(); };
}

// The time is checked only between steps, so the last step may run past the end.
void GreedyBuyer::Play(double seconds) {
    const double end = game.PlayedSeconds() + seconds;
    while (game.PlayedSeconds() < end) Step();
}

IdleGameManager& GreedyBuyer::Manager() {
    // A negative value means not yet set. The wall time is rounded down to a whole day, so 200000
    // seconds give 172800, and days are counted from there.
    if (firstMidnight < 0) firstMidnight = std::floor(game.WallSeconds() / secondsInDay) * secondsInDay;
    // The remembered manager is used while it is set up. After a relaunch the reference no longer
    // leads to a ready manager, and the search below finds the new one.
    if (heard && heard->SetupSceneComplete()) return *heard;
    Ref<IdleGameManager> manager = FindComponent<IdleGameManager>();
    // A launch takes a few frames to set the station up.
    for (int frames = 0; (!manager || !manager->SetupSceneComplete()) && frames < mostStartFrames; ++frames) {
        game.RunFrame();
        manager = FindComponent<IdleGameManager>();
    }
    if (!manager || !manager->SetupSceneComplete()) throw ScriptError("the station did not come up");
    // Remembering the manager also keeps later calls from subscribing to its earnings again.
    heard = manager;
    // Time away is paid as its dialog closes, so the buyer hears of it.
    manager->SoftCurrencyHasBeenEarned.Add(this, &GreedyBuyer::Earn);
    return *manager;
}

void GreedyBuyer::Note(const std::string& milestone) {
    // A milestone counts only the first time, so callers may report it as often as they like.
    if (reached.contains(milestone)) return;
    reached[milestone] = game.PlayedSeconds();
    // With 90000 seconds since the first midnight this prints day 2 at 1:00:00.
    const double since = game.WallSeconds() - firstMidnight;
    fmt::print("reached {} after {} of play, on day {} at {}\n", milestone, Clock(game.PlayedSeconds()),
               static_cast<int64_t>(since / secondsInDay) + 1, Clock(std::fmod(since, secondsInDay)));
}

void GreedyBuyer::Earn(double amount, Template::ResourceItemType type, const std::string& id) {
    using Template::ResourceItemType;
    const char* source = "other";
    switch (type) {
        case ResourceItemType::Earnings: source = "training and desk"; break;
        case ResourceItemType::Offline: source = "time away"; break;
        // The drinks machine names its area; a crime names nothing.
        case ResourceItemType::Gift: source = id.empty() ? "crimes" : "drinks machine"; break;
        case ResourceItemType::Achievement: source = "goals"; break;
        case ResourceItemType::Daily: source = "wheel"; break;
        case ResourceItemType::Iap: source = "offers and store"; break;
        case ResourceItemType::Advert: source = "power-ups"; break;
        default: break;
    }
    income[source] += amount;
    const double now = game.PlayedSeconds();
    if (type == ResourceItemType::Earnings) {
        // The entry just added is never older than the window, so the loop below stops before the
        // list runs empty.
        recentEarnings.emplace_back(now, amount);
        while (recentEarnings.front().first < now - earningsWindow) recentEarnings.pop_front();
    } else if (type != ResourceItemType::Offline && now >= earningsWindow) {
        // Only once the station has earned for a whole window, so that a first reward is not weighed against nothing.
        double earned = 0;
        // Old entries are dropped only when new earnings arrive, so the age is checked again here
        // in case none came for a while.
        for (const auto& [when, paid] : recentEarnings) earned += when >= now - earningsWindow ? paid : 0;
        if (earned > 0) {
            double& largest = largestInMinutes[source];
            // The reward is put into minutes of earning: 3000 earned in the 300 seconds is 600 a
            // minute, so a reward of 1200 is worth 2 minutes.
            largest = std::max(largest, amount / (earned / earningsWindow * 60));
        }
    }
}

void GreedyBuyer::PrintIncome() const {
    double total = 0;
    for (const auto& [source, amount] : income) total += amount;
    fmt::print("income after {} of play: {:.4g} in all\n", Clock(game.PlayedSeconds()), total);
    // These names must match the ones Earn assigns; a source missing here would count in the total
    // but get no row.
    for (const char* source : {"training and desk", "time away", "crimes", "goals", "offers and store", "wheel",
                               "drinks machine", "power-ups", "other"}) {
        const auto found = income.find(source);
        const double amount = found == income.end() ? 0 : found->second;
        const auto largest = largestInMinutes.find(source);
        fmt::print("  {:<18} {:5.1f}%", source, total > 0 ? 100 * amount / total : 0);
        if (largest != largestInMinutes.end()) fmt::print("   at most {:.1f} min of training", largest->second);
        fmt::print("\n");
    }
}

void GreedyBuyer::Watch() {
    // Goes by the remembered manager and does not call Manager, which may run frames itself while
    // it waits for a launch.
    if (!heard || !heard->SetupSceneComplete()) return;
    IdleGameManager& manager = *heard;
    if (manager.CurrentSoldiers() > 0) Note("recruit");
    // Several areas may have opened since the last look; the loop below then notes each number in
    // turn, so none is skipped.
    const auto open = std::ranges::count_if(Buildings(manager).Buildings(), [&](const Ref<Building>& building) {
        return manager.GetAreaUnlocked(building->GetAreaId());
    });
    while (areasNoted < open) Note(fmt::format("areas {}", ++areasNoted));
}

void GreedyBuyer::Step() {
    IdleGameManager& manager = Manager();
    // Dialogs and crimes come first because they can cover the menus; after either one the step
    // ends, and the next reads the screen afresh.
    if (DismissDialog() || SolveCrime()) return;
    // The cheapest of what the cash covers now.
    const double cash = manager.Currency();
    std::optional<Purchase> best;
    const auto consider = [&](Purchase purchase) {
        // The comparison is strict, so of two equal costs the one found first stays: upgrades and
        // areas in building order, then the elite upgrades.
        if (purchase.cost <= cash && (!best || purchase.cost < best->cost)) best = std::move(purchase);
    };
    for (const Ref<Building>& building : Buildings(manager).Buildings()) {
        const AreaId area = building->GetAreaId();
        const std::string name = EnumName(area);
        if (!manager.GetAreaUnlocked(area)) {
            if (manager.CanUnlockArea(name, false) == AreaUnlockState::CanUnlock && !manager.IsSpecialOfferArea(name))
                consider({Purchase::Kind::Area, building, name, manager.GetAreaUnlockCost(area),
                          [&manager, area] { return manager.GetAreaUnlocked(area) ? 1 : 0; }});
            continue;
        }
        for (const std::string& id : building->Upgrades()) {
            const Price price = manager.GetUpgradeCost(area, id);
            // Passes over what the cash cannot buy, being priced in the other currency, and what
            // is already at its highest level.
            if (!price.isSoftCurrency || manager.GetUpgradeLevel(area, id) >= manager.GetMaximumUpgradeLevel(area, id))
                continue;
            consider({Purchase::Kind::Upgrade, building, id, price.amount,
                      [&manager, area, id] { return manager.GetUpgradeLevel(area, id); }});
        }
    }
    for (const std::string& id : manager.EliteUpgrades()) {
        const Price price = manager.GetEliteUpgradeCost(id);
        if (!price.isSoftCurrency || manager.GetEliteUpgradeLevel(id) >= manager.GetMaximumEliteUpgradeLevel(id))
            continue;
        consider({Purchase::Kind::Elite, nullptr, id, price.amount,
                  [&manager, id] { return manager.GetEliteUpgradeLevel(id); }});
    }
    if (!best) {
        CloseMenus();
        // Between two rounds of free things the buyer only lets time pass, which brings in the
        // cash for the next purchase.
        if (game.PlayedSeconds() < nextFreeThings) return Wait(settleSeconds);
        TryTo([this] {
            TakeFreeThings();
            return true;
        });
        // Set even if the round broke off, so a failure is not tried again until the next one is
        // due.
        nextFreeThings = game.PlayedSeconds() + freeThingsSeconds;
        return;
    }

    // The level is read before and after, because a tap that landed does not prove that the game
    // sold anything.
    const int before = best->level();
    // A dialog may come up in the middle, so only a purchase that fails again and again is a fault.
    if (!TryTo([&] { return Buy(*best); }) || best->level() == before) {
        // Seven failures in a row are let pass and the eighth ends the run; a single success
        // starts the count again.
        if (++failures < mostMoves) return;
        throw ScriptError(fmt::format("could not buy {} for {} with {} in hand", best->id, best->cost, cash));
    }
    failures = 0;
    // Areas are left to Watch, which notes them by number.
    if (best->kind != Purchase::Kind::Area) Note("upgrade");
}

bool GreedyBuyer::TryTo(const std::function<bool()>& action) {
    try {
        // Only a ScriptError becomes false; the game quitting goes on to the caller. Handlers are
        // tried in order, so the one for quitting must stay first.
        return action();
    } catch (const GameHasQuit&) {
        throw;
    } catch (const ScriptError&) {
        return false;
    }
}

bool GreedyBuyer::DismissDialog() {
    // A reward is taken as it stands, never doubled by a video.
    const std::optional<Vector2> collect = Text("Collect");
    const std::optional<Vector2> point = collect ? collect : Target("Window/Header/Close");
    if (!point) return false;
    Tap(*point);
    Wait(settleSeconds);
    return true;
}

bool GreedyBuyer::SolveCrime() {
    if (!Text("Crime reported!")) return false;
    CloseMenus();
    // Closing the menus may have moved or uncovered the card, so its place is looked up again
    // before the tap.
    const std::optional<Vector2> card = Text("Crime reported!");
    if (!card) return false;
    Tap(*card);
    Wait(settleSeconds);
    const std::optional<Vector2> deploy = Text("Deploy");
    if (!deploy) return false;
    Tap(*deploy);
    // The unit drives up before it can breach, and the breach takes a while.
    for (double waited = 0; waited < crimeSeconds; waited += settleSeconds) {
        Wait(settleSeconds);
        if (const std::optional<Vector2> collect = Text("Collect")) {
            Tap(*collect);
            Wait(3 * settleSeconds);
            return true;
        }
        if (const std::optional<Vector2> breach = Text("Breach")) Tap(*breach);
    }
    // Step calls this outside TryTo, so the error ends the run and is not counted as a failed
    // purchase.
    throw ScriptError("a crime did not come to its reward");
}

void GreedyBuyer::TakeFreeThings() {
    ClaimGoals();
    SpinForFree();
    TapDrinksMachine();
}

void GreedyBuyer::ClaimGoals() {
    TapObject("Bottom/Buttons/Goals");
    for (int claims = 0; claims < mostMoves; ++claims) {
        // The button is searched for again after each claim, as the list may have shifted; with
        // none left the menu is closed.
        const std::optional<Vector2> claim = Text("Claim");
        if (!claim) break;
        Tap(*claim);
        Wait(settleSeconds);
    }
    CloseMenus();
}

void GreedyBuyer::SpinForFree() {
    if (Manager().DailySpinCount() <= 0 || !Target("Spin/Button")) return;
    TapObject("Spin/Button");
    // The screen decides whether another spin is free: the loop ends as soon as either the label
    // or the button is gone.
    while (IsShown("free spins left today") && Text("Spin!")) {
        TapObject("Spin!");
        Wait(6);
        if (const std::optional<Vector2> collect = Text("Collect")) Tap(*collect);
        Wait(2);
    }
    if (const std::optional<Vector2> close = Target("Wheel/Window/Header/Close")) Tap(*close);
    Wait(settleSeconds);
}

void GreedyBuyer::TapDrinksMachine() {
    if (const std::optional<Vector2> machine = Target("VendingMachine")) {
        Tap(*machine);
        Wait(settleSeconds);
    }
}

// Like a player, it stays in a menu while the next thing to buy is there.
bool GreedyBuyer::Buy(const Purchase& purchase) {
    // Two buildings may list the same upgrade id, so for an upgrade the open menu must also belong
    // to the right building.
    const bool isOpen = FindCell(purchase.id) && (purchase.kind != Purchase::Kind::Upgrade ||
                                                  Manager().CurrentBuilding() == purchase.building.As<IBuilding>());
    if (!isOpen) {
        CloseMenus();
        switch (purchase.kind) {
            case Purchase::Kind::Upgrade:
                // Areas and elite upgrades have a fixed button that opens their menu, but an
                // upgrade's building has to be found in the world first.
                if (!OpenArea(purchase)) return false;
                break;
            case Purchase::Kind::Area: TapObject("Bottom/Buttons/Build"); break;
            case Purchase::Kind::Elite: TapObject("Bottom/Buttons/Headquarters"); break;
        }
    }
    const bool bought = TapCell(purchase.id);
    // A new area closes its menu and pans to itself.
    if (purchase.kind == Purchase::Kind::Area) Wait(2);
    return bought;
}

/// Looks round for the building and touches it.
bool GreedyBuyer::OpenArea(const Purchase& purchase) {
    GameObject& building = purchase.building->GetGameObject();
    std::optional<Vector2> point;
    for (const Ref<Transform>& child : building.GetTransform().GetComponentsInChildren<Transform>()) {
        if (child->GetGameObject().Layer() != Layers::tappable) continue;
        const Ref<Camera> camera = Camera::Main();
        const Vector2 middle = Screen::Size() / 2.0f;
        for (int move = 0; move < mostMoves; ++move) {
            // The assignment is meant: it keeps the point that ends the search, and leaves it
            // empty if eight drags did not bring the building within reach.
            if ((point = ScreenReader::Reach(child->GetGameObject()))) break;
            // Drag the world so that the building comes towards the middle of the screen.
            const Vector3 at = camera->WorldToScreenPoint(child->GetGameObject().GetTransform().Position());
            Vector2 offset = middle - Vector2(at);
            // A point behind the camera projects mirrored, so the way to the middle has to be
            // turned round.
            if (at.z < 0) offset = -offset;
            // No drag is longer than 0.4 of the shorter side, which is 432 on a screen of 1080 by
            // 1920; a building farther off takes several.
            const float longest = std::min(Screen::Size().x, Screen::Size().y) * 0.4f;
            if (glm::length(offset) > longest) offset *= longest / glm::length(offset);
            // The drag is centred on the middle of the screen: an offset of 400 starts 200 before
            // it and ends 200 beyond, which keeps both ends on the screen.
            finger.Drag(middle - offset / 2.0f, offset);
        }
        break;
    }
    if (!point) return false;
    Tap(*point);
    Wait(settleSeconds);
    // The tap may have hit something else, so success means that the game now has this building as
    // its current one.
    return Manager().CurrentBuilding() == purchase.building.As<IBuilding>();
}

Ref<Game::ActivityItemCell> GreedyBuyer::FindCell(const std::string& id) {
    for (const Ref<Game::ActivityItemCell>& cell : FindComponents<Game::ActivityItemCell>()) {
        // A cell can exist while its menu is hidden, so its buy button must also be active in the
        // scene.
        if (cell->UpgradeId() == id && cell->BuyButton().GetGameObject().ActiveInScene()) return cell;
    }
    return nullptr;
}

/// The buy button of the menu's cell for that upgrade or area, scrolled into view.
bool GreedyBuyer::TapCell(const std::string& id) {
    for (int move = 0; move < mostMoves; ++move) {
        const Ref<Game::ActivityItemCell> cell = FindCell(id);
        if (!cell) return false;
        GameObject& button = cell->BuyButton().GetGameObject();
        // A menu brings its prices up to date once a second.
        if (!cell->BuyButton().IsInteractable()) {
            // Each wait uses up one of the eight tries. At a quarter of a second each they last 2
            // seconds, enough for at least one update of the prices.
            Wait(settleSeconds / 4);
            continue;
        }
        if (const std::optional<Vector2> point = ScreenReader::Reach(button)) {
            Tap(*point);
            Wait(settleSeconds / 2);
            // True means only that the button was tapped; Step finds out from the level whether
            // the purchase went through.
            return true;
        }
        const Ref<ScrollView> scroll = button.GetComponentInParent<ScrollView>();
        if (!scroll) return false;
        const Rect view = scroll->Viewport().ScreenBounds();
        const Rect target = RectTransform::Of(button)->ScreenBounds();
        float offset = view.Centre().y - target.Centre().y;
        // Moves at most 0.4 of the visible height at once, so a view 1000 high scrolls by up to
        // 400 and the next try measures again.
        offset = std::clamp(offset, -view.height * 0.4f, view.height * 0.4f);
        finger.Drag(Vector2(view.x + view.width * 0.3f, view.Centre().y - offset / 2), {0, offset});
    }
    return false;
}

void GreedyBuyer::CloseMenus() {
    // Menus may lie over one another, so it closes one after the other until no close button is
    // found, and gives up quietly after eight.
    for (int closes = 0; closes < mostMoves; ++closes) {
        const std::optional<Vector2> close = Target("Panel/Header/Close");
        if (!close) return;
        Tap(*close);
        Wait(settleSeconds);
    }
}

void GreedyBuyer::TapObject(const std::string& path) {
    // Locate throws when the object is missing, so callers run under TryTo, which turns that into
    // a failed attempt.
    Tap(ScreenReader::Locate(path));
    Wait(settleSeconds);
}

void GreedyBuyer::Tap(Vector2 point) {
    finger.Tap(point);
    // One frame is run so that the game can take in the tap before the screen is read again.
    game.RunFrame();
}

void GreedyBuyer::Wait(double seconds) { game.Wait(seconds); }

}
