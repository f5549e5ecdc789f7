/*
 * Runs queued jobs one at a time on a single thread. One condition variable serves both
 * directions: Post and the destructor wake Run, and Run wakes Drain when the queue becomes empty.
 */
#include "sdk/worker.h"

namespace halvane::sdk {

// The thread is the last member, so the lock, the queue and the flag exist before Run uses them.
Worker::Worker() : _thread([this] { Run(); }) {}

Worker::~Worker() {
    {
        const std::scoped_lock lock(_lock);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void Worker::Post(std::function<void()> job) {
    {
        const std::scoped_lock lock(_lock);
        _jobs.push_back(std::move(job));
    }
    _changed.notify_all();
}

void Worker::Drain() {
    std::unique_lock lock(_lock);
    _changed.wait(lock, [this] { return _jobs.empty(); });
}

void Worker::Run() {
    std::unique_lock lock(_lock);
    while (true) {
        _changed.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        // Stopping alone does not end the loop: it returns once the queue is empty, so the
        // destructor's join waits for the remaining jobs.
        if (_jobs.empty()) return;

        auto job = std::move(_jobs.front());
        lock.unlock();
        // Runs without the lock, so a job may itself call Post.
        job();
        // Destroys what the job captured while the lock is still free and before Drain can see the
        // job as done.
        job = nullptr;
        lock.lock();

        _jobs.pop_front();
        if (_jobs.empty()) _changed.notify_all();
    }
}

}  // namespace halvane::sdk
