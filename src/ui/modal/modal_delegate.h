// Lets a screen or popup listen to its controls only while it is the shown top of its stack.
#pragma once

namespace halvane {

class IModalDelegate {
public:
    // Its show or resume animation has finished.
    virtual void AddListeners() = 0;
    // It starts to hide or suspend.
    virtual void RemoveListeners() = 0;

protected:
    ~IModalDelegate() = default;
};

}  // namespace halvane
