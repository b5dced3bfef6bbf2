/*
 * Forwards analytics calls to the SDK and bridges the time until it is known whether the SDK can
 * be used. Set-up opens two lists and registers for that answer; meanwhile events and revenue
 * queue up in the lists, while the player id, experiment and segment keep just their latest value.
 * A positive answer fetches the SDK and replays everything, a negative one closes the lists.
 * Whether firebaseApp is set decides in each logging or setting method between sending and
 * holding.
 */
#include "framework/services/analytics/firebase_analytics_controller.h"

#include "base/utf8.h"
#include "framework/foundation/device/firebase_managers.h"
#include "framework/services/analytics/analytics_manager.h"

namespace Zelvoran::Analytics {

REGISTER_TYPE(FirebaseAnalyticsController);

using ::Platform::AnalyticsParameter;

std::string FirebaseAnalyticsController::ConvertName(std::string_view name) {
    std::u32string letters = ToCodePoints(name);
    std::ranges::replace_if(
        letters, [](char32_t letter) { return !IsLetter(letter) && !IsDigit(letter); }, U'_');
    if (!letters.empty() && IsLetter(letters.front())) return FromCodePoints(letters);
    // An empty name ends here too and gives "x_". "2nd" gives "x_2nd", while "-a", by now "_a",
    // gives "x_a" without a second underscore.
    return (letters.starts_with(U'_') ? "x" : "x_") + FromCodePoints(letters);
}

std::vector<AnalyticsParameter> FirebaseAnalyticsController::ConvertEventDataToFirebaseParameters(
    const EventData& eventData) {
    std::vector<AnalyticsParameter> parameters;
    for (const auto& [name, value] : eventData) parameters.push_back(value.ToParameter(ConvertName(name)));
    return parameters;
}

Ref<Zelvoran::FirebaseManager> FirebaseAnalyticsController::FirebaseManager() const {
    return manager->GetFirebaseManager();
}

void FirebaseAnalyticsController::SetupController(AnalyticsManager& ownerManager, int) {
    manager = ownerManager;
    // The lists are opened before registering, so that an answer given inside that call already
    // finds them and is not undone afterwards.
    activateEventList.emplace();
    activateRevenueList.emplace();
    FirebaseManager()->RegisterActivation(Bind(this, [this](bool available) { available ? Enable() : Disable(); }));
}

void FirebaseAnalyticsController::Disable() {
    activateEventList.reset();
    activateRevenueList.reset();
}

void FirebaseAnalyticsController::Enable() {
    firebaseApp = Engine::Runtime::Current().GetServices().Find<::Platform::Analytics>();
    // The manager's yes is not enough: without the service itself there is nothing to send to, so
    // what was held is dropped.
    if (!Ready()) return Disable();
    // Off as well as on: consent may have been withdrawn meanwhile.
    SetActivated(activated);
    // The settings go ahead of the replay, so that the held events are logged under the right
    // player, experiment and segment. An empty text stands for "not set".
    if (!activateExperiment.empty()) SetExperiment(activateExperiment);
    if (!activatePlayerId.empty()) SetPlayerId(activatePlayerId);
    if (!activateSegment.empty()) SetSegment(activateSegment);
    // Ready now, so nothing replayed is held again.
    if (activateEventList) {
        for (const Event& event : std::vector(*activateEventList)) LogCustomEvent(event.Name, event.Data);
    }
    if (activateRevenueList) {
        // Revenue follows all the held events, so order is kept within each kind but not between
        // them: revenue A, then event B, is replayed as B, then A.
        for (const RevenueData& revenue : std::vector(*activateRevenueList)) LogAdvertRevenue(revenue);
    }
    // Only the lists go here. firebaseApp stays set, so later calls pass straight to the SDK.
    Disable();
}

void FirebaseAnalyticsController::SetActivated(bool value) {
    // Remembered even while the SDK is not ready, because Enable applies it later.
    activated = value;
    if (Ready()) firebaseApp->SetCollectionEnabled(value);
}

void FirebaseAnalyticsController::SetPlayerId(const std::string& id) {
    if (Ready()) return firebaseApp->SetUserId(id);
    activatePlayerId = id;
}

void FirebaseAnalyticsController::SetExperiment(const std::string& experiment) {
    if (Ready()) return firebaseApp->SetUserProperty("experiment", experiment);
    activateExperiment = experiment;
}

void FirebaseAnalyticsController::SetSegment(const std::string& segment) {
    if (Ready()) return firebaseApp->SetUserProperty("segment", segment);
    activateSegment = segment;
}

void FirebaseAnalyticsController::LogAdvertRevenue(const RevenueData& revenueData) {
    if (!Ready()) {
        if (activateRevenueList) activateRevenueList->push_back(revenueData);
        return;
    }
    const auto orAbsent = [](const std::optional<std::string>& text) {
        // A missing text keeps its place as a parameter without a value, so the list has the same
        // six names for every impression.
        return text ? *text : AnalyticsParameter::Value();
    };
    const std::vector<AnalyticsParameter> parameters{{"ad_platform", revenueData.AdvertPlatform},
                                                     {"ad_source", orAbsent(revenueData.NetworkName)},
                                                     {"ad_unit_name", orAbsent(revenueData.AdUnitName)},
                                                     {"ad_format", orAbsent(revenueData.Type)},
                                                     {"currency", revenueData.Currency},
                                                     {"value", revenueData.Revenue}};
    // One impression is logged under two names with equal parameters; adding up the revenue of
    // both would count it twice.
    firebaseApp->LogEvent("ad_impression", parameters);
    firebaseApp->LogEvent("zv_ad_impression", parameters);
}

void FirebaseAnalyticsController::LogCustomEvent(const std::string& eventName, const EventData& eventData) {
    if (!Ready()) {
        if (activateEventList) activateEventList->push_back({eventName, eventData});
        return;
    }
    ExtractCustomEvent(eventName, eventData);
    firebaseApp->LogEvent(ConvertName(eventName), ConvertEventDataToFirebaseParameters(eventData));
}

bool FirebaseAnalyticsController::ExtractCustomEvent(const std::string& eventName, const EventData& eventData) {
    ExtractMonetisationEvent(eventName, eventData);
    return false;
}

bool FirebaseAnalyticsController::ExtractMonetisationEvent(const std::string& eventName, const EventData& eventData) {
    const EventValue* first = eventData.Find(AnalyticsManager::FirstParameterKey);
    // For example, "Monetisation" with First "gem pack", Currency "EUR" and Value 5 logs an extra
    // event "gem_pack" with Currency and Value. A key that is not there is left out, and here even
    // the amount goes as text.
    if (eventName != AnalyticsManager::MonetisationEventName || !first) return false;
    std::vector<AnalyticsParameter> parameters;
    const auto copy = [&](const char* key, const char* name) {
        if (const EventValue* value = eventData.Find(key)) parameters.push_back({name, value->ToString()});
    };
    copy(AnalyticsManager::SecondParameterKey, "Data");
    copy(AnalyticsManager::CurrencyParameterKey, "Currency");
    copy(AnalyticsManager::ValueParameterKey, "Value");
    firebaseApp->LogEvent(ConvertName(first->ToString()), parameters);
    return false;
}

}
