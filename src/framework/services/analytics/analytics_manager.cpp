/*
 * Hands analytics calls to every controller, and holds back what is logged while inactive. The
 * first activation creates the controllers and sets them up; each activation then sends the four
 * caches and runs the waiting handlers. Two flags steer this: initialised is set once and decides
 * whether experiment and segment names go straight through, while activated goes up and down and
 * decides whether a log call is sent or cached.
 */
#include "framework/services/analytics/analytics_manager.h"

#include "framework/core/execution/execution_manager.h"
#include "framework/foundation/device/firebase_managers.h"
#include "framework/services/analytics/firebase_analytics_controller.h"
#include "platform/store.h"

namespace Zelvoran::Analytics {

void AnalyticsManager::OnInitialise() {
    Manager::OnInitialise();
    playerId = GetPlayerId();
}

void AnalyticsManager::OnRegister() {
    Manager::OnRegister();
    executionManager = GetInitialiser()->AcquireManager<ExecutionManager>();
    firebaseManager = GetInitialiser()->AcquireManager<FirebaseManager>();
}

std::vector<Shared<IAnalyticsController>> AnalyticsManager::CreateControllers() {
    return {MakeShared<FirebaseAnalyticsController>()};
}

void AnalyticsManager::Activate() {
    if (activated) return;
    // The controllers outlive Deactivate, so a later activation only wakes them and does not set
    // them up again.
    initialised ? Send(&IAnalyticsController::Activate) : InitialiseControllers();
    SendCachedEvents();
    SendCachedTransactions();
    SendCachedAdverts();
    SendCachedAdvertRevenue();
    activated = true;
    // The handlers are moved out before they run, so each serves one activation only. As activated
    // is already true, an action that a handler registers runs at once.
    std::exchange(HasActivated, {})();
}

void AnalyticsManager::InitialiseControllers() {
    analyticsControllers = CreateControllers();
    Send([this](IAnalyticsController& controller) { controller.SetupController(*this, SessionTimeout()); });
    // An id given before there were controllers was only stored, so it is passed on here, ahead of
    // Activate.
    UpdatePlayerId(playerId);
    Send(&IAnalyticsController::Activate);
    // Must be set before the two calls below: until then SetExperiment and SetSegment only store
    // the name, and no controller would get it.
    initialised = true;
    if (!experiement.empty()) SetExperiment(std::exchange(experiement, {}));
    if (!segment.empty()) SetSegment(std::exchange(segment, {}));
}

void AnalyticsManager::Deactivate() {
    if (!activated) return;
    Send(&IAnalyticsController::Deactivate);
    activated = false;
}

EventToken AnalyticsManager::RegisterActivatedAction(Action<> action) {
    if (!activated) return HasActivated.Add(this, std::move(action));
    if (action) action();
    // The action has already run, so there is nothing to remove later and the token is empty.
    return {};
}

void AnalyticsManager::SetExperiment(const std::string& name) {
    if (initialised) return Send([&](IAnalyticsController& controller) { controller.SetExperiment(name); });
    // Only the last name given before the setup is kept, and an empty one counts as none.
    experiement = name;
}

void AnalyticsManager::SetSegment(const std::string& name) {
    if (initialised) return Send([&](IAnalyticsController& controller) { controller.SetSegment(name); });
    segment = name;
}

void AnalyticsManager::UpdatePlayerId(const std::string& id) {
    playerId = id;
    Send([&](IAnalyticsController& controller) { controller.SetPlayerId(id); });
}

void AnalyticsManager::LogCustomEvent(const std::string& eventName, EventData eventData, bool addCommonParameters) {
    // Added before the caching, so a held event carries the values from when it was logged, not
    // from when it is sent.
    if (addCommonParameters) AddCommonParameters(eventData);
    if (!activated) return cachedEvents.push_back({eventName, std::move(eventData)});
    Send([&](IAnalyticsController& controller) { controller.LogCustomEvent(eventName, eventData); });
}

void AnalyticsManager::LogAdvert(AdvertType type, AdvertMode mode, const std::string& placement) {
    // The provider is not stored with the advert: it is asked for when the advert is sent.
    if (!activated) return cachedAdverts.push_back({type, mode, placement});
    Send([&](IAnalyticsController& controller) { controller.LogAdvert(type, mode, AdvertProvider(), placement); });
}

void AnalyticsManager::LogAdvertRevenue(const RevenueData& revenueData) {
    if (activated) {
        Send([&](IAnalyticsController& controller) { controller.LogAdvertRevenue(revenueData); });
    } else {
        cachedAdvertRevenue.push_back(revenueData);
    }
    // Done for cached revenue too, and so not repeated in SendCachedAdvertRevenue, which would
    // count it twice.
    AccumulateAdvertRevenue(revenueData.AdvertType, revenueData.Currency, revenueData.Revenue);
}

void AnalyticsManager::LogTransaction(const Shared<::Platform::Product>& product, const std::string& payload,
                                      bool restoring) {
    if (!activated) return cachedTransactions.push_back({product, payload, restoring});
    Send([&](IAnalyticsController& controller) { controller.LogTransaction(product, payload, restoring); });
}

void AnalyticsManager::LogTotalPlayTime(TotalPlayTime totalPlayTime) {
    LogCustomEvent(TotalPlayTimeEventName, {{FirstParameterKey, totalPlayTime}}, true);
}

void AnalyticsManager::LogTutorialComplete() { LogCustomEvent(TutorialCompleteEventName, {}, true); }

void AnalyticsManager::Send(const Action<IAnalyticsController&>& call) {
    // The list is empty until InitialiseControllers fills it, which is why UpdatePlayerId can call
    // this at any time.
    for (const Shared<IAnalyticsController>& controller : analyticsControllers) call(*controller);
}

// By index and on a copy of the record, since a controller may log something itself.

void AnalyticsManager::SendCachedEvents() {
    // The size is read afresh on each pass, so an event appended meanwhile goes out in this same
    // loop: with 2 held and 1 added during the first, 3 are sent.
    for (size_t index = 0; index < cachedEvents.size(); ++index) {
        const Event event = cachedEvents[index];
        Send([&](IAnalyticsController& controller) { controller.LogCustomEvent(event.Name, event.Data); });
    }
    cachedEvents.clear();
}

void AnalyticsManager::SendCachedTransactions() {
    for (size_t index = 0; index < cachedTransactions.size(); ++index) {
        const Transaction transaction = cachedTransactions[index];
        Send([&](IAnalyticsController& controller) {
            controller.LogTransaction(transaction.Product, transaction.Payload, transaction.Restoring);
        });
    }
    cachedTransactions.clear();
}

void AnalyticsManager::SendCachedAdverts() {
    for (size_t index = 0; index < cachedAdverts.size(); ++index) {
        const Advert advert = cachedAdverts[index];
        Send([&](IAnalyticsController& controller) {
            controller.LogAdvert(advert.Type, advert.Mode, AdvertProvider(), advert.Placement);
        });
    }
    cachedAdverts.clear();
}

void AnalyticsManager::SendCachedAdvertRevenue() {
    for (size_t index = 0; index < cachedAdvertRevenue.size(); ++index) {
        const RevenueData revenue = cachedAdvertRevenue[index];
        Send([&](IAnalyticsController& controller) { controller.LogAdvertRevenue(revenue); });
    }
    cachedAdvertRevenue.clear();
}

}
