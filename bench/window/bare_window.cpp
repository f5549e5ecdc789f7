// The yardstick for the game's cost: a 540x960 window with 4x multisampling that draws one triangle 60 times a second.
#include <chrono>
#include <cstdio>
#include <thread>

#include <GLES3/gl3.h>
#include <SDL.h>

namespace {

// The corners come from gl_VertexID alone, so no vertex buffer is needed: 0, 1 and 2 give (-0.5,
// -0.5), (0, 0.5) and (0.5, -0.5). The #version line must stay the first in the string.
constexpr const char* kVertexShader = R"(#version 300 es
void main() { gl_Position = vec4(0.5 * float(gl_VertexID - 1), gl_VertexID == 1 ? 0.5 : -0.5, 0.0, 1.0); })";

constexpr const char* kFragmentShader = R"(#version 300 es
out highp vec4 color;
void main() { color = vec4(1.0, 0.4, 0.3, 1.0); })";

// Returns null if any step fails, leaving the reason in SDL_GetError for main to print. The new
// context becomes current on this thread, which the GL calls that follow rely on.
SDL_Window* OpenWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
    // SDL reads the attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 4);
    SDL_Window* window = SDL_CreateWindow("Bare window", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
    return window && SDL_GL_CreateContext(window) ? window : nullptr;
}

void UseTriangleProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair(GL_VERTEX_SHADER, kVertexShader), std::pair(GL_FRAGMENT_SHADER, kFragmentShader)}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

}  // namespace

int main() {
    SDL_Window* window = OpenWindow();
    if (!window) {
        std::fprintf(stderr, "The window could not be opened: %s\n", SDL_GetError());
        return 1;
    }
    UseTriangleProgram();
    glClearColor(0.9f, 0.9f, 0.9f, 1);

    // SDL_QuitRequested also pumps the event queue, so the loop needs no event handling of its
    // own.
    while (!SDL_QuitRequested()) {
        // The deadline is fixed before drawing, so the frame's own work counts towards its 16,666
        // µs. If the swap takes longer than that, sleep_until returns at once.
        const auto nextFrame = std::chrono::steady_clock::now() + std::chrono::microseconds(1'000'000 / 60);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        SDL_GL_SwapWindow(window);
        std::this_thread::sleep_until(nextFrame);
    }
    SDL_Quit();
}
