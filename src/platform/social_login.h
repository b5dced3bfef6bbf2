#pragma once

#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/json.h"
#include "platform/services.h"

namespace Platform {

/// Signs the player in to a social network and reads its graph. Answers come on the main thread, after the call.
class SocialLogin : public Service {
public:
    struct Result {
        /// Empty when nothing went wrong.
        std::string error;
        bool cancelled = false;
        Json dictionary;
        /// An image file, for a path that names a picture.
        Bytes picture;
    };
    using Answer = Action<const Result&>;

    virtual void Initialise(Action<> onComplete) = 0;
    virtual bool IsInitialised() const = 0;

    virtual bool IsLoggedIn() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, Answer answer) = 0;
    /// Empty while nobody is signed in.
    virtual std::string AccessToken() const = 0;
    virtual void GetGraph(const std::string& path, Answer answer) = 0;
    virtual void FetchDeferredAppLinkData(Answer answer) = 0;

    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options, int country = 0, int state = 0) = 0;
};

}
