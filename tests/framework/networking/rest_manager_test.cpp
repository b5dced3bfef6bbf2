#include "framework/services/networking/rest_manager.h"

#include "support/framework/framework_test.h"

namespace Testing {
namespace {

using namespace Zelvoran::Networking;
using testing::ElementsAre;

class RestRequestTest : public FrameworkTest {
public:
    RestRequestTest() {
        Boot<RestManager>();
        platform.http.responses["https://duty.test/api/roster"] = {.body = "{}"};
        client = GetManager<RestManager>()->CreateClient("https://duty.test/api");
    }

    Shared<RestManager::IRequest> Roster() { return client->CreateRequest("roster", RestManager::RequestMethod::Get); }
    auto Note(std::string word) {
        return [this, word](const auto&...) { heard.push_back(word); };
    }

    Shared<RestManager::IClient> client;
    std::vector<std::string> heard;
};

TEST_F(RestRequestTest, AnAnswerAlreadyOnItsWayCannotBeCancelled) {
    Shared<Zelvoran::IHandle> second;
    Roster()->Send(
        [&](const auto&) {
            heard.push_back("first");
            heard.push_back(second->Cancel() ? "cancelled second" : "second goes on");
        },
        Note("cancel first"));
    second = Roster()->Send(Note("second"), Note("cancel second"));
    RunFrames(3);
    EXPECT_THAT(heard, ElementsAre("first", "second goes on", "second"));
    EXPECT_FALSE(second->Cancel());
}

TEST_F(RestRequestTest, ARequestOfAReleasedClientReportsCancellationAtOnce) {
    const auto early = Roster();
    client->Release();
    early->Send(Note("early answer"), Note("early cancelled"));
    Roster()->Send(Note("late answer"), Note("late cancelled"));
    EXPECT_THAT(heard, ElementsAre("early cancelled", "late cancelled"));
    RunFrames(3);
    EXPECT_THAT(heard, ElementsAre("early cancelled", "late cancelled"));
    EXPECT_THAT(platform.http.requests, testing::IsEmpty());
}

}
}
