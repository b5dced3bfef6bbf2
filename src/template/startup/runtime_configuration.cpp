/*
 * Describes the game's settings assets to the reflection system and fetches them from the content
 * by fixed names. RuntimeConfiguration is the root of a tree: its description names plain fields
 * and nested records, and each record lists its own fields in its own Describe.
 * TemplateConfiguration is a separate, smaller asset. Initial values stand in the member
 * declarations, not here, so a new setting needs both a member with its default and a Field line.
 */
#include "template/startup/runtime_configuration.h"

#include "base/reflection.h"
#include "base/text.h"
#include "engine/content/content.h"
#include "template/startup/logo_splash.h"

namespace Template {

// Only the two asset classes are registered, as they are the ones loaded by name. The records
// inside them are reached through the description of the type that holds them.
REGISTER_TYPE(RuntimeConfiguration);
REGISTER_TYPE(TemplateConfiguration);

void TemplateExperimentDefaults::SegmentDefaults::Describe(Reflect<SegmentDefaults>& type) {
    type.Field("interstitialsDisabledSegment", &SegmentDefaults::interstitialsDisabledSegment);
    type.Field("bannersDisabledSegment", &SegmentDefaults::bannersDisabledSegment);
    type.Field("rewardedVideosDisabledSegment", &SegmentDefaults::rewardedVideosDisabledSegment);
    type.Field("rewardedVideosBypassedSegment", &SegmentDefaults::rewardedVideosBypassedSegment);
}

// Mind the opposite senses of the flags: advertsDisabled and bypassRewardedVideos start false,
// while the three Enabled flags start true. A new flag should make its sense plain in its name,
// since its default depends on it.
void TemplateExperimentDefaults::Describe(Reflect<TemplateExperimentDefaults>& type) {
    type.Field("advertsDisabled", &TemplateExperimentDefaults::advertsDisabled);
    type.Field("bannersEnabled", &TemplateExperimentDefaults::bannersEnabled);
    type.Field("interstitialsEnabled", &TemplateExperimentDefaults::interstitialsEnabled);
    type.Field("rewardedVideosEnabled", &TemplateExperimentDefaults::rewardedVideosEnabled);
    type.Field("bypassRewardedVideos", &TemplateExperimentDefaults::bypassRewardedVideos);
    type.Field("advertInterval", &TemplateExperimentDefaults::advertInterval);
    type.Field("advertBlockTime", &TemplateExperimentDefaults::advertBlockTime);
    type.Field("firstSessionAdvertBlockTime", &TemplateExperimentDefaults::firstSessionAdvertBlockTime);
    // A nested record, so the four segment patterns sit one level below the other defaults.
    type.Field("segmentDefaults", &TemplateExperimentDefaults::segmentDefaults);
    // GameExperimentDefaults describes no fields, so this record is empty. A game that adds
    // variables gives that struct its members and Field lines, and this line can stay as it is.
    type.Field("gameDefaults", &TemplateExperimentDefaults::gameDefaults);
}

// Each platform has the same five entries, an application id, a secret and three unit ids, so a
// new kind of advert unit needs a field for both platforms.
void AdvertConfiguration::Describe(Reflect<AdvertConfiguration>& type) {
    type.Field("advertisingIdIos", &AdvertConfiguration::advertisingIdIos);
    type.Field("advertisingSecretIos", &AdvertConfiguration::advertisingSecretIos);
    type.Field("bannerIdIos", &AdvertConfiguration::bannerIdIos);
    type.Field("interstitialIdIos", &AdvertConfiguration::interstitialIdIos);
    type.Field("rewardedIdIos", &AdvertConfiguration::rewardedIdIos);
    type.Field("advertisingIdAndroid", &AdvertConfiguration::advertisingIdAndroid);
    type.Field("advertisingSecretAndroid", &AdvertConfiguration::advertisingSecretAndroid);
    type.Field("bannerIdAndroid", &AdvertConfiguration::bannerIdAndroid);
    type.Field("interstitialIdAndroid", &AdvertConfiguration::interstitialIdAndroid);
    type.Field("rewardedIdAndroid", &AdvertConfiguration::rewardedIdAndroid);
    // Unlike the ids, which start empty, this list starts with the twelve segment names given at
    // its declaration.
    type.Field("noInterstitialSegmentList", &AdvertConfiguration::noInterstitialSegmentList);
}

// Of these twelve switches only showSettings and enableSound start true; the other ten,
// enableMusic among them, start false.
void GameSettingsConfiguration::Describe(Reflect<GameSettingsConfiguration>& type) {
    type.Field("neverDisplayLogo", &GameSettingsConfiguration::neverDisplayLogo);
    type.Field("firstSessionOnlyLogo", &GameSettingsConfiguration::firstSessionOnlyLogo);
    type.Field("disableLogoAfterPlay", &GameSettingsConfiguration::disableLogoAfterPlay);
    type.Field("disableScoreDisplay", &GameSettingsConfiguration::disableScoreDisplay);
    type.Field("autoStartGame", &GameSettingsConfiguration::autoStartGame);
    type.Field("autoRestartGame", &GameSettingsConfiguration::autoRestartGame);
    type.Field("allowBonus", &GameSettingsConfiguration::allowBonus);
    type.Field("disableReview", &GameSettingsConfiguration::disableReview);
    type.Field("showSettings", &GameSettingsConfiguration::showSettings);
    type.Field("enableSound", &GameSettingsConfiguration::enableSound);
    type.Field("enableMusic", &GameSettingsConfiguration::enableMusic);
    type.Field("showPlayerName", &GameSettingsConfiguration::showPlayerName);
}

void RuntimeConfiguration::ApplicationIdConfiguration::Describe(Reflect<ApplicationIdConfiguration>& type) {
    type.Field("iosAppId", &ApplicationIdConfiguration::iosAppId);
    type.Field("androidMode", &ApplicationIdConfiguration::androidMode);
    type.Field("androidAppId", &ApplicationIdConfiguration::androidAppId);
}

void RuntimeConfiguration::SingularConfiguration::Describe(Reflect<SingularConfiguration>& type) {
    type.Field("apiKey", &SingularConfiguration::apiKey);
    type.Field("apiSecret", &SingularConfiguration::apiSecret);
}

void RuntimeConfiguration::AppsFlyerConfiguration::Describe(Reflect<AppsFlyerConfiguration>& type) {
    type.Field("developerKey", &AppsFlyerConfiguration::developerKey);
}

// The quoted names tie the members to the stored settings, so renaming one here also means
// changing the assets that use it. Enum fields depend on the DESCRIBE_ENUM lists beside the class
// as well: a new enumerator has to be added to both the enum and its list.
void RuntimeConfiguration::Describe(Reflect<RuntimeConfiguration>& type) {
    type.Field("discordUrl", &RuntimeConfiguration::discordUrl);
    type.Field("facebookUrl", &RuntimeConfiguration::facebookUrl);
    type.Field("instagramUrl", &RuntimeConfiguration::instagramUrl);
    type.Field("twitterUrl", &RuntimeConfiguration::twitterUrl);
    type.Field("supportEmail", &RuntimeConfiguration::supportEmail);
    type.Field("dataRequestEmail", &RuntimeConfiguration::dataRequestEmail);
    type.Field("supportUrl", &RuntimeConfiguration::supportUrl);
    type.Field("privacyPolicyUrl", &RuntimeConfiguration::privacyPolicyUrl);
    type.Field("facebookReferrerKey", &RuntimeConfiguration::facebookReferrerKey);
    type.Field("surveyUrl", &RuntimeConfiguration::surveyUrl);
    type.Field("surveyKey", &RuntimeConfiguration::surveyKey);
    type.Field("testSurveyUrl", &RuntimeConfiguration::testSurveyUrl);
    type.Field("testSurveyKey", &RuntimeConfiguration::testSurveyKey);
    type.Field("experimentPhase", &RuntimeConfiguration::experimentPhase);
    type.Field("nadsApiKey", &RuntimeConfiguration::nadsApiKey);
    type.Field("mixpanelToken", &RuntimeConfiguration::mixpanelToken);
    type.Field("deepLinkIdentifier", &RuntimeConfiguration::deepLinkIdentifier);
    type.Field("deepLinkSchemePrefix", &RuntimeConfiguration::deepLinkSchemePrefix);
    type.Field("applicationIdentfierPrefix", &RuntimeConfiguration::applicationIdentfierPrefix);
    type.Field("deepLinkIdentifierWhitelist", &RuntimeConfiguration::deepLinkIdentifierWhitelist);
    type.Field("googleAppId", &RuntimeConfiguration::googleAppId);
    type.Field("googleLeaderboardId", &RuntimeConfiguration::googleLeaderboardId);
    type.Field("bannerPosition", &RuntimeConfiguration::bannerPosition);
    type.Field("bannerVisibility", &RuntimeConfiguration::bannerVisibility);
    type.Field("continueBannerSettingSet", &RuntimeConfiguration::continueBannerSettingSet);
    type.Field("launchBannerSettingSet", &RuntimeConfiguration::launchBannerSettingSet);
    type.Field("orientation", &RuntimeConfiguration::orientation);
    type.Field("loadEditorSaveGame", &RuntimeConfiguration::loadEditorSaveGame);
    type.Field("launchBannerSetting", &RuntimeConfiguration::launchBannerSetting);
    type.Field("menuBannerSetting", &RuntimeConfiguration::menuBannerSetting);
    type.Field("gameBannerSetting", &RuntimeConfiguration::gameBannerSetting);
    type.Field("continueBannerSetting", &RuntimeConfiguration::continueBannerSetting);
    // The one field of this asset marked Required: a configuration may leave its addresses and
    // keys blank, but it has to name a splash prefab.
    type.Field("logoSplashPrefab", &RuntimeConfiguration::logoSplashPrefab).Required();
    type.Field("tenjinApiKey", &RuntimeConfiguration::tenjinApiKey);
    type.Field("advertConfiguration", &RuntimeConfiguration::advertConfiguration);
    type.Field("singular", &RuntimeConfiguration::singular);
    type.Field("experimentDefaults", &RuntimeConfiguration::experimentDefaults);
    type.Field("gameSettings", &RuntimeConfiguration::gameSettings);
}

Shared<RuntimeConfiguration> RuntimeConfiguration::GetInstance() {
    // Each call asks the content again and nothing is kept here. The result can be empty, so test
    // it before reading a setting.
    return Engine::Slot<Engine::Content>().Load<RuntimeConfiguration>(RuntimeConfigurationName);
}

std::string RuntimeConfiguration::DeepLinkScheme() const {
    // The two parts are joined without a separator: 'My' and 'Game' give 'mygame'. Nothing is
    // checked here, so an empty prefix yields the bare identifier; ask DeepLinkSchemeValid first,
    // which wants both parts filled. Compare the result only with text that is in lower case too.
    return ToLowerAscii(deepLinkSchemePrefix + deepLinkIdentifier);
}

void TemplateConfiguration::Describe(Reflect<TemplateConfiguration>& type) {
    type.Field("versionNumber", &TemplateConfiguration::versionNumber);
    type.Field("adMobTestDevices", &TemplateConfiguration::adMobTestDevices);
}

Shared<TemplateConfiguration> TemplateConfiguration::GetInstance() {
    // Looked up under a name of its own, so this asset can be absent while the runtime
    // configuration is present, and callers must test each separately.
    return Engine::Slot<Engine::Content>().Load<TemplateConfiguration>(TemplateConfigurationName);
}

}
