#pragma once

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

}
