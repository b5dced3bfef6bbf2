#pragma once

#include "platform/clock.h"

namespace Desktop {

/// The machine's clocks and time zone.
class SystemClock : public Platform::Clock {
public:
    SystemClock();

    double WallSeconds() const override;
    double SteadySeconds() const override;
    int UtcOffsetSeconds(double wallSeconds) const override;
};

}
