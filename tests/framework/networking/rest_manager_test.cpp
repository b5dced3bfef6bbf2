/*
 * Sends requests through a client for one base address on the test's HTTP platform and records in
 * one list which callbacks ran, in what order. Answers are awaited with RunFrames, so the tests
 * can look at the state both right after a send and once the answer is in. The last test needs no
 * manager: it drives the serialiser adapter over a small stub.
 */
#include "framework/services/networking/rest_manager.h"

#include "framework/services/networking/orvane_client.h"

#include "support/framework/framework_test.h"

namespace Testing {
namespace {

using namespace Zelvoran::Networking;
using testing::ElementsAre;

class RestRequestTest : public FrameworkTest {
public:
    RestRequestTest() {
        Boot<RestManager>();
        // The key is the client's base address, a slash and the path that Roster() asks for; if
        // one of the three changes, the request no longer meets this answer.
        platform.http.responses["https://duty.test/api/roster"] = {.body = "{}"};
        client =
            GetManager<RestManager>()->CreateClient("https://duty.test/api", RestManager::SubSystem::Orvane, false);
    }

    Shared<RestManager::IRequest> Roster() { return client->CreateRequest("roster", RestManager::RequestMethod::Get); }
    // The callback accepts whatever arguments it is given, so it serves both as answer and as
    // cancel action. It copies the word but holds the fixture by pointer, so it must not run after
    // the test has ended.
    auto Note(std::string word) {
        return [this, word](const auto&...) { heard.push_back(word); };
    }

    Shared<RestManager::IClient> client;
    std::vector<std::string> heard;
};

TEST_F(RestRequestTest, AnAnswerAlreadyOnItsWayCannotBeCancelled) {
    // Declared ahead of the first request because that request's answer reads it by reference. The
    // answer runs inside RunFrames, when the handle has been assigned; an answer given within Send
    // would find it empty.
    Shared<Zelvoran::IHandle> second;
    Roster()->Send(
        [&](const auto&) {
            heard.push_back("first");
            heard.push_back(second->Cancel() ? "cancelled second" : "second goes on");
        },
        Note("cancel first"));
    second = Roster()->Send(Note("second"), Note("cancel second"));
    RunFrames(3);
    // The second request refuses to be cancelled although its own answer has not been heard yet,
    // and neither cancel note appears.
    EXPECT_THAT(heard, ElementsAre("first", "second goes on", "second"));
    EXPECT_FALSE(second->Cancel());
}

TEST_F(RestRequestTest, ARequestOfAReleasedClientReportsCancellationAtOnce) {
    // One request is made before the release and one after it. Both report cancellation within
    // Send, before a frame has run, and neither reaches the platform.
    const auto early = Roster();
    client->Release();
    early->Send(Note("early answer"), Note("early cancelled"));
    Roster()->Send(Note("late answer"), Note("late cancelled"));
    EXPECT_THAT(heard, ElementsAre("early cancelled", "late cancelled"));
    RunFrames(3);
    EXPECT_THAT(heard, ElementsAre("early cancelled", "late cancelled"));
    EXPECT_THAT(platform.http.requests, testing::IsEmpty());
}

// Nobody waits for the answer, yet the request is done with when it comes.
TEST_F(RestRequestTest, ARequestSentWithoutAnActionLeavesItsClientWhenAnswered) {
    // A reference to the client's live list: it shows one entry after Send and none after the
    // answer, without being fetched again.
    const auto& requests = client.As<RestManager::OrvaneClient>()->requestList;
    Roster()->Send({}, Note("cancelled"));
    EXPECT_EQ(requests.size(), 1u);
    RunFrames(3);
    EXPECT_THAT(requests, testing::IsEmpty());
    EXPECT_THAT(heard, testing::IsEmpty());
    EXPECT_THAT(platform.http.requests, testing::SizeIs(1));
}

// The web client reads and sets the serialiser's settings through the adapter, but its content type is fixed.
TEST(OrvaneSerialiserTest, PassesSettingsThroughAndRefusesANewContentType) {
    struct Plain : RestManager::JsonSerialiserCommon {
        std::string Serialise(const Zelvoran::ValueType&, const void*) override { return "{}"; }
        void Deserialise(std::string_view, const Zelvoran::ValueType&, void*) override {}
    };
    const auto plain = Zelvoran::MakeShared<Plain>();
    OrvaneSerialiser adapter(plain);
    adapter.DateFormat("yyyy-MM-dd");
    adapter.RootElement("roster");
    // Written through the adapter and read from the wrapped serialiser, which shows that the
    // adapter keeps no date format of its own.
    EXPECT_EQ(plain->DateFormat(), "yyyy-MM-dd");
    EXPECT_EQ(adapter.RootElement(), "roster");
    EXPECT_EQ(adapter.ContentType(), "application/json");
    EXPECT_THROW(adapter.ContentType("text/plain"), Zelvoran::InvalidOperationError);
    EXPECT_EQ(adapter.ContentType(), "application/json");
}

}
}
