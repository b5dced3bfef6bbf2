#pragma once

#include <string_view>

#include "base/handles.h"
#include "engine/scene/logger.h"

namespace Zelvoran::Helper {

/// A timing that has begun.
class IPerformanceCounterHandle {
public:
    virtual ~IPerformanceCounterHandle() = default;
};

/// Marks the stretches that a profiler would time. The game records nothing, so every handle is empty.
namespace PerformanceCounterHelper {

constexpr Engine::LogType performanceCounterLogType = Engine::LogType::Log;

inline Base::Shared<IPerformanceCounterHandle> BeginTiming(std::string_view /*name*/) { return {}; }
inline Base::Shared<IPerformanceCounterHandle> BeginTiming(
    const Base::Shared<IPerformanceCounterHandle>& /*parentHandle*/, std::string_view name) {
    return BeginTiming(name);
}
inline void EndTiming(const Base::Shared<IPerformanceCounterHandle>& /*handle*/) {}

}
}
