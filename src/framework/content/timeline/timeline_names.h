#pragma once

#include "engine/timeline/timeline.h"
#include "framework/prelude.h"

/// The engine's timeline names that every clip kind writes without their namespace.
namespace Zelvoran::Timeline {

using Engine::ExposedReference;
using Engine::FrameInfo;
using Engine::PlayableBehaviour;
using Engine::PlayableDirector;

}
