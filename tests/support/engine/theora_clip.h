#pragma once

#include <string>
#include <vector>

#include "base/colour.h"

namespace Testing {

/// A small Ogg Theora film in which each frame is one flat colour, encoded here so that no film file is needed.
std::string EncodeTheoraClip(int width, int height, int framesPerSecond, const std::vector<Base::Colour32>& frames);

}
