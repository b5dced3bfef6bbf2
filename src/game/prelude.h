#pragma once

#include "template/prelude.h"

namespace Game {

using namespace Template;

}
