#pragma once

#include <string>

#include "platform/services.h"

namespace Platform {

/// The check that must pass before analytics and crash reports can be used.
class AnalyticsDependencies : public Service {
public:
    enum class Status { Available, Unavailable };

    /// `completion` always runs, once, after this call has returned, on any thread.
    virtual void CheckAndFix(Action<Status> completion) = 0;
};

/// Collects crash reports while it is switched on.
class CrashReporter : public Service {
public:
    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// Adds a line to the log that goes with a report.
    virtual void Log(const std::string& line) = 0;
};

}
