/*
 * Checks that a time-limited call returns false promptly when its work hangs, and true once work
 * that ends has finished.
 */
#include <gtest/gtest.h>

#include <future>

#include "base/worker.h"

namespace Base {
namespace {

using namespace std::chrono_literals;

TEST(RunWithinTest, GivesUpOnWorkThatHangsAndWaitsForWorkThatEnds) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    const auto started = std::chrono::steady_clock::now();
    // Captured by value, so work that outlasts the call still holds the future's shared state.
    EXPECT_FALSE(RunWithin(100ms, [released] { released.wait_for(10s); }));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s) << "the hung work was waited for";
    release.set_value();

    int done = 0;
    EXPECT_TRUE(RunWithin(10s, [&] {
        std::this_thread::sleep_for(50ms);
        done = 1;
    }));
    EXPECT_EQ(done, 1);
}

}
}
