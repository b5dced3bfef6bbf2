/*
 * Runs the clients of device plugins against scripts that list plugin events and their messages. A
 * client's request starts the script, frames carry the events over, and the tests see which
 * callbacks were reached. The install referrer is also kept in the preferences, which outlive a
 * relaunch, so whether the plugin is asked again depends on what an earlier launch stored there.
 */
#include "base/uri.h"
#include "framework/foundation/bouncy_castle.h"
#include "framework/foundation/device/advertising_identifier.h"
#include "framework/foundation/device/firebase_managers.h"
#include "framework/foundation/device/install_referrer.h"
#include "support/framework/framework_test.h"

namespace Testing {
namespace {

using namespace Zelvoran;
using testing::ElementsAre;

class PluginClientsTest : public FrameworkTest {
public:
    // Returns what has arrived after three frames; an empty list means that the callback was not
    // called. The callback shares ownership of the list, so a later call would still find it
    // alive.
    std::vector<InstallReferrer::Result> AskForReferrer() {
        const auto results = MakeShared<std::vector<InstallReferrer::Result>>();
        InstallReferrer::Activate([results](InstallReferrer::Result result) { results->push_back(result); });
        RunFrames(3);
        return *results;
    }
};

TEST_F(PluginClientsTest, TheReferrerIsDecodedOnceAndThenComesFromTheStoreAsItWas) {
    platform.installReferrer.script = {{"OnSetup", "0"},
                                       {"OnGet", R"({"referrerUrl": "a=0&a=1+2&b=x%20y&c&=d&e=f=g"})"}};
    // The last "a" wins and its plus sign stays a plus, while "%20" becomes a space. Dropped are
    // "c", which has no value, "=d", which has no name, and "e=f=g", which has two equals signs.
    EXPECT_EQ(AskForReferrer().at(0).ParameterMap, (OrderedMap<std::string, std::string>{{"a", "1+2"}, {"b", "x y"}}));
    Relaunch();
    // The result read from the store has no parameters: they are filled in only when the plugin
    // itself answers. The count of one call shows that it was not asked again.
    EXPECT_TRUE(AskForReferrer().at(0).ParameterMap.empty());
    EXPECT_EQ(platform.installReferrer.calls, 1);
}

TEST_F(PluginClientsTest, AnUnreadableReferrerIsNeverDeliveredAndTheStoreIsAskedAgain) {
    // Swaps in the broken answer and keeps the platform's original script for the second launch.
    const auto working = std::exchange(platform.installReferrer.script, {{"OnGet", "{broken"}});
    EXPECT_TRUE(AskForReferrer().empty());
    // The text is stored before it proves unreadable. The next launch finds it, cannot use it and
    // asks the plugin again, hence two calls in all.
    EXPECT_EQ(platform.preferences.GetString(InstallReferrer::ResultKey), "{broken");

    platform.installReferrer.script = working;
    Relaunch();
    const std::vector<InstallReferrer::Result> asked = AskForReferrer();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].ReferrerUrl, "utm_medium=organic");
    EXPECT_EQ(asked[0].ParameterMap.At("utm_medium"), "organic");
    EXPECT_EQ(platform.installReferrer.calls, 2);
    TakeCaughtErrors();
}

TEST_F(PluginClientsTest, APluginFailureDropsTheCallbackForTheLaunch) {
    for (const char* failure : {"OnSetup", "OnError", "OnDisconnect"}) {
        Relaunch();
        // A good answer follows each failure, so an empty result means that the callback was
        // dropped and not just that no answer came.
        platform.installReferrer.script = {{failure, "2"}, {"OnGet", R"({"ReferrerUrl":"a=1"})"}};
        EXPECT_TRUE(AskForReferrer().empty()) << failure;
        // Clears the stored referrer; otherwise the next round could be served from the store
        // instead of the plugin.
        platform.preferences.DeleteAll();
    }
    // A setup message that is not a number does not count as a failure. There is no relaunch here:
    // the new request brings its own callback, which is called.
    platform.installReferrer.script = {{"OnSetup", "not a code"}, {"OnGet", R"({"ReferrerUrl":"a=1"})"}};
    EXPECT_EQ(AskForReferrer().size(), 1);
}

TEST_F(PluginClientsTest, CampaignDataOpensOnlyWithItsKey) {
    BouncyCastle cipher;
    cipher.SetRandomKey();
    cipher.SetTextMessage(R"({"campaign_name": "Spring"})");
    cipher.Encrypt();
    // The data leaves out the first 32 hex digits, or 16 bytes, of the cipher's message; the nonce
    // travels in a field of its own.
    const Json source = Json::Object({{"data", cipher.HexMessage().substr(32)}, {"nonce", cipher.HexNonce()}});
    InstallReferrer::Result result;
    // A link may carry campaign data in the clear, but only what decrypts counts.
    const Json forged = Json::Object({{"campaign_name", "Forged"}});
    result.ReferrerUrl = "utm_content=" + EscapeUrl(Json::Object({{"source", source}, {"Decoded", forged}}).ToString());
    result.Decode();
    EXPECT_FALSE(result.Facebook.value().Decoded);

    // A wrong key costs one caught error and leaves the result empty, so the right key can still
    // be tried on the same object.
    result.Facebook.value().Decode(std::string(64, '0'));
    EXPECT_FALSE(result.Facebook->Decoded);
    EXPECT_EQ(TakeCaughtErrors().size(), 1);
    result.Facebook->Decode(cipher.HexKey());
    EXPECT_EQ(result.Facebook->Decoded.value().CampaignName, "Spring");
}

TEST_F(PluginClientsTest, EachIdentifierRequestGetsItsOwnAnswer) {
    // The log event must not count as an answer, and the limited one brings an id without
    // tracking, so " tracked" is not appended.
    platform.advertisingIdentifier.script = {{"Log", "ignored"}, {"OnLimited", "id"}};
    std::vector<std::string> answers;
    for (const std::string asker : {"first ", "second "}) {
        // Takes the asker by value because the loop variable is gone when the answers arrive.
        AdvertisingIdentifier::Request([&answers, asker](const std::string& id, bool tracking, const std::string&) {
            answers.push_back(asker + id + (tracking ? " tracked" : ""));
        });
    }
    RunFrames(3);
    EXPECT_THAT(answers, ElementsAre("first id", "second id"));
    EXPECT_FALSE(Engine::FindObject("AdvertisingIdentifier"));
}

TEST_F(PluginClientsTest, CrashReportsStartOffAndLogOnlyWhenTheSdkIsUsable) {
    using Status = Platform::AnalyticsDependencies::Status;
    for (const Status status : {Status::Unavailable, Status::Available}) {
        Relaunch();
        // Set between relaunch and boot, so that the manager already meets this status when it
        // starts.
        platform.analyticsDependencies.status = status;
        Boot<FirebaseCrashlyticsManager>();
        RunFrames(3);
        std::optional<bool> usable;
        // No frame runs before the check, so a callback registered after the status is known must
        // be called at once.
        GetManager<FirebaseManager>()->RegisterActivation([&](bool answer) { usable = answer; });
        EXPECT_EQ(usable, status == Status::Available);
        EXPECT_FALSE(platform.crashReporter.isCollecting);
    }
    // One line for two launches: the one with the SDK unavailable wrote nothing.
    EXPECT_THAT(platform.crashReporter.lines, ElementsAre("FirebaseCrashlyticsManager: Activated"));
}

}
}
