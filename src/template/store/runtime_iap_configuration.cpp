/*
 * Loads the list of products from the game's content and builds the store identifiers from it,
 * each a prefix, a dot and the product's suffix.
 */
#include "template/store/runtime_iap_configuration.h"

#include "base/reflection.h"
#include "engine/content/content.h"
#include "framework/foundation/device/application_helper.h"

REGISTER_TYPE(Template::RuntimeIapConfiguration);

namespace Template {

void RuntimeIapConfiguration::Iap::Describe(Reflect<Iap>& type) {
    type.Field("suffix", &Iap::suffix);
    type.Field("type", &Iap::type);
}

void RuntimeIapConfiguration::Describe(Reflect<RuntimeIapConfiguration>& type) {
    type.Field("iapPrefix", &RuntimeIapConfiguration::iapPrefix);
    type.Field("iapList", &RuntimeIapConfiguration::iapList);
    type.Field("noAdsOnPurchase", &RuntimeIapConfiguration::noAdsOnPurchase);
    type.Field("noInterstitialsOnPurchase", &RuntimeIapConfiguration::noInterstitialsOnPurchase);
    type.Field("noBannersOnPurchase", &RuntimeIapConfiguration::noBannersOnPurchase);
}

Shared<RuntimeIapConfiguration> RuntimeIapConfiguration::GetInstance() {
    return Engine::Slot<Engine::Content>().Load<RuntimeIapConfiguration>(RuntimeIapConfigurationName);
}

// Prefix "shop" and suffix "gems" give "shop.gems". With an empty prefix the bundle identifier
// takes its place, so a change of either renames the products and the saved keys that contain
// their ids.
std::string RuntimeIapConfiguration::IapIdentifier() const {
    return iapPrefix.empty() ? Helper::ApplicationHelper::BundleIdentifier() : iapPrefix;
}

}
