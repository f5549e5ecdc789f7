// Preloaded into a program by measure.py, so that the game and the bare window are measured by the same code. Writes
// a line to the file $FRAME_PROBE_FILE for each frame shown: monotonic seconds, then the process's processor seconds.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <dlfcn.h>

namespace {

double Seconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(void* window) {
    static const auto swap = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static const char* const path = std::getenv("FRAME_PROBE_FILE");
    static std::FILE* const file = path ? std::fopen(path, "we") : nullptr;

    swap(window);
    if (!file) return;
    std::fprintf(file, "%.6f %.6f\n", Seconds(CLOCK_MONOTONIC), Seconds(CLOCK_PROCESS_CPUTIME_ID));
    std::fflush(file);
}
