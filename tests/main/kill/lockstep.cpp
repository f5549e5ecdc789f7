// Preloaded into the real program by kill_test.py, which then knows exactly where the program stands.
//
// At the end of each frame, and before each call that changes the saves, the index of their log, a copy of them or the
// notice beside them (a write, a rename, a cut or a removal), it prints "@frame" or "@write" among the log's lines and
// waits for an answer: "go"; "escape"; "down", "move" or "up" with a point of the 540x960 screen; or "finish", after
// which writes no longer wait.
// "@write" is followed by the call and the name of the file, such as "@write pwrite64 preferences.db-wal". Each frame
// takes a thirtieth of a second by the program's clock, so what happens does not depend on the machine's load.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include <SDL.h>
#include <dlfcn.h>
#include <sys/sendfile.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

int finishedFrames = 0;
bool writesWait = true;

template <class Function>
Function* Original(Function*, const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

std::string Ask(const char* moment, const std::string& detail = {}) {
    std::fprintf(stderr, "@%s%s%s\n", moment, detail.empty() ? "" : " ", detail.c_str());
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

// The saves, their log and its index, the copies that are kept of them, and the notice; or an empty name.
std::string SavesName(const std::filesystem::path& path) {
    std::string name = path.filename().string();
    return name.starts_with("preferences.") ? name : std::string();
}

std::string SavesName(int file) {
    std::error_code ignored;
    return SavesName(std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(file), ignored));
}

void AskBefore(const char* call, const std::string& name) {
    if (writesWait && !name.empty()) Ask("write", std::string(call) + " " + name);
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

ssize_t pwrite64(int file, const void* data, size_t size, off64_t offset) {
    AskBefore("pwrite64", SavesName(file));
    return Original(pwrite64, "pwrite64")(file, data, size, offset);
}

// How the C++ library writes a stream.
ssize_t write(int file, const void* data, size_t size) {
    AskBefore("write", SavesName(file));
    return Original(write, "write")(file, data, size);
}

ssize_t writev(int file, const iovec* parts, int count) {
    AskBefore("writev", SavesName(file));
    return Original(writev, "writev")(file, parts, count);
}

// How the C++ library copies a file.
ssize_t sendfile(int to, int from, off_t* offset, size_t size) {
    AskBefore("sendfile", SavesName(to));
    return Original(sendfile, "sendfile")(to, from, offset, size);
}

int rename(const char* from, const char* to) {
    if (const std::string name = SavesName(from); !name.empty()) AskBefore("rename", name + " to " + SavesName(to));
    return Original(rename, "rename")(from, to);
}

// How the C++ library removes a file, and how SQLite does.
int remove(const char* file) {
    AskBefore("remove", SavesName(file));
    return Original(remove, "remove")(file);
}

int unlink(const char* file) {
    AskBefore("unlink", SavesName(file));
    return Original(unlink, "unlink")(file);
}

int truncate(const char* file, off_t length) {
    AskBefore("truncate", SavesName(file));
    return Original(truncate, "truncate")(file, length);
}

// How SQLite cuts its files: the first to open the log's index empties it, for one, before it makes it anew.
int ftruncate64(int file, off64_t length) {
    AskBefore("ftruncate64", SavesName(file));
    return Original(ftruncate64, "ftruncate64")(file, length);
}

// The other threads, the sound's among them, keep the real time.
std::chrono::steady_clock::time_point std::chrono::steady_clock::now() noexcept {
    if (gettid() == getpid()) return time_point(finishedFrames * nanoseconds(seconds(1)) / 30);
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return time_point(seconds(time.tv_sec) + nanoseconds(time.tv_nsec));
}
