// Moves calls from other threads onto the main thread. The only object of the app that other threads may touch.
#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace halvane {

class MainThreadDispatcher {
public:
    explicit MainThreadDispatcher(std::thread::id mainThread) : _mainThread(mainThread) {}

    // On the main thread the action runs at once; from any other it waits for the next Run.
    void Queue(std::function<void()> action);
    // Runs the waiting actions, oldest first. Does nothing on any other thread.
    void Run();

private:
    const std::thread::id _mainThread;
    std::mutex _lock;
    std::vector<std::function<void()>> _pending;
};

}  // namespace halvane
