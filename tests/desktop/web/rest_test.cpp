/*
 * Tests RestManager from building a request to reading its answer, over a real web client and a
 * server on this machine. The fixture provides the web client, boots the manager and makes a REST
 * client for the server's /api address. Answers arrive while frames run, so Fetch and the tests
 * wait with Await, which runs frames and lets real time pass. Note makes actions that write a word
 * into heard, and the tests on queues and aborting read the order of events from there.
 */
#include "framework/services/networking/rest_manager.h"

#include "desktop/curl_http.h"
#include "framework/content/json/json_dot_net_helper.h"
#include "support/framework/framework_test.h"
#include "support/platform/loopback_server.h"

namespace Testing {
namespace {

using namespace Zelvoran;
using namespace Zelvoran::Networking;
using Status = RestManager::ResponseStatus;
using testing::ElementsAre;
using testing::HasSubstr;

struct Tally {
    // Ties the JSON key "ok" to the field, so {"ok":5} is written from Tally{5} and read back the
    // same way.
    static void Describe(Reflect<Tally>& type) { type.Field("ok", &Tally::ok); }
    int ok = 0;
};

// Used on both sides: given to a request it writes the body, and added to the client it reads
// answers. The object comes as an untyped pointer, so the ValueType passed with it must describe
// that same object.
class JsonReader : public RestManager::JsonSerialiserCommon {
public:
    std::string Serialise(const ValueType& type, const void* requestObject) override {
        CustomContractResolver resolver;
        return JsonDotNetHelper::Write(type, requestObject, {resolver}).ToString();
    }
    void Deserialise(std::string_view responseData, const ValueType& type, void* responseObject) override {
        CustomContractResolver resolver;
        JsonDotNetHelper::Read(type, responseObject, responseData, {resolver}, true);
    }
};

// The prefixes include the method, so /api/plain is special for POST alone. The default answer
// carries both "EC: 7" and "ec: 9"; the error code is expected to be 7, so the lower-case header
// must not take its place.
LoopbackServer::Reply Route(const std::string& request) {
    if (request.starts_with("GET /api/cut")) return {"HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nhalf"};
    if (request.starts_with("POST /api/plain"))
        return LoopbackServer::Answer(200, "{\"ok\":2}", "Content-Type: text/plain\r\n");
    if (request.starts_with("GET /api/busy")) return LoopbackServer::Answer(503, "try later", "EC: 12\r\n");
    if (request.starts_with("GET /api/stall")) return {"HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nhalf", true};
    return LoopbackServer::Answer(200, "{\"ok\":1}", "Content-Type: application/json\r\nEC: 7\r\nec: 9\r\n");
}

class RestTest : public FrameworkTest {
public:
    RestTest() {
        // Provided before Boot, so that the web client is already there when the manager starts.
        platform.services.Provide<Platform::Http>(std::make_shared<Desktop::CurlHttp>());
        Boot<RestManager>();
        client = GetManager<RestManager>()->CreateClient(server.Url("/api"), RestManager::SubSystem::Orvane, false);
    }

    // Returns an empty pointer when no answer came within the five seconds of Await. The cancel
    // action is left empty, so a cancelled request would look the same.
    Shared<RestManager::IResponse> Fetch(const std::string& resource) {
        Shared<RestManager::IResponse> answer;
        client->CreateRequest(resource, RestManager::RequestMethod::Get)
            ->Send([&](const auto& got) { answer = got; }, {});
        Await([&] { return answer.HasObject(); });
        return answer;
    }
    /// Transfers take real time, which the simulated frames do not.
    bool Await(const std::function<bool()>& condition) {
        // Measured on the steady clock, since the number of frames says nothing about how far a
        // transfer has come.
        const auto limit = std::chrono::steady_clock::now() + 5s;
        while (!condition() && std::chrono::steady_clock::now() < limit) {
            RunFrames();
            std::this_thread::sleep_for(1ms);
        }
        // Asked once more, so that a condition met in the last turn before the limit still counts.
        return condition();
    }
    // Takes any arguments, so the same kind of action serves for answers, which pass one, and for
    // cancellations, which pass none.
    auto Note(std::string word) {
        return [this, word](const auto&...) { heard.push_back(word); };
    }

    LoopbackServer server{Route};
    Shared<RestManager::IClient> client;
    std::vector<std::string> heard;
};

TEST_F(RestTest, BuildsTheCallAndReadsTheAnswer) {
    const auto request = client->CreateRequest("/stations/{id}", RestManager::RequestMethod::Merge);
    // Values are escaped for the address: "a b" becomes a%20b in the path, and "2&3" becomes
    // 2%263, because a bare & would start another parameter.
    request->AddUrlSegmentParameter("id", "a b");
    request->AddQueryParameter("page", "2&3");
    request->AddHeader("X-Badge", "12");
    request->AddJsonBody("{\"n\":1}");
    EXPECT_EQ(request->Uri(), server.Url("/api/stations/a%20b?page=2%263"));
    // Content lists the values unescaped, in the order they were added and with spaces between:
    // segment, query, header, body.
    EXPECT_EQ(request->Content(), "a b 2&3 12 {\"n\":1}");
    Shared<RestManager::IResponse> answer;
    request->Send([&](const auto& got) { answer = got; }, {});
    // Send returns before the answer is there; the action runs in a later frame.
    EXPECT_FALSE(answer.HasObject());
    ASSERT_TRUE(Await([&] { return answer.HasObject(); }));
    EXPECT_THAT(server.Requests().at(0), HasSubstr("MERGE /api/stations/a%20b?page=2%263 HTTP/1.1"));
    EXPECT_THAT(server.Requests().at(0), HasSubstr("X-Badge: 12"));
    // No such header was added by hand: it comes with AddJsonBody.
    EXPECT_THAT(server.Requests().at(0), HasSubstr("Content-Type: application/json"));
    EXPECT_EQ(answer->Status(), Status::Completed);
    EXPECT_EQ(answer->StatusCodeValue(), 200);
    EXPECT_EQ(answer->Content(), "{\"ok\":1}");
    EXPECT_EQ(answer->ErrorCode(), "7");
}

TEST_F(RestTest, TypedAnswersAreReadByTheSerialiserOfTheirContentType) {
    client->AddResponseSerialiser(MakeShared<JsonReader>());
    std::vector<int> read;
    for (const std::string resource : {"/tally", "/plain"}) {
        const auto request = client->CreateRequest(resource, RestManager::RequestMethod::Post);
        // Set before AddBody, which is given an object and needs a serialiser to turn it into
        // text.
        request->JsonSerialiser(MakeShared<JsonReader>());
        request->AddBody(Tally{5});
        request->Send<Tally>(
            [&](const Shared<RestManager::IResponseOf<Tally>>& answer) {
                // The answer to /plain is valid JSON but labelled text/plain, for which no
                // serialiser was added. Data then throws, and -1 is noted where reading the body
                // would have given 2.
                try {
                    read.push_back(answer->Data().ok);
                } catch (const InvalidOperationError&) {
                    read.push_back(-1);
                }
            },
            {});
    }
    ASSERT_TRUE(Await([&] { return read.size() == 2; }));
    // The two requests run side by side without a queue, so either may finish first.
    EXPECT_THAT(read, testing::UnorderedElementsAre(1, -1));
    EXPECT_THAT(server.Requests().at(0), HasSubstr("{\"ok\":5}"));

    const auto queue = GetManager<RestManager>()->CreateQueue();
    queue->QueueRequest<Tally>(
        client->CreateRequest("/tally", RestManager::RequestMethod::Get),
        [&](const Shared<RestManager::IResponseOf<Tally>>& answer) { read.push_back(answer->Data().ok * 10); }, {});
    ASSERT_TRUE(Await([&] { return read.size() == 3; }));
    // The default answer holds 1, and the queued action multiplies it by 10, which tells this
    // reading apart from the earlier ones.
    EXPECT_EQ(read.back(), 10);
    EXPECT_EQ(queue->Count(), 0);
}

// Timeouts are given in seconds. 1.5 is 1,500 ms and survives unchanged, while 0.0005 is half a
// millisecond and becomes 0.
TEST_F(RestTest, TimeoutsAreWholeMilliseconds) {
    client->Timeout(1.5);
    client->ReadWriteTimeout(0.0005);
    EXPECT_EQ(client->Timeout(), 1.5);
    EXPECT_EQ(client->ReadWriteTimeout(), 0);
}

TEST_F(RestTest, FailuresArriveAsAnswersThatHoldNoContent) {
    // /stall sends half its body and then keeps the connection open, so this limit of 300 ms is
    // what ends it.
    client->ReadWriteTimeout(0.3);
    const auto stalled = Fetch("/stall");
    ASSERT_TRUE(stalled.HasObject());
    EXPECT_EQ(stalled->Status(), Status::TimedOut);
    // A timeout has neither content nor an error object. The cut answer below does have an error,
    // but no error code, even though its status line had arrived.
    EXPECT_THROW(stalled->Content(), InvalidOperationError);
    EXPECT_THROW(stalled->Error(), InvalidOperationError);

    const auto cut = Fetch("/cut");
    ASSERT_TRUE(cut.HasObject());
    EXPECT_EQ(cut->Status(), Status::Error);
    EXPECT_FALSE(cut->Error()->Message.empty());
    EXPECT_THROW(cut->ErrorCode(), InvalidOperationError);

    // A refusal by the server is a whole answer, with its status and error code.
    const auto busy = Fetch("/busy");
    ASSERT_TRUE(busy.HasObject());
    EXPECT_EQ(busy->Status(), Status::Completed);
    EXPECT_EQ(busy->StatusCodeValue(), 503);
    EXPECT_EQ(busy->Content(), "try later");
    EXPECT_EQ(busy->ErrorCode(), "12");

    // A client for another address, where the connection itself fails: that is an Error as well,
    // not an exception from Send.
    client = GetManager<RestManager>()->CreateClient("http://127.0.0.1:1", RestManager::SubSystem::Orvane, false);
    EXPECT_EQ(Fetch("/")->Status(), Status::Error);
}

TEST_F(RestTest, TheQueueSendsOneAtATimeAndGoesOnAfterAThrowingAction) {
    const auto queue = GetManager<RestManager>()->CreateQueue();
    // Makes a new request for each entry of the queue.
    const auto request = [&] { return client->CreateRequest("/", RestManager::RequestMethod::Get); };
    queue->QueueRequest(
        request(),
        [this](const auto&) {
            heard.push_back("first");
            throw InvalidOperationError("bad answer");
        },
        Note("cancel first"));
    const auto second = queue->QueueRequest(request(), Note("second"), Note("cancel second"));
    queue->QueueRequest(request(), Note("third"), Note("cancel third"));
    // The second entry is still waiting behind the first, so its cancel action runs inside Cancel,
    // before any answer. Cancelling again returns false and does not run the action twice.
    EXPECT_TRUE(second->Cancel());
    EXPECT_FALSE(second->Cancel());
    EXPECT_THAT(heard, ElementsAre("cancel second"));
    ASSERT_TRUE(Await([&] { return heard.size() == 3; }));
    EXPECT_THAT(heard, ElementsAre("cancel second", "first", "third"));
    // The error thrown by the first action is caught and collected, and neither stops the queue
    // nor triggers "cancel first".
    EXPECT_EQ(TakeCaughtErrors().size(), 1u);
    // The cancelled entry was never sent: only the first and the third reached the server.
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(RestTest, TheQueueRefusesAMissingRequestAndGoesOn) {
    const auto queue = GetManager<RestManager>()->CreateQueue();
    // The refusal comes from the call itself. Count stays 0 and neither action runs, so no empty
    // entry is left to block the next request.
    EXPECT_THROW(queue->QueueRequest(nullptr, Note("nothing"), Note("cancel nothing")), ArgumentNullError);
    EXPECT_EQ(queue->Count(), 0);
    queue->QueueRequest(client->CreateRequest("/", RestManager::RequestMethod::Get), Note("next"), Note("cancel next"));
    ASSERT_TRUE(Await([&] { return heard.size() == 1; }));
    EXPECT_THAT(heard, ElementsAre("next"));
}

TEST_F(RestTest, TheQueueGoesOnAfterACancelActionThatThrows) {
    const auto queue = GetManager<RestManager>()->CreateQueue();
    const auto stuck =
        queue->QueueRequest(client->CreateRequest("/stall", RestManager::RequestMethod::Get), Note("stuck"), [this] {
            heard.push_back("cancel stuck");
            throw InvalidOperationError("bad cancel");
        });
    queue->QueueRequest(client->CreateRequest("/", RestManager::RequestMethod::Get), Note("next"), Note("cancel next"));
    // Gives the stalled request some frames in which to start, so that Cancel meets the entry at
    // the head of the queue.
    RunFrames(3);
    // Still returns true although the cancel action throws. The error is collected, and the queue
    // must drop the entry, or "next" would wait for ever behind a transfer that never ends.
    EXPECT_TRUE(stuck->Cancel());
    ASSERT_TRUE(Await([&] { return heard.size() == 2; }));
    EXPECT_THAT(heard, ElementsAre("cancel stuck", "next"));
    EXPECT_EQ(TakeCaughtErrors().size(), 1u);
    EXPECT_EQ(queue->Count(), 0);
}

TEST_F(RestTest, AbortingReportsCancellation) {
    // Created before the client is released but sent after it, while the other request is already
    // under way at that moment.
    const auto never = client->CreateRequest("/stall", RestManager::RequestMethod::Get);
    const auto running = client->CreateRequest("/stall", RestManager::RequestMethod::Get);
    running->Send(Note("answer"), Note("cancel running"));
    RunFrames(5);
    client->Release();
    never->Send(Note("answer"), Note("cancel never"));
    // A request sent after Release is cancelled inside Send. The running one is told later, in a
    // frame, so its word is not here yet.
    EXPECT_THAT(heard, ElementsAre("cancel never"));
    Await([&] { return heard.size() >= 2; });
    // Some more frames, in which a late answer would still show up in heard.
    RunFrames(3);
    EXPECT_THAT(heard, testing::Contains("cancel running"));
    EXPECT_THAT(heard, testing::Not(testing::Contains("answer")));
}

}
}
