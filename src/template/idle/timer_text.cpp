/*
 * Splits a number of seconds into days, hours, minutes and seconds and writes them from the
 * largest non-zero unit down; zero gives "0s" and a negative number an empty text.
 */
#include "template/idle/timer_text.h"

#include <array>

namespace Template {

std::string TimerText(int seconds, int unitLimit) {
    constexpr std::array suffixes{"d ", "h ", "m ", "s"};
    constexpr std::array subdivisions{24, 60, 60};
    std::array units{seconds / 86400, seconds % 86400 / 3600, seconds % 3600 / 60, seconds % 60};

    size_t first = 0;
    while (first + 1 < units.size() && units[first] <= 0) ++first;
    // A bare "1d 0h" reads as "24h", and likewise an hour and a minute.
    if (first + 1 < units.size() && units[first] == 1 && units[first + 1] == 0) {
        // 86400 seconds, split into 1, 0, 0 and 0, read "24h 0m 0s"; 60 seconds read "60s".
        units[first + 1] = subdivisions[first];
        ++first;
    }

    const size_t count = unitLimit >= 1 && unitLimit <= 3 ? static_cast<size_t>(unitLimit) : units.size();
    std::string text;
    for (size_t unit = first; seconds >= 0 && unit < units.size() && unit < first + count; ++unit) {
        text += std::to_string(units[unit]) + suffixes[unit];
    }
    return text;
}

}
