/*
 * Plays pretend adverts and decides when one is to be had. `Request` marks a type as wanted,
 * `Update` then reports to the game each time its availability flips, and `Display` runs `Play` as
 * a routine that holds the busy screen and the mute until the advert ends. `CanShow` combines the
 * state that these leave behind: the time of the last advert, the override timer and whether one
 * is showing.
 */
#include "template/game/simulated_adverts.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "template/adverts/template_advert_manager.h"
#include "template/game/busy_screen.h"

namespace Template {
namespace {

using Timings = BasicTemplateGameManager;
constexpr float overrideSeconds = 30;
constexpr float advertSeconds = 1.5f;

constexpr AdType allTypes[] = {AdType::Interstitial, AdType::OfferWall, AdType::VideoReward, AdType::Banner};

float Now() { return static_cast<float>(Engine::Time::RealSinceStart()); }

}

SimulatedAdverts::SimulatedAdverts(BasicTemplateGameManager& owner, BusyScreen& busy) : game(owner), busyScreen(busy) {
    // Every type gets an entry, which `CanShow` relies on when it looks one up, and the block time
    // runs from construction too.
    for (const AdType type : allTypes) debugAdvertShownTimeMap.Add(type, Now());
}

bool SimulatedAdverts::CanShow(AdType type) const {
    if (isShowing) return false;
    if (type == AdType::Banner) {
        // A banner waits only for its own request to age; the override and the offline spells do
        // not touch it.
        return debugBannerRequestTime > 0 && Now() - debugBannerRequestTime > Timings::DebugBannerBlockTime;
    }
    if (debugAdvertOverrideTimer > 0) return true;
    // Each interval opens with the offline spell: were the interval 60 and the spell 10, a clock
    // at 125 would give 5, offline, and one at 135 would give 15, online.
    return Now() > debugAdvertShownTimeMap.At(type) + Timings::DebugAdvertBlockTime &&
           std::fmod(Now(), Timings::DebugAdvertOfflineInterval) > Timings::DebugAdvertOfflineTime;
}

void SimulatedAdverts::Request(AdType type) {
    // Only the first request starts the banner's wait; repeating it does not begin the wait again.
    if (debugAdvertRequestedSet.Add(type) && type == AdType::Banner) debugBannerRequestTime = Now();
}

void SimulatedAdverts::Update() {
    if (Engine::Slot<Engine::Input>().KeyWentDown(Engine::Key::A)) debugAdvertOverrideTimer = overrideSeconds;
    debugAdvertOverrideTimer -= Engine::Time::UnscaledDelta();
    for (const AdType type : allTypes) {
        if (!debugAdvertRequestedSet.Contains(type)) continue;
        const bool available = game.CanShowAdvert(type);
        // `Add` and `Remove` tell whether the set changed, so the game hears of a change once and
        // not on every frame.
        const bool hasChanged = available ? debugAdvertReadySet.Add(type) : debugAdvertReadySet.Remove(type);
        if (hasChanged) game.OnAdvertManagerAdvertAvailable(type, available);
    }
}

void SimulatedAdverts::Display(AdType type, const std::string& placement, Action<> completeAction,
                               Action<> cancelledAction) {
    game.StartRoutine(Play(type, placement, std::move(completeAction), std::move(cancelledAction)));
}

// The strings and actions are taken by value because the routine lives on after `Display` has
// returned.
Routine SimulatedAdverts::Play(AdType type, std::string placement, Action<> completeAction, Action<> cancelledAction) {
    const std::string where = placement.empty() ? "default placement" : '"' + placement + '"';
    const Shared<IDisposable> busy = game.SetBusy(false, EnumName(type) + "<br><size=75%>" + where);
    const Shared<IDisposable> mute = game.MuteSound();
    isShowing = true;

    bool cancelled = false;
    for (float elapsed = 0; elapsed < advertSeconds && !cancelled; elapsed += Engine::Time::UnscaledDelta()) {
        co_await NextFrame();
        cancelled = Engine::Slot<Engine::Input>().KeyIsDown(Engine::Key::Escape);
    }

    busyScreen.GetPanel()->SetMessage("");
    busy->Dispose();
    // A cancelled advert starts the block time as well. All state is settled before the outcome is
    // called, so that it finds no advert showing and this hold on the sound released.
    debugAdvertShownTimeMap.Set(type, Now());
    isShowing = false;
    if (!cancelled) game.GetAdvertManager()->TrackDebugAdvert(type);
    mute->Dispose();
    if (const Action<>& outcome = cancelled ? cancelledAction : completeAction) outcome();
}

}
