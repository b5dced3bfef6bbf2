#pragma once

#include "platform/services.h"

namespace Platform {

/// The device's two clocks and its time zone. Any thread may read them.
class Clock : public Service {
public:
    /// Seconds since 1970-01-01 UTC. The player can set it to anything.
    virtual double WallSeconds() const = 0;
    /// Seconds since the device started, sleep included. It never goes back until the device restarts.
    virtual double SteadySeconds() const = 0;
    /// Local time minus UTC, in seconds, at that moment of the wall clock.
    virtual int UtcOffsetSeconds(double wallSeconds) const = 0;
};

/// A clock that moves only when told to, for tests and scripted play.
class SimulatedClock : public Clock {
public:
    double WallSeconds() const override { return wall; }
    double SteadySeconds() const override { return steady; }
    int UtcOffsetSeconds(double) const override { return utcOffset; }

    void Advance(double seconds) {
        wall += seconds;
        steady += seconds;
    }

    /// Monday 3 June 2024, 09:00 UTC.
    std::atomic<double> wall = 1717405200;
    std::atomic<double> steady = 1000;
    std::atomic<int> utcOffset = 0;
};

}
