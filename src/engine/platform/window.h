// The program's window, with its OpenGL ES 3 context.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/letterbox.h"

struct SDL_Window;

namespace halvane::engine {

class Texture;

struct WindowOptions {
    std::string Title;
    std::optional<glm::ivec2> Size;  // a portrait that fits the desktop when unset
    bool Offscreen = false;          // needs no display, and nobody sees it
};

class Window {
public:
    // Throws std::runtime_error, with one clear line, without a display or without OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    ~Window();

    Letterbox Layout() const;
    // From the desktop's coordinates within the window, which run downwards and may be coarser than its pixels.
    Vector2 ToLogical(glm::ivec2 point) const;
    // Frames a second of the display that it is on.
    int RefreshRate() const;

    void SetIcon(const Texture& icon);
    // Restores it when it is minimised and asks the desktop to bring it to the front.
    void Raise();
    void Present();

    // The window for a desktop with that much free room.
    static glm::ivec2 FitToDesktop(glm::ivec2 room);

private:
    struct Video;

    std::unique_ptr<Video> _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace halvane::engine
