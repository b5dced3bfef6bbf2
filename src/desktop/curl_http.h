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

    void* multi = nullptr;
    std::vector<Base::Shared<Transfer>> transfers;
};

}
