#pragma once

#include <cstddef>
#include <cstdio>

namespace Bench {

/// Keeps the call stack of each allocation while it is on, to tell where a frame's allocations come from. Recording
/// allocates nothing: the room for the stacks is taken when it starts.
namespace AllocationTrace {

void Start(size_t capacity);
void Stop();
/// Goes on recording after a `Stop`, keeping what was recorded.
void Resume();
/// Called by the program's `operator new`; does nothing while off.
void Record();
/// The `top` places that allocate most, each with the callers that lead there, counted per frame of `frames`.
void Print(std::FILE* out, int top, long long frames);

}

}
