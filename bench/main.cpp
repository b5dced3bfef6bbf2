/*
 * Replaces the global allocation operators with ones built on malloc that report to
 * Bench::CountAllocation, then hands the command line to Bench::Main.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "station_bench.h"

// Every allocation of the program is counted, so that a frame can say how many it made.
void* operator new(std::size_t size) {
    Bench::CountAllocation();
    // malloc(0) may return null, which would look like a lack of memory, so at least one byte is
    // asked for.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
// Forwards without counting, as the call it makes already counts once.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    Bench::CountAllocation();
    const auto align = static_cast<std::size_t>(alignment);
    // The size is rounded up to a multiple of the alignment: 100 bytes aligned to 64 become 128.
    if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) { return operator new(size, alignment); }
// Memory from malloc and aligned_alloc is released alike, so each form of delete comes down to
// free.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }

int main(int count, char** arguments) { return Bench::Main(count, arguments); }
