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

private:
    class Transfer;

    /// Started at the first request: the library and those it uses for secure connections touch a few megabytes
    /// when they start, which a game that makes no request never needs. Throws `IoError`.
    void* Multi();

    void* multi = nullptr;
    std::vector<Base::Shared<Transfer>> transfers;
};

}
