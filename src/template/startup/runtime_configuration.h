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

/// How a game of the template looks and starts. The template itself reads none of it.
struct GameSettingsConfiguration {
    static void Describe(Reflect<GameSettingsConfiguration>& type);

    bool neverDisplayLogo = false;
    bool firstSessionOnlyLogo = false;
    bool disableLogoAfterPlay = false;
    bool disableScoreDisplay = false;
    bool autoStartGame = false;
    bool autoRestartGame = false;
    bool allowBonus = false;
    bool disableReview = false;
    bool showSettings = true;
    bool enableSound = true;
    bool enableMusic = false;
    bool showPlayerName = false;
};

/// A game's addresses, keys and defaults.
class RuntimeConfiguration : public VantorScriptableObject {
public:
    enum class BannerPosition { Bottom, Top, Deprecated };
    enum class BannerVisibility { Always, OnlyInMenu, Never, Deprecated };
    enum class Orientation { Portrait, Landscape };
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

    /// The game's identity in each store.
    struct ApplicationIdConfiguration {
        enum class AndroidMode { Disabled, Enabled, CustomIdentfier };
        static void Describe(Reflect<ApplicationIdConfiguration>& type);

        std::string iosAppId;
        AndroidMode androidMode = AndroidMode::Disabled;
        std::string androidAppId;
    };

    /// The attribution service's credentials.
    struct SingularConfiguration {
        static void Describe(Reflect<SingularConfiguration>& type);

        std::string apiKey;
        std::string apiSecret;
    };

    /// A second attribution service's key, which no game of the template uses. None is built in: a service key
    /// belongs to a game's settings, never to the sources.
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
    const std::string& SurveyUrl() const { return surveyUrl; }
    const std::string& SurveyKey() const { return surveyKey; }
    const Template::AdvertConfiguration& GetAdvertConfiguration() const { return advertConfiguration; }

    std::string discordUrl;
    std::string facebookUrl;
    std::string instagramUrl;
    std::string twitterUrl;
    std::string supportEmail;
    /// Where the consent panel sends requests to see or delete a player's data.
    std::string dataRequestEmail;
    std::string supportUrl;
    std::string privacyPolicyUrl;
    /// Hexadecimal.
    std::string facebookReferrerKey;
    std::string surveyUrl;
    std::string surveyKey;
    std::string testSurveyUrl;
    std::string testSurveyKey;
    /// Part of every cohort's name, so changing it sends all players back to the default cohort.
    ExperimentPhase experimentPhase = ExperimentPhase::Alpha;
    std::string nadsApiKey;
    std::string mixpanelToken;
    std::string deepLinkIdentifier;
    std::string deepLinkSchemePrefix;
    std::string applicationIdentfierPrefix;
    std::vector<std::string> deepLinkIdentifierWhitelist;
    std::string googleAppId;
    std::string googleLeaderboardId;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    BannerVisibility bannerVisibility = BannerVisibility::Always;
    bool continueBannerSettingSet = false;
    bool launchBannerSettingSet = false;
    Orientation orientation = Orientation::Portrait;
    bool loadEditorSaveGame = false;
    BannerSetting launchBannerSetting = BannerSetting::Default;
    BannerSetting menuBannerSetting = BannerSetting::Default;
    BannerSetting gameBannerSetting = BannerSetting::Default;
    BannerSetting continueBannerSetting = BannerSetting::Default;
    Shared<LogoSplash> logoSplashPrefab;
    std::string tenjinApiKey;
    AdvertConfiguration advertConfiguration;
    SingularConfiguration singular;
    TemplateExperimentDefaults experimentDefaults;
    GameSettingsConfiguration gameSettings;
};
DESCRIBE_ENUM(RuntimeConfiguration::BannerPosition, Bottom, Top, Deprecated)
DESCRIBE_ENUM(RuntimeConfiguration::BannerVisibility, Always, OnlyInMenu, Never, Deprecated)
DESCRIBE_ENUM(RuntimeConfiguration::Orientation, Portrait, Landscape)
DESCRIBE_ENUM(RuntimeConfiguration::BannerSetting, Default, Bottom, Top, Disabled)
DESCRIBE_ENUM(RuntimeConfiguration::ApplicationIdConfiguration::AndroidMode, Disabled, Enabled, CustomIdentfier)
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
