/*
 * Owns the window and its painter, and draws the registered contents through them, opening an
 * offscreen window at the first draw if there is none.
 */
#include "engine/render/renderer.h"

#include "engine/physics/physics.h"
#include "engine/platform/window.h"
#include "engine/render/gl/frame_painter.h"

namespace halvane::engine {

// Defined here because the unique_ptr members need Window and FramePainter to be complete types.
Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::SetPipeline(const std::shared_ptr<const RenderPipeline>& pipeline) {
    _pipeline = pipeline ? *pipeline : RenderPipeline{};
}

Window& Renderer::OpenWindow(const WindowOptions& options) {
    _painter.reset();
    _window.reset();
    _window = std::make_unique<Window>(options);
    _painter = std::make_unique<FramePainter>();
    Atlas::Instance().SetPixelScale(_window->Layout().Scale());
    return *_window;
}

void Renderer::Draw() {
    if (!_window) OpenWindow({.Size = kScreenSize, .Offscreen = true});
    const Letterbox layout = _window->Layout();
    Atlas::Instance().SetPixelScale(layout.Scale());
    // Named so that it lives until DrawFrame has returned; a temporary would end on this line.
    const Physics::DrawnPoses betweenSteps;
    _stats = _painter->DrawFrame(_contents, _settings, _pipeline, layout);
}

std::shared_ptr<Texture> Renderer::CaptureScreen() {
    Draw();
    return _painter->ReadScreen(_window->Layout());
}

}  // namespace halvane::engine
