#pragma once

#include <map>
#include <set>

#include "platform/http.h"

namespace Testing {

/// A web that answers from a table at the next pump, and with 404 for any other URL.
class FakeHttp : public Platform::Http {
public:
    Base::Shared<Platform::HttpTransfer> Send(Platform::HttpRequest request, Completion completion) override;
    void Pump() override;

    std::map<std::string, Platform::HttpResponse> responses;
    /// Requests for these URLs wait until the URL is taken out or they are aborted.
    std::set<std::string> stalled;

    std::vector<Platform::HttpRequest> requests;

private:
    struct Transfer;

    Platform::HttpResponse Answer(const Platform::HttpRequest& request) const;

    std::vector<Base::Shared<Transfer>> transfers;
};

}
