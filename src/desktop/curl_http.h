#pragma once

#include "platform/http.h"

namespace Desktop {

/// Web requests on libcurl, with certificates checked. Bytes move only inside `Pump`, which never blocks.
class CurlHttp : public Platform::Http {
public:
    CurlHttp();
    /// Drops the transfers that are still running, without their completions.
    ~CurlHttp() override;

    Base::Shared<Platform::HttpTransfer> Send(Platform::HttpRequest request, Completion completion) override;
    void Pump() override;

    /// Shortens the stall limit of every request to this, when it is above 0.
    int longestStallMilliseconds = 0;
    /// Bounds every request, also one that asks for no limit, so that a server that trickles never holds a transfer
    /// for ever.
    int longestMilliseconds = 10 * 60'000;
    int connectMilliseconds = 15'000;
    /// A larger answer fails rather than taking the memory or the disk: a film address may name an endless file.
    int64_t mostBodyBytes = 64 << 20;
    /// Of all the header lines of one answer.
    int64_t mostHeaderBytes = 64 << 10;

private:
    class Transfer;
    struct Limits {
        int connectMilliseconds;
        int64_t mostBodyBytes;
        int64_t mostHeaderBytes;
    };

    /// Started at the first request: the library and those it uses for secure connections touch a few megabytes
    /// when they start, which a game that makes no request never needs. Throws `IoError`.
    void* Multi();

    void* multi = nullptr;
    std::vector<Base::Shared<Transfer>> transfers;
};

}
