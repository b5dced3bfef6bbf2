#pragma once

#include "framework/prelude.h"

namespace Template {

using namespace Zelvoran;

}
