#include "base/worker.h"

#include "base/errors.h"

namespace Base {

Worker::~Worker() {
    {
        const std::lock_guard lock(mutex);
        isStopping = true;
    }
    changed.notify_all();
    thread.join();
}

void Worker::Post(std::function<void()> job) {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    changed.notify_all();
}

void Worker::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return jobs.empty() && !isBusy; });
}

void Worker::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return !jobs.empty() || isStopping; });
        if (jobs.empty()) return;
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        isBusy = true;

        lock.unlock();
        CatchAndReport("Worker", job);
        job = nullptr;
        lock.lock();

        isBusy = false;
        changed.notify_all();
    }
}

}
