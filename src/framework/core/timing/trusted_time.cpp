/*
 * Turns answers from a remote time source into an offset that is added to the steady clock.
 * StartAcquisition stamps the moment of asking, Complete passes that stamp to EndAcquisition, and
 * the offset with the smallest uncertainty is kept for TryGetRealTime.
 */
#include "framework/core/timing/trusted_time.h"

#include "base/type_info.h"
#include "framework/core/timing/steady_time.h"

REGISTER_TYPE(Zelvoran::Timing::TrustedTime);

namespace Zelvoran::Timing {

TrustedTime::AcquisitionHandle::AcquisitionHandle(TrustedTime& owner) : owner(owner), time(SteadyTime::Now()) {}

void TrustedTime::AcquisitionHandle::Complete(double acquiredTime) {
    if (owner) owner->EndAcquisition(time, acquiredTime);
}

Base::Shared<TrustedTime::IAcquisition> TrustedTime::StartAcquisition() {
    return Base::MakeShared<AcquisitionHandle>(*this);
}

std::optional<double> TrustedTime::TryGetRealTime() const {
    // Infinity marks that no answer has been kept yet.
    if (std::isinf(minimumAcquisitionOffset.load(std::memory_order_acquire))) return std::nullopt;
    return SteadyTime::Now() + steadyDifference.load(std::memory_order_acquire);
}

void TrustedTime::EndAcquisition(double startTime, double acquiredTime) {
    const std::scoped_lock lock(mutex);
    const double now = SteadyTime::Now();
    const double roundTrip = now - startTime;
    if (roundTrip > MaximumAcquistionDuration) return;

    // The kept estimate loses precision as the steady clock drifts, so in time a slower answer beats it.
    const double halfTrip = roundTrip * 0.5;
    const double possibleDrift = (now - minimumAcquisitionOffsetSteadyTime) * MaximumDriftRate;
    // Half the trip is the answer's uncertainty. A kept half trip of 0.2 s has grown to 0.45 s
    // after an hour, so a new one of 0.4 s replaces it. The initial infinity lets the first timely
    // answer through.
    if (halfTrip >= minimumAcquisitionOffset.load(std::memory_order_relaxed) + possibleDrift) return;
    minimumAcquisitionOffsetSteadyTime = now;
    // The answer is taken to be half a trip old. Asked at 100 and answered at 102 with 5000, the
    // difference is 1 + 5000 - 102 = 4899, which gives 5001 at 102.
    steadyDifference.store(halfTrip + acquiredTime - now, std::memory_order_release);
    minimumAcquisitionOffset.store(halfTrip, std::memory_order_release);
}

}
