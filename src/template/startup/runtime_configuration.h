#pragma once

#include "framework/core/vantor_scriptable_object.h"
#include "template/prelude.h"

namespace Template {

class LogoSplash;

/// The defaults of the game's own experiment variables. This game has none.
struct GameExperimentDefaults {
    static void Describe(Reflect<GameExperimentDefaults>&) {}
};

/// What the advert variables are until a remote variant says otherwise.
struct TemplateExperimentDefaults {
    /// Wildcard patterns over segment names.
    struct SegmentDefaults {
        static void Describe(Reflect<SegmentDefaults>& type);

        std::string interstitialsDisabledSegment;
        std::string bannersDisabledSegment;
        std::string rewardedVideosDisabledSegment;
        std::string rewardedVideosBypassedSegment;
    };

    static void Describe(Reflect<TemplateExperimentDefaults>& type);

    bool advertsDisabled = false;
    bool bannersEnabled = true;
    bool interstitialsEnabled = true;
    bool rewardedVideosEnabled = true;
    bool bypassRewardedVideos = false;
    double advertInterval = 120;
    double advertBlockTime = 60;
    double firstSessionAdvertBlockTime = 120;
    SegmentDefaults segmentDefaults;
    GameExperimentDefaults gameDefaults;
};

/// The advert network's application and unit ids.
struct AdvertConfiguration {
    static void Describe(Reflect<AdvertConfiguration>& type);

    std::string advertisingIdIos;
    std::string advertisingSecretIos;
    std::string bannerIdIos;
    std::string interstitialIdIos;
    std::string rewardedIdIos;
    std::string advertisingIdAndroid;
    std::string advertisingSecretAndroid;
    std::string bannerIdAndroid;
    std::string interstitialIdAndroid;
    std::string rewardedIdAndroid;
    /// The segments that get neither interstitials nor banners.
    std::vector<std::string> noInterstitialSegmentList = {
        "uspaying",      "usengaging", "usday1",      "apacpaying",    "apacengaging", "tier1paying",
        "tier1engaging", "tier1day1",  "tier2paying", "tier2engaging", "rowpaying",    "rowengaging"};
};

/// A game's addresses, keys and defaults.
class RuntimeConfiguration : public VantorScriptableObject {
public:
    enum class BannerSetting { Default, Bottom, Top, Disabled };
    enum class ExperimentPhase {
        Alpha,
        Bravo,
        Charlie,
        Delta,
        Echo,
        Foxtrot,
        Golf,
        Hotel,
        India,
        Juliett,
        Kilo,
        Lima,
        Mike,
        November,
        Oscar,
        Papa,
        Quebec,
        Romeo,
        Sierra,
        Tango,
        Uniform,
        Victor,
        Whiskey,
        XRay,
        Yankee,
        Zulu
    };

    /// The attribution service's credentials.
    struct SingularConfiguration {
        static void Describe(Reflect<SingularConfiguration>& type);

        std::string apiKey;
        std::string apiSecret;
    };

    /// A second attribution service's key. It is set in the configuration; none is built in.
    struct AppsFlyerConfiguration {
        static void Describe(Reflect<AppsFlyerConfiguration>& type);

        std::string developerKey;
    };

    static constexpr const char* RuntimeConfigurationName = "configuration/runtimeconfiguration";

    static void Describe(Reflect<RuntimeConfiguration>& type);
    /// Empty when the content has none.
    static Shared<RuntimeConfiguration> GetInstance();

    /// In lower case.
    std::string DeepLinkScheme() const;
    bool DeepLinkSchemeValid() const { return !deepLinkSchemePrefix.empty() && !deepLinkIdentifier.empty(); }

    std::string discordUrl;
    std::string supportEmail;
    /// Where the consent panel sends requests to see or delete a player's data.
    std::string dataRequestEmail;
    std::string supportUrl;
    std::string privacyPolicyUrl;
    /// Hexadecimal.
    std::string facebookReferrerKey;
    std::string surveyUrl;
    std::string surveyKey;
    /// Part of every cohort's name, so changing it sends all players back to the default cohort.
    ExperimentPhase experimentPhase = ExperimentPhase::Alpha;
    std::string deepLinkIdentifier;
    std::string deepLinkSchemePrefix;
    Shared<LogoSplash> logoSplashPrefab;
    AdvertConfiguration advertConfiguration;
    SingularConfiguration singular;
    AppsFlyerConfiguration appsFlyer;
    TemplateExperimentDefaults experimentDefaults;
};
DESCRIBE_ENUM(RuntimeConfiguration::BannerSetting, Default, Bottom, Top, Disabled)
DESCRIBE_ENUM(RuntimeConfiguration::ExperimentPhase, Alpha, Bravo, Charlie, Delta, Echo, Foxtrot, Golf, Hotel, India,
              Juliett, Kilo, Lima, Mike, November, Oscar, Papa, Quebec, Romeo, Sierra, Tango, Uniform, Victor, Whiskey,
              XRay, Yankee, Zulu)

/// The template's own settings.
class TemplateConfiguration : public VantorScriptableObject {
public:
    static constexpr const char* TemplateConfigurationName = "configuration/templateconfiguration";

    static void Describe(Reflect<TemplateConfiguration>& type);
    /// Empty when the content has none.
    static Shared<TemplateConfiguration> GetInstance();

    int versionNumber = 1;
    /// The devices that are served test adverts.
    std::vector<std::string> adMobTestDevices;
};

}
