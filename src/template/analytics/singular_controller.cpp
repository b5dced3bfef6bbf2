/*
 * Forwards a small part of the game's analytics to the attribution service and passes the
 * service's links back to the manager. Setup builds the service's object without starting it, and
 * `Activate` starts it, releases what was queued and subscribes to links. Custom events are
 * filtered, so that only monetisation, play time and tutorial events go on. Links take the other
 * direction, through the manager to the template initialiser.
 */
#include "template/analytics/singular_controller.h"

#include "base/text.h"
#include "base/uri.h"
#include "engine/scene/game_object.h"
#include "platform/store.h"
#include "template/analytics/attribution_sdk_object.h"
#include "template/analytics/template_analytics_manager.h"

namespace Template {

using Analytics::AnalyticsManager;

void SingularController::SetupController(AnalyticsManager& ownerManager, int sessionTimeout) {
    manager = dynamic_cast<TemplateAnalyticsManager*>(&ownerManager);
    configuration = RuntimeConfiguration::GetInstance()->singular;
    sdk = &Engine::Service<Platform::Attribution>();
    CreateSdkObject(sessionTimeout);
    // A restart makes a new manager, and with it a new controller: the object goes with the manager that it serves.
    sdkObject->GetGameObject().SetParent(&ownerManager.GetGameObject());
}

void SingularController::CreateSdkObject(int sessionTimeout) {
    const Ref<Engine::GameObject> object = Engine::GameObject::Create("SingularSDKObject");
    // The object stays inactive until its settings are filled in, so it never becomes active with
    // half of them.
    object->SetActive(false);
    sdkObject = object->AddComponent<AttributionSdkObject>();
    sdkObject->sessionTimeout = sessionTimeout;
    sdkObject->initialiseOnCreate = false;
    sdkObject->apiKey = configuration.apiKey;
    sdkObject->apiSecret = configuration.apiSecret;
    object->SetActive(true);
}

void SingularController::SetPlayerId(const std::string& id) {
    if (activated) return sdk->SetCustomUserId(id);
    // Before the first activation the identifier waits in the event, which `Activate` raises right
    // after `Initialise` and before it resumes tracking.
    OnSdkInitialised.Add(this, [this, id] { sdk->SetCustomUserId(id); });
}

void SingularController::Activate() {
    // A later activation only resumes tracking, so the service is started once and the two link
    // handlers are added once.
    if (activated) return sdk->ResumeAllTracking();
    sdkObject->Initialise();
    OnSdkInitialised();
    OnSdkInitialised.Clear();
    sdk->TrackingOptIn();
    sdk->ResumeAllTracking();
    sdk->DeferredDeepLinkReceived.Add(this, &SingularController::OnDeferredDeepLink);
    sdk->LinkResolved.Add(this, &SingularController::OnSingularLinkResolved);
    activated = true;
}

// A monetisation event goes out under its first parameter, not under its own name: a first
// parameter of "RV_x5" is logged as "RV_x5", with the second parameter, if there is one, as the
// attribute "Data". Events that match no branch are dropped.
void SingularController::LogCustomEvent(const std::string& eventName, const Analytics::EventData& eventData) {
    const Analytics::EventValue* first = eventData.Find(AnalyticsManager::FirstParameterKey);
    if (eventName == AnalyticsManager::MonetisationEventName && first) {
        std::vector<Platform::AnalyticsParameter> attributes;
        if (const Analytics::EventValue* second = eventData.Find(AnalyticsManager::SecondParameterKey)) {
            attributes.push_back(second->ToParameter("Data"));
        }
        sdk->LogEvent(first->ToString(), attributes);
    } else if (eventName == AnalyticsManager::TotalPlayTimeEventName && first) {
        if (const auto time = first->As<Analytics::TotalPlayTime>()) sdk->LogEvent("Played" + EnumName(*time));
    } else if (eventName == AnalyticsManager::TutorialCompleteEventName) {
        sdk->LogEvent(eventName);
    }
}

void SingularController::LogTransaction(const Shared<Platform::Product>& product, const std::string&, bool restored) {
    sdk->ReportPurchase(*product, restored);
    LogUsdTransaction(product);
}

void SingularController::LogUsdTransaction(const Shared<Platform::Product>& product) {
    if (!product || !EqualsIgnoringCase(product->metadata.isoCurrencyCode, "USD")) return;
    // The bound belongs to the upper class: 4.99 gives "LT_5_USD" and 5 gives "GTE_5_USD". The
    // event goes straight to this controller's own method, so no other controller receives it.
    const std::string priceClass = std::string(product->metadata.localisedPrice < 5 ? "LT" : "GTE") + "_5_USD";
    LogCustomEvent(AnalyticsManager::MonetisationEventName, {{AnalyticsManager::FirstParameterKey, priceClass}});
}

void SingularController::OnDeferredDeepLink(const std::string& deepLink) {
    if (!deepLink.empty()) manager->OnDeepLink(deepLink);
}

void SingularController::OnSingularLinkResolved(const Platform::Attribution::Link& link) {
    std::optional<Uri> uri = Uri::TryParse(link.deepLink);
    // A link that cannot be parsed is dropped.
    if (!uri) return;
    if (!link.passthrough.empty()) {
        // The query escapes only what a link cannot hold, such as a "#" that would start its fragment early.
        const std::string before = uri->Query().size() > 1 ? uri->Query() + "&" : "";
        // The passthrough text joins the parameters that the link already has, so "a=1" is
        // followed by "&_p=" and the text.
        uri->SetQuery(before + LinkParameterPrefix + "=" + link.passthrough);
    }
    OnDeferredDeepLink(uri->AbsoluteUri());
}

}
