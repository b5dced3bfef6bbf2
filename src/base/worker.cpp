/*
 * Runs posted jobs one after another in the order they came, and can run a single piece of work
 * under a time limit. `mutex` guards the queue and both flags. The one condition `changed` carries
 * news both ways, from `Post` and the destructor to `Run` and from `Run` to `WaitUntilIdle`, so it
 * notifies all waiters.
 */
#include "base/worker.h"

#include "base/errors.h"

namespace Base {

Worker::~Worker() {
    {
        const std::lock_guard lock(mutex);
        isStopping = true;
    }
    changed.notify_all();
    // Returns only after the jobs still queued have run.
    thread.join();
}

void Worker::Post(std::function<void()> job) {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    changed.notify_all();
}

void Worker::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    // An empty queue is not enough, as the job in hand has already left it. A job must not call
    // this: `isBusy` stays true until it returns.
    changed.wait(lock, [this] { return jobs.empty() && !isBusy; });
}

void Worker::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return !jobs.empty() || isStopping; });
        // Stopping counts only once the queue is empty.
        if (jobs.empty()) return;
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        isBusy = true;

        // Unlocked, so that the job itself and other threads can post meanwhile.
        lock.unlock();
        CatchAndReport("Worker", job);
        // Destroys what the job captured before the worker counts as idle, and outside the lock.
        job = nullptr;
        lock.lock();

        isBusy = false;
        changed.notify_all();
    }
}

bool RunWithin(std::chrono::milliseconds limit, std::function<void()> work) {
    struct Progress {
        std::mutex mutex;
        std::condition_variable changed;
        bool isDone = false;
    };
    // Shared, since an abandoned thread outlives this call.
    const auto progress = std::make_shared<Progress>();
    std::thread thread([progress, work = std::move(work)] {
        CatchAndReport("Bounded work", work);
        const std::lock_guard lock(progress->mutex);
        progress->isDone = true;
        progress->changed.notify_all();
    });
    std::unique_lock lock(progress->mutex);
    // The predicate also covers work that finished before the wait began.
    const bool isDone = progress->changed.wait_for(lock, limit, [&] { return progress->isDone; });
    lock.unlock();
    // Work that is done is waited for to the end, so that no thread is still leaving while the process ends.
    if (isDone) {
        thread.join();
    } else {
        // The work is not stopped, so whatever it refers to must outlive it.
        thread.detach();
    }
    return isDone;
}

}
