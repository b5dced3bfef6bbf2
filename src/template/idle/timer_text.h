#pragma once

#include <string>

namespace Template {

/// Such as "1d 2h 3m 4s". A `unitLimit` of 1 to 3 keeps only that many of the largest units.
std::string TimerText(int seconds, int unitLimit);

}
