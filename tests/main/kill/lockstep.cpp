// Preloaded into the real program by kill_test.py, which then knows exactly where the program stands.
//
// At the end of each frame, and before each write to the saves or a copy of them, it prints "@frame" or "@write" among
// the log's lines and waits for an answer: "go"; "escape"; "down", "move" or "up" with a point of the 540x960 screen;
// or "finish", after which writes no longer wait. Each frame takes a thirtieth of a second by the program's clock, so
// what happens does not depend on the machine's load.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include <SDL.h>
#include <dlfcn.h>
#include <sys/sendfile.h>
#include <unistd.h>

namespace {

int finishedFrames = 0;
bool writesWait = true;

template <class Function>
Function* Original(Function*, const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

std::string Ask(const char* moment) {
    std::fprintf(stderr, "@%s\n", moment);
    std::string answer;
    if (!(std::cin >> answer)) _exit(EXIT_FAILURE);
    if (answer == "finish") writesWait = false;
    return answer;
}

void PressEscape() {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{.key = {}};
        event.type = type;
        event.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&event);
    }
}

void Point(SDL_Window* window, const std::string& action) {
    int x = 0, y = 0, width = 0, height = 0;
    std::cin >> x >> y;
    SDL_GetWindowSize(window, &width, &height);
    SDL_Event event{.button = {}};
    if (action == "move") {
        event.motion = {.type = SDL_MOUSEMOTION, .x = x * width / 540, .y = y * height / 960};
    } else {
        const Uint32 type = action == "down" ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x * width / 540, .y = y * height / 960};
    }
    SDL_PushEvent(&event);
}

}  // namespace

void SDL_GL_SwapWindow(SDL_Window* window) {
    Original(SDL_GL_SwapWindow, "SDL_GL_SwapWindow")(window);
    ++finishedFrames;
    if (const std::string action = Ask("frame"); action == "escape") {
        PressEscape();
    } else if (action != "go" && action != "finish") {
        Point(window, action);
    }
}

// The saves, their log and its index, and the copies that are kept of them.
bool IsSaves(int file) {
    std::error_code ignored;
    const auto path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(file), ignored);
    return path.filename().string().starts_with("preferences.");
}

ssize_t pwrite64(int file, const void* data, size_t size, off64_t offset) {
    if (writesWait && IsSaves(file)) Ask("write");
    return Original(pwrite64, "pwrite64")(file, data, size, offset);
}

// How the C++ library copies a file.
ssize_t sendfile(int to, int from, off_t* offset, size_t size) {
    if (writesWait && IsSaves(to)) Ask("write");
    return Original(sendfile, "sendfile")(to, from, offset, size);
}

// The other threads, the sound's among them, keep the real time.
std::chrono::steady_clock::time_point std::chrono::steady_clock::now() noexcept {
    if (gettid() == getpid()) return time_point(finishedFrames * nanoseconds(seconds(1)) / 30);
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return time_point(seconds(time.tv_sec) + nanoseconds(time.tv_nsec));
}
