#pragma once

#include <string>

namespace Base {

class Random;

/// A version 4 identifier as 36 lower-case characters with hyphens, from the secure source.
std::string NewGuid();
/// The same from the game's own numbers, so that one seed gives one game.
std::string NewGuid(Random& random);

}
