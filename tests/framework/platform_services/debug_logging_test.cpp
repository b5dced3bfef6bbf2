/*
 * Checks the filter that stands before the logger's handler, the log file that mirrors it and the
 * gathering of category names. A message goes from Logger::Log through the filter to the handler
 * behind it, here a recorder, and to the file once a configuration that asks for one is activated.
 * The enabled categories are shared by the whole process state of a test, so each log call depends
 * on the settings made above it.
 */
#include "framework/content/io/file.h"
#include "framework/foundation/debug_logging_configuration.h"
#include "support/engine/runtime_test.h"

namespace Testing {
namespace {

using namespace Zelvoran;
using Engine::Logger;

using DebugLoggingTest = RuntimeTest;

TEST_F(DebugLoggingTest, TheLogIsFilteredByCategoryAndMirroredToARotatedFile) {
    const DebugLogging::CategoryAttribute desk("Desk");
    const DebugLogging::CategoryAttribute yard("Yard");
    // The handler owns a share of the list, so it may stay in the logger after the test body has
    // returned.
    const auto passed = std::make_shared<std::vector<std::string>>();
    Logger& logger = Engine::Slot<Logger>();
    // Has to be in place before RegisterHandler, so that the recorder stands behind the filter and
    // receives what the filter lets through.
    logger.ReplaceHandler([passed](LogType, const auto&, const std::string& message) { passed->push_back(message); });

    // Both calls give the same object, and the recorder hears "Registered handler" just once, so
    // registering again does not stack a second filter.
    EXPECT_EQ(&DebugLogging::RegisterHandler(), &DebugLogging::RegisterHandler());
    logger.Log(LogType::Log, desk, "plain log of a known category");
    logger.Log(LogType::Log, "Unknown", "counts as uncategorised");
    // With an empty set of log types even an error of this category is dropped, while an exception
    // still gets through.
    DebugLogging::EnableCategorySet({yard}, DebugLogging::LogTypeFlags(), true);
    logger.Log(LogType::Error, yard, "switched off");
    logger.Log(LogType::Exception, yard, "always");
    EXPECT_THAT(*passed, testing::ElementsAre("Registered handler", "counts as uncategorised", "always"));

    const auto folder = Io::SystemPath::GetPersistentDataPath("Zelvoran");
    Io::Directory::EnsureExists(folder);
    // The known text tells the rotated file from the new one in the checks below.
    Io::File::WriteAllText(folder.AppendRelativePath("DebugLogging.log"), "earlier");
    const auto configuration = Engine::CreateAsset<DebugLoggingConfiguration>();
    configuration->logToFile = true;
    configuration->logEnabledCategoryList = {desk};
    configuration->Activate();
    logger.Log(LogType::Log, desk, "opened");
    // The same kind of message without a known category passed earlier; now that the list names
    // just one category, it is dropped from recorder and file alike.
    logger.Log(LogType::Log, "hidden now");
    // A second activation must not rotate again: the old file would then hold "Log: Desk: opened"
    // instead of "earlier".
    configuration->Activate();
    EXPECT_EQ(passed->back(), "opened");
    EXPECT_EQ(Io::File::ReadAllText(folder.AppendRelativePath("DebugLogging.log")), "Log: Desk: opened\n");
    EXPECT_EQ(Io::File::ReadAllText(folder.AppendRelativePath("DebugLogging.log.old")), "earlier");
}

TEST_F(DebugLoggingTest, EveryClassThatCarriesTheMarkerIsACategory) {
    // Plain classes that log, through the marker or a base that has it, and components that no scene names.
    const std::set<std::string> categories = DebugLogging::Categories();
    for (const char* name :
         {"Zelvoran.Iap.IapListener", "Zelvoran.Iap.AndroidListener", "Zelvoran.Iap.AppleListener",
          "Zelvoran.Iap.StandAloneListener", "Zelvoran.AssetManagement.AssetNameGathering",
          "Zelvoran.AssetBundleManager.DefaultDownloader", "Zelvoran.Utilities.Adverts.AppLovinMaxAdvertPlatform",
          "Zelvoran.Analytics.FirebaseAnalyticsController", "Zelvoran.Social.FacebookSocialPlatform",
          "Zelvoran.Social.SocialScorePlatform", "Zelvoran.Social.SocialManager", "Zelvoran.Networking.RestManager",
          "Zelvoran.Execution.UpdateExecutor", "Zelvoran.Ui.LoadingScreenManager",
          "Zelvoran.Ui.UiInteractablePopulator"}) {
        EXPECT_TRUE(categories.contains(name)) << name;
    }

    // Made after the first gathering, which therefore did not meet the reserved name. The recorder
    // is installed later still, so the one error it holds comes from the second call of
    // Categories.
    const DebugLogging::CategoryAttribute reserved(DebugLogging::internalCategory);
    const auto errors = std::make_shared<std::vector<std::string>>();
    Engine::Slot<Logger>().ReplaceHandler([errors](LogType type, const auto&, const std::string& message) {
        if (type == LogType::Error) errors->push_back(message);
    });
    DebugLogging::Categories();
    EXPECT_THAT(*errors, testing::ElementsAre("Cannot use Zelvoran.DebugLogging as a category name"));
}

TEST_F(DebugLoggingTest, TheFileIsRotatedOnceAlsoWithNothingBehindTheFilter) {
    // Leaves no handler behind the filter, so the file is the place where the message can be
    // checked.
    DebugLogging::EmbedHandler({});
    const auto configuration = Engine::CreateAsset<DebugLoggingConfiguration>();
    configuration->logToFile = true;
    configuration->Activate();
    Engine::Slot<Logger>().Log(LogType::Error, "kept");
    configuration->Activate();
    const auto folder = Io::SystemPath::GetPersistentDataPath("Zelvoran");
    // A line has the log type, then the category if there is one, then the message. This message
    // has no category, so that part is left out.
    EXPECT_EQ(Io::File::ReadAllText(folder.AppendRelativePath("DebugLogging.log")), "Error: kept\n");
    // No log file existed at the first activation, so an old file could only come from a wrong
    // rotation at the second.
    EXPECT_FALSE(Io::File::Exists(folder.AppendRelativePath("DebugLogging.log.old")));
}

}
}
