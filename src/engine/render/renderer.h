// Knows everything that is to be drawn, and draws it when asked. Until then there is no window and no GL context.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "engine/render/render_settings.h"

namespace halvane::engine {

class Camera;
class DirectionalLight;
class Drawable;
class FramePainter;
class Overlay;
class Texture;
class Window;
struct WindowOptions;

// Each enters and leaves by itself.
struct RenderContents {
    std::vector<Camera*> Cameras;
    std::vector<DirectionalLight*> Lights;
    std::vector<Drawable*> Drawables;
    std::vector<const Overlay*> Overlays;  // lowest first
};

struct RenderStats {
    int DrawCalls = 0;
    int Samples = 0;
    int Textures = 0;  // held on the device
    int Meshes = 0;
};

class Renderer : public Service<Renderer> {
public:
    Renderer();
    ~Renderer();

    RenderSettings& Settings() { return _settings; }
    RenderContents& Contents() { return _contents; }

    const RenderPipeline& Pipeline() const { return _pipeline; }
    // Null brings back the default.
    void SetPipeline(const std::shared_ptr<const RenderPipeline>& pipeline);

    // Replaces any earlier window. Throws std::runtime_error without a display or without OpenGL ES 3.
    Window& OpenWindow(const WindowOptions& options);

    // Draws the frame, for the window to present. Without a window it opens one that nobody sees.
    void Draw();
    // Draws the frame and returns the logical screen at the window's resolution.
    std::shared_ptr<Texture> CaptureScreen();

    // Of the last frame drawn.
    const RenderStats& Stats() const { return _stats; }

private:
    RenderSettings _settings;
    RenderPipeline _pipeline;
    RenderContents _contents;
    RenderStats _stats;
    std::unique_ptr<Window> _window;
    std::unique_ptr<FramePainter> _painter;  // goes before the window, whose context it uses
};

}  // namespace halvane::engine
