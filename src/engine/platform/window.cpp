#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/render/texture.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded after its window has closed. Otherwise what its globals hold is reported as leaked.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

// The sanitizer guesses the bounds of the driver's thread-local storage, and the leak check crashes on a wrong guess.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace halvane::engine {
namespace {

constexpr int kTitleBarRoom = 48;
// On a large or dense desktop the window grows to this share of its height.
constexpr float kShareOfDesktop = 0.8f;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

glm::ivec2 DesktopRoom() {
    SDL_Rect room{};
    const bool known = SDL_GetDisplayUsableBounds(0, &room) == 0 && room.w > 0 && room.h > 0;
    return known ? glm::ivec2(room.w, room.h) : glm::ivec2(kScreenWidth, kScreenHeight + kTitleBarRoom);
}

glm::ivec2 DrawableSize(SDL_Window* window) {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

}  // namespace

struct Window::Video {
    explicit Video(bool offscreen) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        const bool anyDriver = !asked || !*asked;

        // Left to itself, SDL would go on to a driver that shows nothing.
        if (anyDriver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, DesktopDrivers(), SDL_HINT_OVERRIDE);
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!started) Fail("There is no display to open the window on");
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    // Trying Wayland where there is none makes its library write to stderr.
    static const char* DesktopDrivers() { return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11"; }
};

Window::Window(const WindowOptions& options)
    : _video(std::make_unique<Video>(options.Offscreen)),
      _window(nullptr, SDL_DestroyWindow),
      _context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // The scene has a depth buffer of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const glm::ivec2 size = options.Size.value_or(FitToDesktop(DesktopRoom()));
    _window.reset(SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) Fail("The graphics driver does not offer OpenGL ES 3");

    SDL_SetWindowMinimumSize(_window.get(), kScreenWidth / 4, kScreenHeight / 4);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

Window::~Window() = default;

Letterbox Window::Layout() const {
    return Letterbox::Fit(DrawableSize(_window.get()));
}

Vector2 Window::ToLogical(glm::ivec2 point) const {
    glm::ivec2 size{};
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    const Vector2 centre = Vector2(point.x, size.y - 1 - point.y) + 0.5f;
    return Layout().ToLogical(centre * Vector2(DrawableSize(_window.get())) / Vector2(glm::max(size, 1)));
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

void Window::SetIcon(const Texture& icon) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.Pixels().data()), icon.Width(), icon.Height(), 32,
                                           icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::Raise() {
    if (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(_window.get());
    SDL_RaiseWindow(_window.get());
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

glm::ivec2 Window::FitToDesktop(glm::ivec2 room) {
    const int wanted = std::max(kScreenHeight, int(float(room.y) * kShareOfDesktop));
    return Letterbox::Fit({room.x, std::min(wanted, room.y - kTitleBarRoom)}).Size;
}

}  // namespace halvane::engine
