#include "framework/core/timing/trusted_time.h"

#include "base/type_info.h"
#include "framework/core/timing/steady_time.h"

REGISTER_TYPE(Zelvoran::Timing::TrustedTime);

namespace Zelvoran::Timing {

class TrustedTime::AcquisitionHandle : public IAcquisition {
public:
    explicit AcquisitionHandle(TrustedTime& owner) : owner(owner) {}

    void Complete(double acquiredTime) override {
        if (owner) owner->EndAcquisition(time, acquiredTime);
    }

private:
    Base::Ref<TrustedTime> owner;
    double time = SteadyTime::Now();
};

Base::Shared<TrustedTime::IAcquisition> TrustedTime::StartAcquisition() {
    return Base::MakeShared<AcquisitionHandle>(*this);
}

std::optional<double> TrustedTime::TryGetRealTime() const {
    const std::scoped_lock lock(mutex);
    if (std::isinf(minimumAcquisitionOffset)) return std::nullopt;
    return SteadyTime::Now() + steadyDifference;
}

double TrustedTime::SteadyDifference() const {
    const std::scoped_lock lock(mutex);
    return steadyDifference;
}

void TrustedTime::EndAcquisition(double startTime, double acquiredTime) {
    const std::scoped_lock lock(mutex);
    const double now = SteadyTime::Now();
    const double roundTrip = now - startTime;
    if (roundTrip > MaximumAcquistionDuration) return;

    // The kept estimate loses precision as the steady clock drifts, so in time a slower answer beats it.
    const double halfTrip = roundTrip * 0.5;
    const double possibleDrift = (now - minimumAcquisitionOffsetSteadyTime) * MaximumDriftRate;
    if (halfTrip >= minimumAcquisitionOffset + possibleDrift) return;
    minimumAcquisitionOffsetSteadyTime = now;
    steadyDifference = halfTrip + acquiredTime - now;
    minimumAcquisitionOffset = halfTrip;
}

}
