#pragma once

#include <cmath>

#include "engine/scene/runtime.h"
#include "platform/clock.h"

namespace Zelvoran {

/// A clock that the player cannot set.
struct SteadyTime {
    /// Seconds since the device started, sleep included, in whole milliseconds.
    static double Now() { return std::floor(Engine::Service<::Platform::Clock>().SteadySeconds() * 1000) / 1000; }
};

}
