/*
 * Collects actions under a lock and runs them on the main thread.
 */
#include "util/main_thread_dispatcher.h"

namespace halvane {

void MainThreadDispatcher::Queue(std::function<void()> action) {
    if (std::this_thread::get_id() == _mainThread) return action();
    const std::scoped_lock lock(_lock);
    _pending.push_back(std::move(action));
}

void MainThreadDispatcher::Run() {
    if (std::this_thread::get_id() != _mainThread) return;
    std::vector<std::function<void()>> actions;
    {
        const std::scoped_lock lock(_lock);
        // The swap lets actions run without the lock; what other threads queue meanwhile waits for
        // the next Run.
        actions.swap(_pending);
    }
    for (const auto& action : actions) action();
}

}  // namespace halvane
