// What the engine calls on the program that it hosts.
#pragma once

namespace halvane::engine {

class Application {
public:
    virtual ~Application() = default;

    // Once, before the first frame.
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnLowMemory() {}
    virtual void OnQuit() {}
};

}  // namespace halvane::engine
