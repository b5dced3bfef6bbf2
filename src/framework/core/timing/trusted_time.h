#pragma once

#include <atomic>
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
    class AcquisitionHandle;

    /// A quarter of a second an hour.
    static constexpr double MaximumDriftRate = 1.0 / 14400;
    /// An answer that takes more seconds than this is ignored.
    static constexpr double MaximumAcquistionDuration = 30;

    /// Call it just before asking.
    Base::Shared<IAcquisition> StartAcquisition();
    /// None until an answer has been kept. Reads without waiting for an answer that is being taken in.
    std::optional<double> TryGetRealTime() const;
    /// Real time minus steady time.
    double SteadyDifference() const { return steadyDifference.load(std::memory_order_acquire); }

private:
    void EndAcquisition(double startTime, double acquiredTime);

    std::mutex mutex;
    // Written under the lock, the offset last, so that a reader who sees a kept answer also sees its difference.
    std::atomic<double> minimumAcquisitionOffset = std::numeric_limits<double>::infinity();
    double minimumAcquisitionOffsetSteadyTime = 0;
    std::atomic<double> steadyDifference = 0;
};

/// The question that `StartAcquisition` hands out, remembering when it was asked.
class TrustedTime::AcquisitionHandle : public IAcquisition {
public:
    explicit AcquisitionHandle(TrustedTime& owner);

    /// Empty once the estimator is gone; the answer is then dropped.
    const Base::Ref<TrustedTime>& Owner() const { return owner; }
    /// The steady time at which the question was asked.
    double Time() const { return time; }

    void Complete(double acquiredTime) override;

private:
    Base::Ref<TrustedTime> owner;
    double time;
};

}
