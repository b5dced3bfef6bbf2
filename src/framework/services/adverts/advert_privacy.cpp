// The advert manager's consent, tracking status and advertising identifier.
#include "framework/foundation/device/advertising_identifier.h"
#include "framework/foundation/device/locale.h"
#include "framework/foundation/saving/player_prefs_helper.h"
#include "framework/services/adverts/advert_manager.h"
#include "platform/preferences.h"

namespace Zelvoran::Utilities::Adverts {
namespace {

// The value is committed before the quit is requested, so that the next launch starts with it.
void StoreAndQuit(const char* key, bool value) {
    Helper::PlayerPrefsHelper::SetBoolean(key, value);
    Engine::Service<Platform::Preferences>().Commit();
    Engine::Runtime::Current().RequestQuit();
}

// Clears the three region keys before storing one, so at most one can be set. With non-GDPR
// forced, forcing GDPR deletes that key and stores the new one; storing false leaves no region
// forced.
void ForceRegion(const char* key, bool value) {
    for (const char* region :
         {AdvertManager::DebugForceGdprKey, AdvertManager::DebugForceNonGdprKey, AdvertManager::DebugForceCcpaKey})
        Engine::Service<Platform::Preferences>().DeleteKey(region);
    StoreAndQuit(key, value);
}

}

bool AdvertManager::GdprApplicable() const {
    if (!activated)
        throw InvalidOperationError("AdvertManager is not activated - unable to obtain GdprApplicable status");
    // The platform's own answer wins, and the region of the device decides only if the platform
    // cannot tell.
    return platform->GdprApplicable().value_or(Locale::GdprRegion());
}

// GDPR takes precedence, so the two never apply together. The exception for a missing activation
// comes out of GdprApplicable.
bool AdvertManager::CcpaApplicable() const { return !GdprApplicable() && Locale::CcpaRegion(); }

void AdvertManager::RequireAvailable(const char* message) const {
    // available is true as soon as Activate has given true, so callers need not wait for the
    // activation to finish.
    if (!available) throw InvalidOperationError(message);
}

void AdvertManager::UpdateConsent(bool ageConfirmed, bool consentGiven) {
    RequireAvailable("UpdateConsent should not be called before Activate()");
    // Runs at once or when the activation succeeds. activated is set by then, so GdprApplicable
    // does not throw here.
    RegisterActivatedAction([=, this] {
        const bool mustAsk = GdprApplicable();
        // Where consent need not be asked for, both values count as given: with mustAsk false, an
        // answer of false is stored as true. With mustAsk true, the player's answer is stored
        // unchanged.
        platform->SetGdprAgeConfirmed(ageConfirmed || !mustAsk);
        platform->SetGdprConsentGiven(consentGiven || !mustAsk);
        // Last, so that the ready actions, which may request adverts at once, find the consent
        // already handed to the platform.
        BecomeReady();
    });
}

void AdvertManager::UpdateCcpa(bool doNotSell) {
    RequireAvailable("UpdateCcpa should not be called before Activate()");
    // Unlike UpdateConsent, this does not make the manager ready.
    RegisterActivatedAction([=, this] { platform->SetCcpaDoNotSell(doNotSell); });
}

void AdvertManager::RequestConsent() {
    RequireAvailable("RequestConsent should not be called before Activate()");
    // Checked at the time of the call only. A request that is already waiting for the activation
    // still runs if the manager becomes ready meanwhile, and BecomeReady then changes nothing.
    if (ready) throw InvalidOperationError("RequestConsent cannot be called after the manager is ready");
    RegisterActivatedAction([this] { platform->RequestGdprConsent(Bind(this, &AdvertManager::BecomeReady)); });
}

Analytics::Tracking AdvertManager::TrackingStatus() const {
    return Helper::PlayerPrefsHelper::GetEnumeration(TrackingStatusKey, Analytics::Tracking::Unknown);
}

void AdvertManager::SetTrackingStatus(Analytics::Tracking value) {
    if (value == TrackingStatus()) return;
    // Stored before the event is raised, so that listeners who read TrackingStatus see the new
    // value.
    Helper::PlayerPrefsHelper::SetEnumeration(TrackingStatusKey, value);
    TrackingStatusHasChanged(value);
}

void AdvertManager::RefreshIdentifier() {
    // Until the new answer arrives, identifier and trackingEnabled keep the values of the previous
    // one.
    identifierReady = false;
    // The execution manager is looked up with the answer, as there is none yet while the managers initialise.
    AdvertisingIdentifier::Request(Bind(this, [this](const std::string& id, bool tracking, const std::string&) {
        Poster()([=, this] {
            identifier = id;
            trackingEnabled = tracking;
            // Set after the values and before the event, so that an action run or registered from
            // here on finds a complete answer.
            identifierReady = true;
            IdentifierReadyAction();
        });
    }));
    identifierSupported = true;
}

EventToken AdvertManager::RegisterIdentifierReadyAction(Action<> action) {
    // Added before it may run, so it also hears later answers. On an immediate run the caller does
    // not have the token yet.
    const EventToken token = IdentifierReadyAction.Add(this, action);
    if (action && identifierReady) action();
    return token;
}

bool AdvertManager::DebugForceGdpr() const {
    return Helper::PlayerPrefsHelper::GetBoolean(AdvertManager::DebugForceGdprKey);
}
bool AdvertManager::DebugForceNonGdpr() const {
    return Helper::PlayerPrefsHelper::GetBoolean(AdvertManager::DebugForceNonGdprKey);
}
bool AdvertManager::DebugForceCcpa() const {
    return Helper::PlayerPrefsHelper::GetBoolean(AdvertManager::DebugForceCcpaKey);
}
bool AdvertManager::DebugForceAtt() const {
    return Helper::PlayerPrefsHelper::GetBoolean(AdvertManager::DebugForceAttKey);
}

void AdvertManager::SetDebugForceGdpr(bool value) { ForceRegion(AdvertManager::DebugForceGdprKey, value); }
void AdvertManager::SetDebugForceNonGdpr(bool value) { ForceRegion(AdvertManager::DebugForceNonGdprKey, value); }
void AdvertManager::SetDebugForceCcpa(bool value) { ForceRegion(AdvertManager::DebugForceCcpaKey, value); }
// Independent of the region keys, which stay as they are.
void AdvertManager::SetDebugForceAtt(bool value) { StoreAndQuit(AdvertManager::DebugForceAttKey, value); }

}
