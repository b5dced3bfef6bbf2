#pragma once

#include "base/event.h"
#include "platform/services.h"

namespace Platform {

/// The store's prompt for a rating. Answers never arrive inside the call.
class ReviewService : public Service {
public:
    virtual void RequestReviewFlow(Action<bool /*succeeded*/> answer) = 0;
    /// The store never tells whether it showed anything.
    virtual void LaunchReviewFlow(Action<> ended) = 0;
};

/// The store's updates, which download while the game runs. Answers never arrive inside the call.
class UpdateService : public Service {
public:
    enum class Availability { Unknown, NotAvailable, Available };

    /// `Unknown` when the request failed.
    virtual void GetUpdateInfo(Action<Availability> answer) = 0;
    virtual void StartUpdate(Action<bool /*downloaded*/> ended) = 0;
    /// From 0 to 1.
    virtual float DownloadProgress() const = 0;
    /// Installs the update, which normally ends the process.
    virtual void CompleteUpdate(Action<> ended) = 0;
};

}
