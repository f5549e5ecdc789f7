// The real program: a window, the wall clock and the player's folders around the engine.
#pragma once

#include <chrono>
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
    // How long a second start waits in all for the running program to take its links. A program that is stopped or
    // stalled for longer never gets them, and the start ends with an error that says so.
    std::chrono::milliseconds HandOverPatience = std::chrono::seconds(10);
};

// Opens the log, the engine and the window, and runs the application until the window is closed or SIGINT, SIGTERM or
// SIGHUP arrives. Returns the exit code; an exception ends the program with its message as one line. When the program
// runs already on the same data folder, this start hands its links to it instead, and returns 0 as soon as it has
// taken them.
int RunProgram(const ProgramSettings& settings, const std::function<std::unique_ptr<Application>()>& makeApplication);

}  // namespace halvane::engine
