#pragma once

#include <limits>
#include <mutex>
#include <optional>

#include "base/handles.h"
#include "framework/core/debug_log_type.h"

namespace Zelvoran::Timing {

/// Estimates the real time from a remote source's answers and the steady clock, keeping the most precise answer.
class TrustedTime : public Base::Tracked, public IDebugLogType {
public:
    /// One question to the remote source. It may be completed on any thread.
    class IAcquisition {
    public:
        virtual ~IAcquisition() = default;
        virtual void Complete(double acquiredTime) = 0;
    };

    /// A quarter of a second an hour.
    static constexpr double MaximumDriftRate = 1.0 / 14400;
    /// An answer that takes more seconds than this is ignored.
    static constexpr double MaximumAcquistionDuration = 30;

    /// Call it just before asking.
    Base::Shared<IAcquisition> StartAcquisition();
    /// None until an answer has been kept.
    std::optional<double> TryGetRealTime() const;
    /// Real time minus steady time.
    double SteadyDifference() const;

private:
    class AcquisitionHandle;

    void EndAcquisition(double startTime, double acquiredTime);

    mutable std::mutex mutex;
    double minimumAcquisitionOffset = std::numeric_limits<double>::infinity();
    double minimumAcquisitionOffsetSteadyTime = 0;
    double steadyDifference = 0;
};

}
