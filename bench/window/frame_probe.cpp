// Preloaded into a program by measure.py, so that the game and the bare window are measured by the same code. Writes
// a line to the file $FRAME_PROBE_FILE for each frame shown: monotonic seconds, the process's processor seconds, and
// the number of triangles in its 3D scene.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <GLES3/gl3.h>
#include <dlfcn.h>

namespace {

long sceneTriangles = 0;

double Seconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
}

template <class Function>
Function* Original(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    static const auto draw = Original<decltype(glDrawElements)>("glDrawElements");
    static const auto isEnabled = Original<decltype(glIsEnabled)>("glIsEnabled");

    if (isEnabled(GL_DEPTH_TEST)) sceneTriangles += count / 3;
    draw(mode, count, type, indices);
}

extern "C" void SDL_GL_SwapWindow(void* window) {
    static const auto swap = Original<void(void*)>("SDL_GL_SwapWindow");
    static const char* const path = std::getenv("FRAME_PROBE_FILE");
    static std::FILE* const file = path ? std::fopen(path, "we") : nullptr;

    swap(window);
    if (!file) return;
    std::fprintf(file, "%.6f %.6f %ld\n", Seconds(CLOCK_MONOTONIC), Seconds(CLOCK_PROCESS_CPUTIME_ID), sceneTriangles);
    std::fflush(file);
    sceneTriangles = 0;
}
