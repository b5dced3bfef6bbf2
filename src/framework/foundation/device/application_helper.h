#pragma once

#include "framework/core/vantor_scriptable_object.h"

namespace Zelvoran::Helper {

/// What the build knew of itself: "Configuration/AppConfig".
class ApplicationConfiguration : public VantorScriptableObject {
public:
    enum class Platform { Android = 2, iOS, OSX, Windows, Amazon };

    static void Describe(Reflect<ApplicationConfiguration>& type);

    Platform CurrentPlatform = Platform::Android;
    int CurrentPlatformIndex = 0;
    std::string CurrentPlatformName = "Android";
    std::string branch;
    std::string commitHash;
};

DESCRIBE_ENUM(ApplicationConfiguration::Platform, Android, iOS, OSX, Windows, Amazon)

/// The build's configuration and the package's name and version.
class ApplicationHelper {
public:
    /// Throws `MissingComponentError` when the content has none.
    static Shared<ApplicationConfiguration> Configuration();

    static ApplicationConfiguration::Platform CurrentPlatform() { return Configuration()->CurrentPlatform; }
    static int CurrentPlatformIndex() { return Configuration()->CurrentPlatformIndex; }
    static std::string CurrentPlatformName() { return Configuration()->CurrentPlatformName; }
    static std::string CurrentBranch() { return Configuration()->branch; }
    static std::string CurrentCommitHash() { return Configuration()->commitHash; }

    static std::string BundleIdentifier();
    static std::string BundleVersion();
    /// Always throws: the number to use is that of `ApplicationInfo`.
    [[noreturn]] static int64_t BuildNumber();
};

}
