#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

namespace Desktop {

/// Holds a loop to 60 turns a second, whatever the display's rate and whether or not it has one.
class FramePacer {
public:
    /// A late frame is not made up for by hurrying the next ones.
    void WaitForNextFrame() {
        next = std::max(next + period, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(next);
    }

private:
    static constexpr std::chrono::nanoseconds period{16'666'667};

    std::chrono::steady_clock::time_point next = std::chrono::steady_clock::now();
};

}
