// Starts other programs, without a shell and without waiting for them.
#pragma once

#include <string>
#include <vector>

namespace halvane::engine {

class Launcher {
public:
    // The first word is looked up on the PATH. Logs a warning and returns false when it cannot be started.
    bool Launch(std::vector<std::string> command);

private:
    std::vector<int> _children;
};

}  // namespace halvane::engine
