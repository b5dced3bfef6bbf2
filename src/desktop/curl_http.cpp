/*
 * Carries out web requests through libcurl's multi interface, without a thread of its own. Send
 * wraps a request in a Transfer and hands it to the multi handle; bytes then move while Pump runs,
 * through the OnBody and OnHeader callbacks. A transfer's hasEnded flag ties the parts together:
 * finishing, failing, stalling and aborting just set it and the response, and Pump takes flagged
 * transfers off the list and runs their completions. No lock guards this state, so Send, Abort and
 * Pump must share one thread.
 */
#include "desktop/curl_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

#include "base/shared_library.h"
#include "desktop/files.h"

namespace Desktop {

using namespace Platform;

namespace {

constexpr long MostRedirects = 10;

/// The web library, opened at the first request rather than linked: it and the libraries that it uses for secure
/// connections take a few megabytes as the program starts, which a game that makes no request never needs.
struct Curl {
    decltype(&::curl_global_init) global_init;
    decltype(&::curl_global_cleanup) global_cleanup;
    decltype(&::curl_multi_init) multi_init;
    decltype(&::curl_multi_cleanup) multi_cleanup;
    decltype(&::curl_multi_add_handle) multi_add_handle;
    decltype(&::curl_multi_remove_handle) multi_remove_handle;
    decltype(&::curl_multi_perform) multi_perform;
    decltype(&::curl_multi_info_read) multi_info_read;
    decltype(&::curl_multi_strerror) multi_strerror;
    decltype(&::curl_easy_init) easy_init;
    decltype(&::curl_easy_cleanup) easy_cleanup;
    decltype(&::curl_easy_setopt) easy_setopt;
    decltype(&::curl_easy_getinfo) easy_getinfo;
    decltype(&::curl_easy_strerror) easy_strerror;
    decltype(&::curl_slist_append) slist_append;
    decltype(&::curl_slist_free_all) slist_free_all;
};

/// Throws `IoError` when the library cannot be opened.
const Curl& Library() {
    // Filled once, at the first call. When opening throws, the static stays uninitialised and the
    // next call tries again.
    static const Curl library = [] {
        const Base::SharedLibraryOf<IoError> shared("libcurl.so.4", "Cannot start the web client: ");
        Curl found{};
        shared.Find(found.global_init, "curl_global_init");
        shared.Find(found.global_cleanup, "curl_global_cleanup");
        shared.Find(found.multi_init, "curl_multi_init");
        shared.Find(found.multi_cleanup, "curl_multi_cleanup");
        shared.Find(found.multi_add_handle, "curl_multi_add_handle");
        shared.Find(found.multi_remove_handle, "curl_multi_remove_handle");
        shared.Find(found.multi_perform, "curl_multi_perform");
        shared.Find(found.multi_info_read, "curl_multi_info_read");
        shared.Find(found.multi_strerror, "curl_multi_strerror");
        shared.Find(found.easy_init, "curl_easy_init");
        shared.Find(found.easy_cleanup, "curl_easy_cleanup");
        shared.Find(found.easy_setopt, "curl_easy_setopt");
        shared.Find(found.easy_getinfo, "curl_easy_getinfo");
        shared.Find(found.easy_strerror, "curl_easy_strerror");
        shared.Find(found.slist_append, "curl_slist_append");
        shared.Find(found.slist_free_all, "curl_slist_free_all");
        return found;
    }();
    return library;
}

/// "64 MB" for a whole number of megabytes, and otherwise in bytes.
std::string SizeText(int64_t bytes) {
    // Whole units only, the largest first: 67108864 gives "64 MB", 65536 gives "64 KB" and 1536
    // stays "1536 bytes".
    if (bytes >= 1 << 20 && bytes % (1 << 20) == 0) return std::to_string(bytes >> 20) + " MB";
    if (bytes >= 1 << 10 && bytes % (1 << 10) == 0) return std::to_string(bytes >> 10) + " KB";
    return std::to_string(bytes) + " bytes";
}

/// libcurl's own texts speak of its internals ("Received HTTP/0.9 when not allowed", "transfer closed with 99000 bytes
/// remaining"); these say what went wrong as the player can take it. `answered` tells whether a status line arrived.
std::string Describe(CURLcode code, const std::string& url, bool answered, int64_t mostBodyBytes) {
    const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return answered ? "The answer did not arrive in time" : "The server did not answer in time";
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return "The server's name is not known";
        case CURLE_COULDNT_CONNECT: return "The server cannot be reached";
        case CURLE_PARTIAL_FILE: return "The answer was cut short";
        case CURLE_GOT_NOTHING: return "The server closed the connection without an answer";
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR: return "The connection broke";
        case CURLE_WEIRD_SERVER_REPLY: return "The server's answer is not HTTP";
        // One code with three causes: a scheme outside the three allowed, such as ftp; a redirect,
        // when a status line had arrived; or a web server whose reply held no HTTP status at all.
        case CURLE_UNSUPPORTED_PROTOCOL:
            if (!isWeb && !url.starts_with("file://")) return "Only http, https and file addresses can be fetched";
            return answered ? "The address redirects to one that cannot be fetched" : "The server's answer is not HTTP";
        case CURLE_URL_MALFORMAT: return "The address is not a usable URL";
        case CURLE_TOO_MANY_REDIRECTS: return "The address redirects too many times";
        case CURLE_FILESIZE_EXCEEDED: return "The answer is larger than " + SizeText(mostBodyBytes);
        // Also what libcurl gives for a header line longer than it takes.
        case CURLE_OUT_OF_MEMORY: return "The answer is too large";
        case CURLE_FILE_COULDNT_READ_FILE:
        case CURLE_READ_ERROR: return "The file cannot be read";
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE: return "The server's certificate cannot be trusted";
        case CURLE_SSL_CONNECT_ERROR: return "A secure connection to the server cannot be made";
        case CURLE_BAD_CONTENT_ENCODING: return "The answer's compression is damaged";
        default: return "The transfer failed (web error " + std::to_string(static_cast<int>(code)) + ")";
    }
}

/// A line break would let the text add headers of its own.
void RequireOneLine(const std::string& text) {
    // The explicit length 3 keeps the zero byte in the set. It is refused as well because these
    // texts reach libcurl as C strings, which would end there.
    if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
        throw ArgumentError("A request's URL, method and headers must each be one line");
    }
}

}

class CurlHttp::Transfer : public HttpTransfer {
public:
    Transfer(HttpRequest request, Completion completion, Limits limits)
        : request(std::move(request)), completion(std::move(completion)), limits(limits) {}

    // Just marks the transfer: its libcurl handle stays registered until the next delivery in
    // Pump, so this can be called from inside a completion. It replaces the response even when
    // another outcome was waiting for delivery; after delivery no completion is left to call.
    void Abort() override {
        hasEnded = true;
        response = {HttpOutcome::Aborted, 0, "", {}, "The request was aborted"};
    }
    float Progress() const override { return progress; }

    bool HasEnded() const { return hasEnded; }
    bool Owns(CURL* handle) const { return handle == easy; }

    // Turns a failure into the response, so the completion hears of it at the next Pump. Fail also
    // sets hasEnded, which keeps WatchProgress away from a handle that may still be null.
    void Start(CURLM* multi) {
        try {
            Configure();
            if (!request.downloadPath.empty()) download.emplace(request.downloadPath);
            if (const CURLMcode code = Library().multi_add_handle(multi, easy))
                throw IoError(Library().multi_strerror(code));
        } catch (const std::exception& error) {
            Fail(HttpOutcome::Error, error.what());
        }
    }

    // Called when libcurl reports the transfer done. A callback that stopped it by returning 0
    // arrives here as a write error, but Fail has already recorded the real cause and keeps it.
    void End(CURLcode code) {
        if (code != CURLE_OK) {
            return Fail(code == CURLE_OPERATION_TIMEDOUT ? HttpOutcome::TimedOut : HttpOutcome::Error,
                        Describe(code, request.url, Info<long>(CURLINFO_RESPONSE_CODE) != 0, limits.mostBodyBytes));
        }
        if (std::exchange(hasEnded, true)) return;
        progress = 1;
        // Reading a file has no status.
        if (const long status = Info<long>(CURLINFO_RESPONSE_CODE)) response.statusCode = static_cast<int>(status);
    }

    /// libcurl's own limit on slow transfers counts in whole seconds.
    void WatchProgress() {
        if (hasEnded) return;
        const auto received = Info<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T);
        const auto length = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        // The length is -1 while unknown, which leaves the progress where it was.
        if (length > 0) progress = static_cast<float>(received) / static_cast<float>(length);

        const auto now = std::chrono::steady_clock::now();
        const curl_off_t moved = received + Info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T) + Info<long>(CURLINFO_HEADER_SIZE);
        // bytesMoved starts at -1, so the first call sees a change and starts the clock;
        // lastMovement would otherwise still be the clock's epoch, and the transfer could seem
        // stalled at once.
        if (std::exchange(bytesMoved, moved) != moved) lastMovement = now;
        if (request.stallMilliseconds > 0 &&
            now - lastMovement > std::chrono::milliseconds(request.stallMilliseconds)) {
            Fail(HttpOutcome::TimedOut, "The transfer stalled");
        }
    }

    /// Frees everything but the progress, since a caller may keep the handle for long.
    void Deliver(CURLM* multi) {
        try {
            if (download && response.Succeeded()) download->Commit();
        } catch (const IoError& error) {
            response = {HttpOutcome::Error, 0, "", {}, error.what()};
        }
        // Both are moved out first because Close clears the completion; by the time the callback
        // runs, the transfer holds no libcurl handle.
        const Completion callback = std::move(completion);
        const HttpResponse answer = std::move(response);
        Close(multi);
        if (callback) CatchAndReport("Web request", [&] { callback(answer); });
    }

    void Close(CURLM* multi) {
        // libcurl borrows the header list and the request body instead of copying them, so the
        // easy handle is removed and cleaned up before either is freed. The nulls left behind make
        // a second call harmless, and a transfer that never got a handle passes through as well.
        if (easy) Library().multi_remove_handle(multi, easy);
        Library().easy_cleanup(std::exchange(easy, nullptr));
        Library().slist_free_all(std::exchange(headerLines, nullptr));
        download.reset();
        completion = nullptr;
        request = {};
    }

private:
    void Configure() {
        RequireOneLine(request.url);
        RequireOneLine(request.method);
        easy = Library().easy_init();
        if (!easy) throw IoError("Cannot start a web request");
        Set(CURLOPT_URL, request.url.c_str());
        // The first address may be a local file, but a server may not redirect to one.
        Set(CURLOPT_PROTOCOLS_STR, "http,https,file");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MostRedirects);
        Set(CURLOPT_NOSIGNAL, 1L);
        // Header names keep the case the server gave them only over HTTP/1, and services read some by exact name.
        Set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(request.timeoutMilliseconds, 0)));
        Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::max(limits.connectMilliseconds, 0)));
        // Refuses early an answer whose length is known; `OnBody` counts the others.
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.mostBodyBytes));
        Set(CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        Set(CURLOPT_HEADERDATA, this);
        ConfigureMethod();

        for (const auto& [name, value] : request.headers) {
            // To libcurl "Name:" means "leave this header out" and "Name;" means "send it empty".
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            RequireOneLine(line);
            headerLines = Library().slist_append(headerLines, line.c_str());
        }
        Set(CURLOPT_HTTPHEADER, headerLines);
    }

    // Uses libcurl's native GET, POST or HEAD where one fits and renames the method otherwise.
    // DELETE without a body differs from "GET" and is set as a custom name; with a body it goes
    // out as a renamed POST.
    void ConfigureMethod() {
        const std::string& method = request.method;
        if (method == "HEAD") return Set(CURLOPT_NOBODY, 1L);
        const bool hasBody = !request.body.empty() || method == "POST" || method == "PUT" || method == "PATCH";
        if (hasBody) {
            // The explicit size lets the body hold zero bytes. The bytes are not copied, so
            // `request` must stay untouched until Close.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_POSTFIELDS, request.body.c_str());
        }
        if (method == (hasBody ? "POST" : "GET")) return;
        // A custom method is repeated after a redirect, so its body must be too.
        Set(CURLOPT_CUSTOMREQUEST, method.c_str());
        Set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
    }

    // libcurl stops a transfer when this returns anything but count. Exceptions are caught because
    // they must not pass through its C code.
    static size_t OnBody(char* bytes, size_t, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.hasEnded) return 0;
        transfer.bodyBytes += static_cast<int64_t>(count);
        // Tested before storing, so the piece that crosses the limit is not kept; an answer of
        // exactly the limit passes.
        if (transfer.bodyBytes > transfer.limits.mostBodyBytes) {
            transfer.Fail(HttpOutcome::Error, "The answer is larger than " + SizeText(transfer.limits.mostBodyBytes));
            return 0;
        }
        try {
            if (transfer.download) {
                transfer.download->Append({bytes, count});
            } else {
                transfer.response.body.append(bytes, count);
            }
            return count;
        } catch (const std::exception& error) {
            transfer.Fail(HttpOutcome::Error, error.what());
            return 0;
        }
    }

    // Gets one complete header line per call, status line and closing blank line included; the
    // latter has no colon and adds nothing.
    static size_t OnHeader(char* bytes, size_t, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::string_view line(bytes, count);
        // Each answer of a redirect counts afresh.
        if (line.starts_with("HTTP/")) transfer.headerBytes = 0;
        transfer.headerBytes += static_cast<int64_t>(count);
        if (transfer.headerBytes > transfer.limits.mostHeaderBytes) {
            const std::string limit = SizeText(transfer.limits.mostHeaderBytes);
            transfer.Fail(HttpOutcome::Error, "The answer's headers are larger than " + limit);
            return 0;
        }
        HttpHeaders& headers = transfer.response.headers;
        if (line.starts_with("HTTP/")) {
            // What came before belonged to a redirect.
            headers.clear();
        } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
            // Split at the first colon, so a value such as "10:30" keeps its own; a repeated name
            // gets an entry each time.
            headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
        }
        return count;
    }

    /// The first cause stands.
    void Fail(HttpOutcome outcome, std::string error) {
        if (!std::exchange(hasEnded, true)) response = {outcome, 0, "", {}, std::move(error)};
    }

    // libcurl's setopt is variadic and reads the argument as the type that the option expects,
    // hence the casts and the 1L at the calls. The exception ends in Start.
    template <class Value>
    void Set(CURLoption option, Value value) {
        if (const CURLcode code = Library().easy_setopt(easy, option, value))
            throw IoError(Library().easy_strerror(code));
    }
    template <class Value>
    Value Info(CURLINFO what) const {
        Value value = 0;
        Library().easy_getinfo(easy, what, &value);
        return value;
    }

    HttpRequest request;
    Completion completion;
    HttpResponse response;
    Limits limits;
    std::optional<PendingFile> download;
    CURL* easy = nullptr;
    curl_slist* headerLines = nullptr;
    int64_t bodyBytes = 0;
    int64_t headerBytes = 0;
    bool hasEnded = false;
    float progress = 0;
    curl_off_t bytesMoved = -1;
    std::chrono::steady_clock::time_point lastMovement;
};

CurlHttp::CurlHttp() = default;

// The early return matters: Library() would open libcurl just to close it. Transfers leave the
// multi handle before it is cleaned up, as libcurl requires; a transfer that a caller still holds
// lives on without its connection.
CurlHttp::~CurlHttp() {
    if (!multi) return;
    for (const auto& transfer : transfers) transfer->Close(multi);
    Library().multi_cleanup(multi);
    Library().global_cleanup();
}

// A failure leaves `multi` null, so the next Send tries again, and global_init is undone to keep
// the calls paired.
void* CurlHttp::Multi() {
    if (multi) return multi;
    if (Library().global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw IoError("Cannot start the web client");
    multi = Library().multi_init();
    if (!multi) {
        Library().global_cleanup();
        throw IoError("Cannot start the web client");
    }
    return multi;
}

Shared<HttpTransfer> CurlHttp::Send(HttpRequest request, Completion completion) {
    // With a longest stall of 30000, a request for 0 or 60000 gets 30000 and one for 10000 keeps
    // it.
    if (longestStallMilliseconds > 0 &&
        (request.stallMilliseconds <= 0 || request.stallMilliseconds > longestStallMilliseconds)) {
        request.stallMilliseconds = longestStallMilliseconds;
    }
    if (request.timeoutMilliseconds <= 0 || request.timeoutMilliseconds > longestMilliseconds) {
        request.timeoutMilliseconds = longestMilliseconds;
    }
    void* const started = Multi();
    const auto transfer = MakeShared<Transfer>(std::move(request), std::move(completion),
                                               Limits{connectMilliseconds, mostBodyBytes, mostHeaderBytes});
    // Listed before starting, so that a failed start is delivered by Pump and no completion runs
    // inside Send.
    transfers.push_back(transfer);
    transfer->Start(started);
    return transfer;
}

void CurlHttp::Pump() {
    // A waiting transfer implies that Multi has succeeded, so `multi` is not null past this line.
    if (transfers.empty()) return;
    const auto deliverEnded = [this] {
        // Walks a copy, because a completion may call Send and change the list; the copy also
        // keeps the transfer alive after its erase.
        for (const auto& transfer : std::vector(transfers)) {
            if (!transfer->HasEnded()) continue;
            std::erase(transfers, transfer);
            transfer->Deliver(multi);
        }
    };
    // First, so that a request which was aborted before it left never reaches the server.
    deliverEnded();

    int remaining = 0;
    Library().multi_perform(multi, &remaining);
    // End only marks the transfer. Removing its handle here would invalidate the message, so that
    // waits for deliverEnded.
    while (const CURLMsg* message = Library().multi_info_read(multi, &remaining)) {
        for (const auto& transfer : transfers) {
            if (message->msg == CURLMSG_DONE && transfer->Owns(message->easy_handle)) {
                transfer->End(message->data.result);
            }
        }
    }
    // After the messages, so that a transfer that has just finished is not called stalled.
    for (const auto& transfer : transfers) transfer->WatchProgress();
    deliverEnded();
}

}
