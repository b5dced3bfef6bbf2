#pragma once

#include <atomic>
#include <cmath>
#include <limits>
#include <memory>

#include "platform/clock.h"

namespace Desktop {

/// Another clock, which can be made to read for a while as it did at an earlier moment. The host tells the game of a
/// suspension that it noticed only afterwards through it, as though the game had been told when the suspension began.
class RewindableClock : public Platform::Clock {
public:
    struct Reading {
        double wall = 0;
        double steady = 0;
    };

    explicit RewindableClock(std::shared_ptr<Platform::Clock> source) : source(std::move(source)) {}

    double WallSeconds() const override { return Held(heldWall, source->WallSeconds()); }
    double SteadySeconds() const override { return Held(heldSteady, source->SteadySeconds()); }
    int UtcOffsetSeconds(double wallSeconds) const override { return source->UtcOffsetSeconds(wallSeconds); }

    /// What the clock that it stands for reads.
    Reading Now() const { return {source->WallSeconds(), source->SteadySeconds()}; }

    /// Runs the call with the clock reading that moment, and then lets it run on.
    template <class Call>
    void AsAt(Reading moment, Call&& call) {
        heldWall = moment.wall;
        heldSteady = moment.steady;
        struct Release {
            RewindableClock& clock;
            ~Release() { clock.heldWall = clock.heldSteady = std::numeric_limits<double>::quiet_NaN(); }
        } release{*this};
        call();
    }

private:
    static double Held(const std::atomic<double>& held, double fallback) {
        const double value = held;
        return std::isnan(value) ? fallback : value;
    }

    std::shared_ptr<Platform::Clock> source;
    std::atomic<double> heldWall = std::numeric_limits<double>::quiet_NaN();
    std::atomic<double> heldSteady = std::numeric_limits<double>::quiet_NaN();
};

}
