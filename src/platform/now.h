/*
 * Reads a clock's wall time as a date, in UTC or local time.
 */
#pragma once

#include "base/date_time.h"
#include "platform/clock.h"

namespace Platform {

inline Base::DateTime UtcNow(const Clock& clock) { return Base::DateTime::FromEpochSeconds(clock.WallSeconds()); }

/// The same moment in the device's time zone.
inline Base::DateTime ToLocalTime(const Base::DateTime& time, const Clock& clock) {
    // The offset is the one for the given moment, not for now, since daylight saving may differ.
    return time.ToOffset(clock.UtcOffsetSeconds(time.EpochSeconds()));
}

inline Base::DateTime LocalNow(const Clock& clock) { return ToLocalTime(UtcNow(clock), clock); }

}
