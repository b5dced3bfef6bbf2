/*
 * Runs a real Desktop::CurlHttp against a server on this machine, whose Route picks the answer by
 * the start of the request. The fixture's Send starts a transfer and keeps its callback's results
 * in answers; nothing arrives there until Pump runs, so Fetch sends, pumps and then returns the
 * first answer. Tests tighten the client's limits by writing to its public fields. Googletest
 * builds a new fixture for each test, so these changes do not leak into the next one.
 */
#include "desktop/curl_http.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

#include "desktop/files.h"
#include "support/platform/loopback_server.h"
#include "support/platform/temporary_folder.h"

namespace Testing {
namespace {

using namespace Platform;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// The first matching prefix wins, and a request that matches none, with any method, gets "hello"
// with the header EC: 7. A reply in braces is sent as raw bytes; a second value of true keeps the
// connection open afterwards, which makes the difference between /cut and /stall.
LoopbackServer::Reply Route(const std::string& request) {
    // Promises 8 bytes and sends 4, so a transfer can be cut short or stall at exactly half.
    const std::string half = "HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nhalf";
    if (request.starts_with("GET /cut")) return {half};
    if (request.starts_with("GET /stall")) return {half, true};
    if (request.starts_with("GET /missing")) return LoopbackServer::Answer(404, "no such page");
    if (request.starts_with("GET /moved")) return LoopbackServer::Answer(302, "", "Location: /\r\n");
    if (request.starts_with("GET /trap")) return LoopbackServer::Answer(302, "", "Location: file:///etc/passwd\r\n");
    if (request.starts_with("GET /old")) return {"hello\r\n"};
    if (request.starts_with("GET /nothing")) return {""};
    if (request.starts_with("GET /silent")) return {"", true};
    // One header line of 2 << 20 = 2,097,152 characters, against the many short lines of the next
    // route: the two end in different error messages.
    if (request.starts_with("GET /long-header"))
        return LoopbackServer::Answer(200, "", "X: " + std::string(2 << 20, 'a') + "\r\n");
    if (request.starts_with("GET /many-headers")) {
        std::string headers;
        // Ten lines of 107 bytes and ninety of 108 make 10,790 bytes. No line is long by itself,
        // so only a limit on the sum, such as the 4,096 bytes set below, can stop them.
        for (int line = 0; line < 100; ++line)
            headers += "X-" + std::to_string(line) + ": " + std::string(100, 'a') + "\r\n";
        return LoopbackServer::Answer(200, "", headers);
    }
    if (request.starts_with("GET /big")) return LoopbackServer::Answer(200, std::string(2000, 'b'));
    // Without a length, the body ends when the connection closes.
    if (request.starts_with("GET /endless")) return {"HTTP/1.1 200 OK\r\n\r\n" + std::string(2000, 'b')};
    return LoopbackServer::Answer(200, "hello", "EC: 7\r\n");
}

class CurlHttpTest : public testing::Test {
public:
    // Forgets the answers of an earlier request, then checks that the callback does not run inside
    // Send itself, not even for an address that is refused.
    Shared<HttpTransfer> Send(HttpRequest request) {
        answers.clear();
        const auto transfer = http.Send(request, [this](const HttpResponse& answer) { answers.push_back(answer); });
        EXPECT_TRUE(answers.empty());
        return transfer;
    }
    // Gives up after 10,000 turns of at least 1 ms, so ten seconds or more, and does not say
    // whether the condition was met; callers check that themselves.
    void PumpUntil(const std::function<bool()>& condition) {
        for (int turn = 0; turn < 10'000 && !condition(); ++turn) {
            http.Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    HttpResponse Fetch(HttpRequest request) {
        Send(std::move(request));
        PumpUntil([&] { return !answers.empty(); });
        // If nothing came, at() throws and fails the test instead of reading from an empty vector.
        return answers.at(0);
    }

    TemporaryFolder folder;
    LoopbackServer server{Route};
    Desktop::CurlHttp http;
    std::vector<HttpResponse> answers;
};

// RTLD_NOLOAD makes dlopen return a handle only when the library is already in the process, so
// asking does not load it.
bool IsWebLibraryOpen() { return dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD) != nullptr; }

// Before any test has run.
const bool isWebLibraryOpenAtStart = IsWebLibraryOpen();

TEST_F(CurlHttpTest, TheWebLibraryIsOpenedByTheFirstRequestAlone) {
    // The constant was set while the program's globals were initialised. Had it been true, the
    // library would have come in at start-up and the checks below would prove nothing.
    EXPECT_FALSE(isWebLibraryOpenAtStart) << "the program is linked with it";
    // ctest runs each test in a process of its own; run together, an earlier test may have opened it.
    if (IsWebLibraryOpen()) GTEST_SKIP() << "an earlier test in this process opened the library";
    // Pumping with no request under way must not open the library either.
    http.Pump();
    EXPECT_FALSE(IsWebLibraryOpen());
    EXPECT_EQ(Fetch({server.Url("/")}).body, "hello");
    EXPECT_TRUE(IsWebLibraryOpen());
}

TEST_F(CurlHttpTest, SendsEachMethodWithItsHeadersAndBody) {
    for (const std::string method : {"GET", "POST", "PUT", "DELETE", "HEAD", "OPTIONS", "PATCH", "MERGE"}) {
        // The length of 3 is needed: built from the literal alone, the string would end at the
        // zero byte and hold just "a". It shows that bodies are sent by length.
        const std::string body = method == "GET" || method == "HEAD" ? "" : std::string("a\0b", 3);
        const HttpResponse response = Fetch({server.Url("/a?b=c"), method, {{"X-Badge", "12"}}, body});
        EXPECT_TRUE(response.Succeeded()) << method << ": " << response.error;
        // Route answers HEAD with "hello" as well, but a HEAD answer has no body, so the client
        // must neither wait for one nor report it.
        EXPECT_EQ(response.body, method == "HEAD" ? "" : "hello");
        // The body has to follow the blank line directly and end the request. For GET and HEAD the
        // body is empty, so this also shows that nothing was sent after the headers.
        EXPECT_THAT(server.Requests().back(),
                    AllOf(StartsWith(method + " /a?b=c "), HasSubstr("X-Badge: 12\r\n"), EndsWith("\r\n\r\n" + body)));
    }
}

TEST_F(CurlHttpTest, GivesTheHeadersOfTheLastAnswerInTheirCase) {
    // /moved redirects to "/". EC comes from that second answer, while Location was in the first
    // and must be gone.
    const HttpResponse response = Fetch({server.Url("/moved")});
    EXPECT_THAT(response.headers, testing::Contains(testing::Pair("EC", "7")));
    EXPECT_FALSE(response.Header("Location"));
}

TEST_F(CurlHttpTest, OnlyAWholeSuccessfulDownloadReplacesTheFile) {
    // The folder "new" does not exist yet; the download has to create it.
    const auto file = folder.Path() / "new" / "picture";
    EXPECT_TRUE(Fetch({.url = server.Url("/"), .downloadPath = file}).Succeeded());

    // A 404 counts as Completed, since the server did answer, yet its page must not replace the
    // file. The header value with a line break has to be refused, as it would otherwise add a
    // header of its own to the request.
    const std::pair<HttpRequest, HttpOutcome> failures[] = {
        {{server.Url("/missing")}, HttpOutcome::Completed},
        {{server.Url("/cut")}, HttpOutcome::Error},
        {{server.Url("/trap")}, HttpOutcome::Error},
        {{"ftp://127.0.0.1/"}, HttpOutcome::Error},
        {{.url = server.Url("/"), .headers = {{"A", "b\r\nInjected: yes"}}}, HttpOutcome::Error},
        {{.url = server.Url("/stall"), .timeoutMilliseconds = 50}, HttpOutcome::TimedOut},
        {{.url = server.Url("/stall"), .stallMilliseconds = 50}, HttpOutcome::TimedOut}};
    for (auto [request, outcome] : failures) {
        request.downloadPath = file;
        EXPECT_EQ(Fetch(request).outcome, outcome) << request.url;
        EXPECT_EQ(Desktop::ReadFile(file), "hello");
        // The one entry is the picture itself, so no partial file is left beside it.
        EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(file.parent_path())), 1);
    }
    EXPECT_EQ(Fetch({"file://" + file.string()}).body, "hello");
}

TEST_F(CurlHttpTest, AnAbortIsReportedOnceAndLater) {
    const auto transfer = Send({server.Url("/stall")});
    PumpUntil([&] { return transfer->Progress() > 0; });
    // 4 of the 8 promised bytes, which a float holds exactly.
    EXPECT_EQ(transfer->Progress(), 0.5f);
    transfer->Abort();
    // Abort does not call back by itself; the next Pump delivers the answer. The second Abort
    // comes after that report and must not cause another.
    EXPECT_TRUE(answers.empty());
    http.Pump();
    transfer->Abort();
    http.Pump();
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0].outcome, HttpOutcome::Aborted);
}

TEST_F(CurlHttpTest, BoundsEveryTransferAndSaysWhatWentWrongInItsOwnWords) {
    // These limits belong to the client and hold whatever a request asks for: the last case wants
    // 60,000 ms and still has to end at 300 ms. The cases with a stall limit of 0 leave the ending
    // to this overall limit.
    http.longestMilliseconds = 300;
    http.mostBodyBytes = 1000;
    http.mostHeaderBytes = 4 << 10;
    struct Case {
        HttpRequest request;
        HttpOutcome outcome;
        std::string told;
    };
    const Case cases[] = {
        {{server.Url("/old")}, HttpOutcome::Error, "The server's answer is not HTTP"},
        {{server.Url("/cut")}, HttpOutcome::Error, "The answer was cut short"},
        {{server.Url("/nothing")}, HttpOutcome::Error, "The server closed the connection without an answer"},
        {{server.Url("/trap")}, HttpOutcome::Error, "The address redirects to one that cannot be fetched"},
        {{"ftp://127.0.0.1/"}, HttpOutcome::Error, "Only http, https and file addresses can be fetched"},
        {{server.Url("/long-header")}, HttpOutcome::Error, "The answer is too large"},
        {{server.Url("/many-headers")}, HttpOutcome::Error, "The answer's headers are larger than 4 KB"},
        {{server.Url("/big")}, HttpOutcome::Error, "The answer is larger than 1000 bytes"},
        {{server.Url("/endless")}, HttpOutcome::Error, "The answer is larger than 1000 bytes"},
        {{"file:///dev/zero"}, HttpOutcome::Error, "The answer is larger than 1000 bytes"},
        {{.url = server.Url("/big"), .downloadPath = folder.Path() / "big"},
         HttpOutcome::Error,
         "The answer is larger than 1000 bytes"},
        {{.url = server.Url("/silent"), .stallMilliseconds = 0},
         HttpOutcome::TimedOut,
         "The server did not answer in time"},
        {{.url = server.Url("/stall"), .timeoutMilliseconds = 60'000, .stallMilliseconds = 0},
         HttpOutcome::TimedOut,
         "The answer did not arrive in time"},
    };
    for (const Case& fault : cases) {
        const auto started = std::chrono::steady_clock::now();
        const HttpResponse response = Fetch(fault.request);
        EXPECT_EQ(response.outcome, fault.outcome) << fault.request.url;
        EXPECT_EQ(response.error, fault.told) << fault.request.url;
        // Far above 300 ms to allow for a slow machine, and far below the 60 seconds asked for in
        // the last case.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << fault.request.url;
    }
    // A connection that is never taken ends at the limit on connecting, far below the transfer's own.
    const UnansweredPort unanswered;
    // With 60 seconds for the whole transfer, an end within five can only come from the 200 ms for
    // connecting.
    http.longestMilliseconds = 60'000;
    http.connectMilliseconds = 200;
    const auto started = std::chrono::steady_clock::now();
    const HttpResponse response = Fetch({.url = unanswered.Url("/"), .stallMilliseconds = 0});
    EXPECT_EQ(response.error, "The server did not answer in time");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "big"));
    // The limit itself is allowed: 2,000 bytes pass at 2,000, though the same body failed at
    // 1,000.
    http.mostBodyBytes = 2000;
    EXPECT_EQ(Fetch({server.Url("/big")}).body.size(), 2000u);
}

}
}
