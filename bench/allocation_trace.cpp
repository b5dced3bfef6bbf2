/*
 * Keeps the call stacks of allocations in slots reserved up front, then groups equal stacks and
 * ranks them for a report. Start makes the room and turns recording on; Record runs inside the
 * allocation operators, claims a slot through an atomic counter and fills it. Print turns
 * recording off, has Resolve name the addresses through addr2line, and counts the stacks that read
 * the same. Recording must not grow any container, because that would allocate from within an
 * allocation.
 */
#include "allocation_trace.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace Bench::AllocationTrace {
namespace {

// Callers beyond this depth are cut off. A shorter stack leaves null entries at its end, which
// Print takes as the end of the stack.
constexpr int depth = 28;
/// The places shown for each allocation: where it was asked for, then its callers.
constexpr int placesShown = 5;

using Stack = std::array<void*, depth>;

// Sized in Start alone; Record only writes into existing slots.
std::vector<Stack> stacks;
// Goes on counting past the capacity, so it can exceed stacks.size(); Print uses the difference to
// say that some were dropped.
std::atomic<size_t> recorded = 0;
std::atomic<bool> isOn = false;
// Stops an allocation made by backtrace itself from entering Record again on the same thread.
// Being per thread, it does not keep other threads from recording.
thread_local bool isRecording = false;

struct Place {
    std::string function;
    std::string line;
};

/// Whether a place is part of the allocation itself (the library's containers, `operator new`, this trace).
bool IsMachinery(const Place& place) {
    return place.line.starts_with("/usr/") || place.line.starts_with("??") ||
           place.function.starts_with("operator new") || place.function.starts_with("Bench::AllocationTrace") ||
           place.function.starts_with("Bench::CountAllocation") || place.function.starts_with("std::") ||
           place.function.starts_with("__gnu_cxx::");
}

std::string Shorten(std::string function) {
    // A name of 111 characters becomes 107 plus three dots, 110 in all. The shortened name goes
    // into the grouping key.
    if (function.size() > 110) function = function.substr(0, 107) + "...";
    return function;
}

/// The places of each address, innermost (inlined) first, from `addr2line`. Empty when it is not there.
std::map<void*, std::vector<Place>> Resolve(const std::vector<void*>& addresses) {
    std::map<void*, std::vector<Place>> places;
    // The program is position-independent: addr2line wants its addresses from where it was loaded. Addresses in
    // shared libraries are left out, as they belong to the allocation's machinery.
    Dl_info program{};
    // Start serves as an address known to lie in the program, which gives the base it was loaded
    // at.
    if (!dladdr(reinterpret_cast<void*>(&Start), &program)) return places;
    std::vector<void*> own;
    for (void* address : addresses) {
        Dl_info info{};
        if (dladdr(address, &info) && info.dli_fbase == program.dli_fbase) own.push_back(address);
    }
    const std::string list = fmt::format("/tmp/stationhouse_bench_addresses_{}", getpid());
    {
        std::FILE* file = std::fopen(list.c_str(), "w");
        if (!file) return places;
        for (void* address : own) {
            // With a base of 0x555555554000, the address 0x555555556234 is written as 0x2234.
            fmt::print(file, "{:#x}\n", static_cast<char*>(address) - static_cast<char*>(program.dli_fbase));
        }
        std::fclose(file);
    }
    // The process id is spelled out because /proc/self/exe would mean addr2line itself. With -a
    // each answer opens with its address, which is how the parsing below tells answers apart, as
    // -i can give several places for one address.
    const std::string command = fmt::format("addr2line -a -f -C -i -e /proc/{}/exe < {}", getpid(), list);
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return places;
    std::vector<std::string> lines;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) {
        std::string line = buffer.data();
        if (!line.empty() && line.back() == '\n') line.pop_back();
        lines.push_back(std::move(line));
    }
    pclose(pipe);
    std::remove(list.c_str());
    std::vector<Place>* current = nullptr;
    size_t next = 0;
    for (size_t index = 0; index < lines.size(); ++index) {
        // Answers come in the order of the questions, so the next address line belongs to the next
        // entry of own. After it come pairs of lines, a function and then its source line.
        if (lines[index].starts_with("0x") && next < own.size()) {
            current = &places[own[next++]];
        } else if (current && index + 1 < lines.size()) {
            current->push_back({lines[index], lines[index + 1]});
            ++index;
        }
    }
    return places;
}

}

void Start(size_t capacity) {
    // The first backtrace loads the unwinder, which allocates: do it before recording.
    Stack warm{};
    backtrace(warm.data(), depth);
    // This allocates, so it comes before isOn is set. It also clears the stacks of an earlier
    // recording.
    stacks.assign(capacity, Stack{});
    recorded = 0;
    isOn = true;
}

void Stop() { isOn = false; }

void Resume() { isOn = true; }

void Record() {
    if (!isOn.load(std::memory_order_relaxed) || isRecording) return;
    isRecording = true;
    // Each caller gets an index of its own, so threads write to different slots without a lock.
    const size_t index = recorded.fetch_add(1, std::memory_order_relaxed);
    if (index < stacks.size()) backtrace(stacks[index].data(), depth);
    isRecording = false;
}

void Print(std::FILE* out, int top, long long frames) {
    // The report allocates strings, vectors and maps, which must not be recorded among the
    // results.
    Stop();
    const size_t count = std::min(recorded.load(), stacks.size());
    if (recorded > stacks.size())
        fmt::print(out, "(only the first {} of {} allocations were kept)\n", count, recorded.load());
    std::vector<void*> addresses;
    for (size_t index = 0; index < count; ++index) {
        // backtrace gives return addresses; one byte back is inside the call.
        for (void* address : stacks[index]) {
            if (address) addresses.push_back(static_cast<char*>(address) - 1);
        }
    }
    std::ranges::sort(addresses);
    addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());
    const auto resolved = Resolve(addresses);
    if (resolved.empty()) fmt::print(out, "(addr2line is needed to name the places)\n");

    std::map<std::string, long long> counts;
    for (size_t index = 0; index < count; ++index) {
        std::string key;
        int shown = 0;
        for (void* address : stacks[index]) {
            if (!address || shown == placesShown) break;
            const auto found = resolved.find(static_cast<char*>(address) - 1);
            // Addresses that Resolve left out, such as those in shared libraries, do not use up
            // one of the shown places.
            if (found == resolved.end()) continue;
            for (const Place& place : found->second) {
                if (shown == placesShown) break;
                // Machinery is skipped only until the first place is shown; after that, library
                // frames between callers are kept.
                if (shown == 0 && IsMachinery(place)) continue;
                key += fmt::format(
                    "    {}  {}\n", Shorten(place.function),
                    place.line.substr(place.line.rfind("src/") == std::string::npos ? 0 : place.line.rfind("src/")));
                ++shown;
            }
        }
        // Stacks that differ only beyond the last shown place have the same key and are counted
        // together.
        ++counts[key];
    }
    std::vector<std::pair<long long, std::string>> ranked;
    for (auto& [key, number] : counts) ranked.emplace_back(number, key);
    std::ranges::sort(ranked, std::greater());
    fmt::print(out, "{:.1f} allocations per frame over {} frames, by where they are made:\n",
               double(count) / double(frames), frames);
    for (int index = 0; index < top && index < int(ranked.size()); ++index) {
        // A place recorded 1200 times over 300 frames prints as 4.00 per frame.
        fmt::print(out, "{:7.2f} per frame\n{}", double(ranked[index].first) / double(frames), ranked[index].second);
    }
}

}
