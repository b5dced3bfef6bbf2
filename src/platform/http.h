#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/enumeration.h"
#include "base/text.h"
#include "platform/services.h"

namespace Platform {

/// Names keep their case and order, and may repeat.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    /// Absolute and already escaped. The schemes are http, https and, for reading, file.
    std::string url;
    /// In capitals.
    std::string method = "GET";
    HttpHeaders headers;
    std::string body;
    /// Limits the whole transfer; 0 for the longest that the web client allows, which also bounds a longer limit.
    int timeoutMilliseconds = 0;
    /// Limits each spell in which no byte moves; 0 for no limit but the whole transfer's.
    int stallMilliseconds = 60'000;
    /// When set, the body goes to this file instead of the response. The file is replaced only by a whole body with a
    /// successful status; missing folders are created.
    std::filesystem::path downloadPath;
};

/// `Completed` means that a whole answer arrived, whatever its status code.
enum class HttpOutcome { Completed, Error, TimedOut, Aborted };
DESCRIBE_ENUM(HttpOutcome, Completed, Error, TimedOut, Aborted)

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::Completed;
    /// Of the last answer when there were redirects. A file that could be read gives 200.
    int statusCode = 200;
    std::string body;
    HttpHeaders headers;
    /// Says what went wrong, unless the outcome is `Completed`.
    std::string error;

    bool Succeeded() const { return outcome == HttpOutcome::Completed && statusCode >= 200 && statusCode < 300; }
    /// The first header of that name, ignoring case.
    std::optional<std::string> Header(std::string_view name) const {
        for (const auto& header : headers) {
            if (EqualsIgnoringCase(header.first, name)) return header.second;
        }
        return std::nullopt;
    }
};

/// One request on its way. Dropping the handle does not stop it.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    /// The completion then reports `Aborted`, from the next pump. Does nothing once the completion has run.
    virtual void Abort() = 0;
    /// How much of the answer has arrived, from 0 to 1; 0 while its length is unknown.
    virtual float Progress() const = 0;
};

/// Asynchronous web requests, for the main thread.
class Http : public Service {
public:
    using Completion = Action<const HttpResponse&>;

    /// Never throws for a bad request and never answers inside the call: `completion` runs once, from `Pump`.
    virtual Shared<HttpTransfer> Send(HttpRequest request, Completion completion) = 0;
};

}
