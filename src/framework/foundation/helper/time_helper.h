#pragma once

#include <algorithm>

#include "engine/scene/time.h"

namespace Zelvoran::Helper::TimeHelper {

constexpr float maximumDeltaTime = 0.06666667f;

/// The step for animations that a hitch must not skip.
inline float CappedUnscaledDeltaTime() { return std::min(Engine::Time::UnscaledDelta(), maximumDeltaTime); }

}
