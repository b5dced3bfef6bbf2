#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Base {

/// A thread that does jobs in the order posted. An error ends only its job, and is reported.
class Worker {
public:
    Worker() : thread([this] { Run(); }) {}
    /// Finishes the jobs that are waiting.
    ~Worker();

    void Post(std::function<void()> job);
    void WaitUntilIdle();

private:
    void Run();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    bool isBusy = false;
    bool isStopping = false;
    /// Last, so that it starts when the rest is ready.
    std::thread thread;
};

/// Runs `work` on a thread of its own and waits for it at most `limit`; false when that ran out. Work that takes longer
/// is left to finish by itself, or to end with the process: this is for a library's teardown that is known to hang now
/// and then, and must not keep a quit waiting for ever. An error is reported.
bool RunWithin(std::chrono::milliseconds limit, std::function<void()> work);

}
