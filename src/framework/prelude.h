#pragma once

#include "base/enumeration.h"
#include "base/event.h"
#include "base/ordered_map.h"
#include "base/ordered_set.h"
#include "engine/scene/asset.h"
#include "engine/scene/runtime.h"
#include "engine/scene/transform.h"

/// The names from below that the framework writes without their namespace. All others keep `Engine::` or `Platform::`.
namespace Zelvoran {

using namespace Base;

using Engine::EndOfFrame;
using Engine::GameObject;
using Engine::NextFrame;
using Engine::RealSeconds;
using Engine::Routine;
using Engine::RoutineHandle;
using Engine::Seconds;
using Engine::Transform;

}
