// A background thread that runs jobs in the order in which they were posted.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace halvane::sdk {

class Worker {
public:
    Worker();
    // Finishes the jobs that are waiting.
    ~Worker();

    // The job must not throw.
    void Post(std::function<void()> job);
    // Blocks until every job posted so far has run.
    void Drain();

private:
    void Run();

    std::mutex _lock;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _jobs;  // the front one stays here while it runs
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace halvane::sdk
