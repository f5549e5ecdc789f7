// The real program: a window, the wall clock and the player's folders around the engine.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/application.h"

namespace halvane::engine {

struct ProgramSettings {
    std::string Title;  // of the window
    std::string Name;   // of the player's folders and of the log file
    bool Verbose = false;
    std::filesystem::path AssetFolder{};  // looked for around the executable when empty
    std::vector<std::string> Links{};
};

// Opens the log, the engine and the window, and runs the application until the window is closed or SIGINT, SIGTERM or
// SIGHUP arrives. Returns the exit code; an exception ends the program with its message as one line. When the program
// runs already on the same data folder, this start hands its links to it instead, and returns 0 at once.
int RunProgram(const ProgramSettings& settings, const std::function<std::unique_ptr<Application>()>& makeApplication);

}  // namespace halvane::engine
