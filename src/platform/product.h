#pragma once

namespace Platform {

/// What the player knows the game as.
constexpr const char* productName = "Stationhouse";

}
