/*
 * Answers web requests from a table instead of a network. `Send` only notes and queues a request,
 * and `Pump` completes what is queued, so a completion never runs inside `Send`.
 */
#include "support/platform/fake_http.h"

#include <fstream>

#include "base/uri.h"

namespace Testing {

using namespace Platform;

struct FakeHttp::Transfer : HttpTransfer {
    void Abort() override { isAborted = true; }
    float Progress() const override { return hasArrived ? 1 : 0; }

    HttpRequest request;
    Completion completion;
    bool isAborted = false;
    bool hasArrived = false;
};

Shared<HttpTransfer> FakeHttp::Send(HttpRequest request, Completion completion) {
    // The copy has to be taken before the request is moved into the transfer.
    requests.push_back(request);
    const auto transfer = MakeShared<Transfer>();
    transfer->request = std::move(request);
    transfer->completion = std::move(completion);
    transfers.push_back(transfer);
    return transfer;
}

void FakeHttp::Pump() {
    // The queue is emptied first, so a completion may call `Send` during the loop; its request
    // waits for the next pump.
    for (const auto& transfer : std::exchange(transfers, {})) {
        // A stalled request goes back into the queue, but an aborted one falls through and
        // completes as aborted.
        if (!transfer->isAborted && stalled.contains(transfer->request.url)) {
            transfers.push_back(transfer);
            continue;
        }
        transfer->hasArrived = !transfer->isAborted;
        const HttpResponse response = transfer->isAborted
                                          ? HttpResponse{HttpOutcome::Aborted, 0, "", {}, "The request was aborted"}
                                          : Answer(transfer->request);
        // Taking the completion out releases what it captured and ensures that it runs only once.
        if (const Completion completion = std::exchange(transfer->completion, nullptr)) {
            CatchAndReport("Web request", [&] { completion(response); });
        }
    }
}

HttpResponse FakeHttp::Answer(const HttpRequest& request) const {
    const auto known = responses.find(request.url);
    HttpResponse response = known != responses.end() ? known->second : HttpResponse{.statusCode = 404};
    // The table goes first, even for file URLs. A file that cannot be opened keeps the 404.
    if (known == responses.end() && request.url.starts_with("file://")) {
        std::ifstream file(Uri(request.url).LocalPath(), std::ios::binary);
        if (file) response = {.body = std::string(std::istreambuf_iterator<char>(file), {})};
    }
    if (!request.downloadPath.empty()) {
        // A download's body goes to the file and not into the response. After a failure nothing is
        // written, and the body is dropped.
        const std::string body = std::exchange(response.body, "");
        if (response.Succeeded()) {
            create_directories(request.downloadPath.parent_path());
            std::ofstream(request.downloadPath, std::ios::binary) << body;
        }
    }
    return response;
}

}
