#pragma once

#include "engine/scene/game_object.h"

namespace Engine {

/// What every `Instantiate` does. Gives the copy of `wanted`, which is the root or something in its tree.
Ref<Object> CopyTree(const GameObject& root, const Object& wanted, const Placement& placement);

}
