#include "desktop/system_clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace Desktop {
namespace {

double Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

}

SystemClock::SystemClock() { tzset(); }

double SystemClock::WallSeconds() const { return Read(CLOCK_REALTIME); }

// The plain monotonic clock stands still while the machine sleeps, which would cost the player those earnings.
double SystemClock::SteadySeconds() const { return Read(CLOCK_BOOTTIME); }

int SystemClock::UtcOffsetSeconds(double wallSeconds) const {
    if (std::isnan(wallSeconds)) return 0;
    const auto moment = static_cast<time_t>(std::floor(std::clamp(wallSeconds, -1e12, 1e12)));
    tm local{};
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

}
