/*
 * Checks the helpers that ask the device for facts or hand it work: locale, build number,
 * configuration, vibration, settings pages, mail and sharing. The tests set what the platform
 * reports, call a helper and then compare the platform's record of vibrations, opened pages and
 * shared items. Some facts are kept once read, so the order of setting a value and first asking
 * for it matters.
 */
#include "framework/foundation/device/application.h"
#include "framework/foundation/device/application_helper.h"
#include "framework/foundation/device/haptic_feedback.h"
#include "framework/foundation/device/locale.h"
#include "framework/foundation/device/sharing.h"
#include "support/engine/runtime_test.h"

namespace Testing {
namespace {

using namespace Zelvoran;
using testing::ElementsAre;
using DeviceTest = RuntimeTest;

TEST_F(DeviceTest, TheLocaleFollowsTheDeviceUntilALanguageIsChosen) {
    // The device may give either part in the wrong case: "DE" and "at" come out as "de_AT".
    platform.device.language = "DE";
    platform.device.country = "at";
    EXPECT_EQ(Locale::Identifier(), "de_AT");
    EXPECT_EQ(Locale::CultureInfo().decimalSeparator, ",");
    Locale::SetLanguage("en");
    EXPECT_EQ(Locale::LanguageCode(), "en-AT");
    // Compares addresses, so it must be the very same culture object. Choosing English changes the
    // language code, but the culture stays that of the device, "de-AT".
    EXPECT_EQ(&Locale::CultureInfo(), &Culture::Named("de-AT"));
    // The device's locale is read once, as the culture is.
    platform.device.country = "FR";
    EXPECT_EQ(Locale::Region(), "AT");
    // Case does not matter. Norway and Great Britain count although they are outside the European
    // Union; Switzerland and an empty region do not.
    for (const char* region : {"gb", "no", "SK"}) EXPECT_TRUE(Locale::IsGdprRegion(region)) << region;
    for (const char* region : {"CH", "US", ""}) EXPECT_FALSE(Locale::IsGdprRegion(region)) << region;
}

TEST_F(DeviceTest, FactsThatTheDeviceWithholdsHaveFallbacks) {
    platform.device.language = platform.device.country = std::nullopt;
    platform.application.versionCode.reset();
    EXPECT_EQ(Locale::LanguageCode(), "en-US");
    EXPECT_EQ(ApplicationInfo::BuildNumberSuffix(), "");
    // Three facts are withheld, namely language, country and version code, and three errors are
    // caught while the callers still get usable values.
    EXPECT_EQ(TakeCaughtErrors().size(), 3);
    // Only the low 32 bits reach the suffix: 4294967296 + 5 gives ".5".
    platform.application.versionCode = (int64_t(1) << 32) + 5;
    Relaunch();
    EXPECT_EQ(ApplicationInfo::BuildNumberSuffix(), ".5");
}

TEST_F(DeviceTest, TheApplicationConfigurationIsLoadedOnceAndItsAbsenceIsAMissingComponent) {
    try {
        // Reached only if nothing was thrown. The error is caught by hand because its text is
        // checked as well as its type.
        Helper::ApplicationHelper::Configuration();
        ADD_FAILURE() << "a missing configuration was not reported";
    } catch (const MissingComponentError& error) {
        EXPECT_STREQ(error.what(), "Failed to load application-configuration 'Configuration/AppConfig'.");
    }
    // The file appears after a failed attempt and the next call finds it, so a failure is not
    // remembered, whereas a success is: the last check gets the same object again.
    AddFile("Configuration/AppConfig.json", R"({"type": "ApplicationConfiguration", "branch": "main"})");
    const auto first = Helper::ApplicationHelper::Configuration();
    EXPECT_EQ(first->branch, "main");
    EXPECT_EQ(Helper::ApplicationHelper::Configuration(), first);
}

TEST_F(DeviceTest, VibratesOnlyWhileSwitchedOn) {
    HapticFeedback::ImpactVibrate(HapticFeedback::ImpactStyle::Heavy);
    HapticFeedback::NotificationVibrate(HapticFeedback::NotificationType::Warning);
    // A value outside the handled styles throws while vibration is on. The same value passes
    // silently below, because the switch is looked at before the style.
    EXPECT_THROW(HapticFeedback::ImpactVibrate(HapticFeedback::ImpactStyle(3)), NotImplementedError);
    HapticFeedback::SetEnabled(false);
    HapticFeedback::ImpactVibrate(HapticFeedback::ImpactStyle(3));
    HapticFeedback::SelectionVibrate();
    // Each inner list is one vibration. The two calls made before switching off are there; the
    // refused style and the calls after it add none.
    EXPECT_THAT(platform.device.vibrations, ElementsAre(ElementsAre(0, 25), ElementsAre(0, 25, 175, 25)));
}

TEST_F(DeviceTest, TheInnerVibrationsIgnoreTheSwitchButNeedAVibrator) {
    HapticFeedback::SetEnabled(false);
    HapticFeedback::HapticFeedbackImpactVibrate(HapticFeedback::ImpactStyle::Light);
    HapticFeedback::HapticFeedbackNotificationVibrate(HapticFeedback::NotificationType::Error);
    HapticFeedback::HapticFeedbackSelectionVibrate();
    platform.device.hasVibrator = false;
    // Without a vibrator even the unhandled style returns quietly, so the vibrator is checked
    // before the style.
    HapticFeedback::HapticFeedbackImpactVibrate(HapticFeedback::ImpactStyle(3));
    HapticFeedback::HapticFeedbackSelectionVibrate();
    EXPECT_THAT(platform.device.vibrations,
                ElementsAre(ElementsAre(0, 15), ElementsAre(0, 35, 165, 35), ElementsAre(0, 10)));
}

TEST_F(DeviceTest, SettingsPagesOpenByCategoryAndAMissingPageIsOnlyLogged) {
    using Category = DeviceSettings::Category;
    DeviceSettings::OpenSettings(Category::Advertising);
    DeviceSettings::OpenSettings(Category::Application);
    // A category with no page opens nothing and adds no error; the single error counted below
    // belongs to the page that the device lacks.
    DeviceSettings::OpenSettings(Category(2));
    platform.launcher.hasSettings = false;
    DeviceSettings::OpenSettings(Category::Application);
    EXPECT_EQ(TakeCaughtErrors().size(), 1);
    // Called directly, a missing page reaches the caller as an exception, unlike through
    // OpenSettings, which logs it and returns.
    EXPECT_THROW(DeviceSettings::OpenDeviceAdvertisingSettings(), NotSupportedError);
    using Page = ::Platform::Launcher::SettingsPage;
    EXPECT_THAT(platform.launcher.openedSettings, ElementsAre(Page::Advertising, Page::Application));
}

TEST_F(DeviceTest, AnAddressCannotAddFieldsToAMail) {
    // Refused are a blank address, one without an at sign, one with nothing before or after it,
    // one whose domain ends in a dot, and one that is only a query.
    for (const char* address : {"", "  ", "desk", "@example.org", "desk@", "desk@example.", "?to=a@example.org"}) {
        EXPECT_FALSE(Helper::EmailHelper::SendEmail(address, "", "")) << address;
    }
    // The texts go form-encoded, with "%20" for the spaces.
    Helper::EmailHelper::SendEmail(" desk@example.org ", "a b~*", "1+1");
    // A page's own escapes reach the mail application as the page wrote them.
    Helper::EmailHelper::SendEmail("help%2Bgame@example.org?bcc=spy@example.org", "", "");
    // In the first link the spaces around the address are gone, "~" has become "%7E", "+" has
    // become "%2B" and "*" stays. In the second, all from the question mark on is cut, so no bcc
    // field gets in, and "%2B" is not escaped again to "%252B". The refused addresses opened
    // nothing.
    EXPECT_THAT(platform.launcher.openedUrls, ElementsAre("mailto:desk@example.org?subject=a%20b%7E*&body=1%2B1",
                                                          "mailto:help%2Bgame@example.org?subject=&body="));
}

TEST_F(DeviceTest, SharingALinkLeavesTheFilesOutAndAnImageAlwaysAsksForAnApplication) {
    // Both a link and a file are passed; only the link ends up among the attachments.
    Helper::SocialSharingHelper::ShareAndroid("body", "subject", false, "", "https://example.org/a", {"/tmp/b.png"});
    Helper::SocialSharingHelper::ShareImage("look", "new record", "/data/shot.png");
    const auto& shared = platform.launcher.sharedItems;
    ASSERT_EQ(shared.size(), 2);
    EXPECT_EQ(std::tie(shared[0].subject, shared[0].body), std::tuple("subject", "body"));
    EXPECT_THAT(shared[0].attachments, ElementsAre("https://example.org/a"));
    EXPECT_EQ(shared[0].chooserTitle, std::nullopt);
    EXPECT_THAT(shared[1].attachments, ElementsAre("file:///data/shot.png"));
    EXPECT_EQ(shared[1].chooserTitle, "Select app to share with");
}

}
}
