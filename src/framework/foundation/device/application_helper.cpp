/*
 * Gives access to the configuration asset that came with the build, and to the package's name and
 * version. The asset is loaded on first demand and kept in a slot, which the header's getters all
 * read through Configuration. The package's facts are asked of the platform on each call.
 */
#include "framework/foundation/device/application_helper.h"

#include "base/reflection.h"
#include "engine/content/content.h"
#include "framework/content/io/paths.h"
#include "platform/device.h"

REGISTER_TYPE(Zelvoran::Helper::ApplicationConfiguration);

namespace Zelvoran::Helper {
namespace {

struct CachedConfiguration {
    Shared<ApplicationConfiguration> asset;
};

}

void ApplicationConfiguration::Describe(Reflect<ApplicationConfiguration>& type) {
    // The platform's values count from 2, so iOS is 3 and Amazon 6. The index is a separate number
    // that starts at 0, and neither can stand in for the other.
    type.Field("CurrentPlatform", &ApplicationConfiguration::CurrentPlatform);
    type.Field("CurrentPlatformIndex", &ApplicationConfiguration::CurrentPlatformIndex);
    type.Field("CurrentPlatformName", &ApplicationConfiguration::CurrentPlatformName);
    type.Field("branch", &ApplicationConfiguration::branch);
    type.Field("commitHash", &ApplicationConfiguration::commitHash);
}

Shared<ApplicationConfiguration> ApplicationHelper::Configuration() {
    // This is a reference into the slot, so the assignment below is what fills the cache.
    Shared<ApplicationConfiguration>& asset = Engine::Slot<CachedConfiguration>().asset;
    if (asset) return asset;
    const Io::ResourcesPath assetResourcesPath("Resources/Configuration/AppConfig.asset");
    const std::string name = Io::ResourcesPath::Manipulator::GetAsString(assetResourcesPath);
    asset = Engine::Slot<Engine::Content>().Load<ApplicationConfiguration>(name);
    // A failed load leaves the slot empty: this call throws, and the next one tries to load again.
    if (!asset) throw MissingComponentError("Failed to load application-configuration '" + name + "'.");
    return asset;
}

std::string ApplicationHelper::BundleIdentifier() { return Engine::Service<Platform::Application>().Identifier(); }

std::string ApplicationHelper::BundleVersion() { return Engine::Service<Platform::Application>().Version(); }

int64_t ApplicationHelper::BuildNumber() {
    throw NotImplementedError(
        "This needs to be recovered correctly from the runtime. The version entered in Vantor cannot be trusted as "
        "it's possible to change it in Xcode");
}

}
