/*
 * Turns one frame's contents into OpenGL calls: the scene goes into an offscreen target, is
 * resolved to the window, and the overlays are blended straight over it. Drawables call back into
 * DrawMesh and DrawFlat, which rely on the camera and matrices that DrawFrame and DrawScene have
 * set. With a camera but no drawables, the background goes directly to the window; with no camera,
 * only the bar colour and the overlays appear.
 */
#include "engine/render/gl/frame_painter.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "engine/scene/node.h"

namespace halvane::engine {
namespace {

constexpr Color kBarColor = Color::Hex(0x1c2030);

Matrix4 ScreenToClipSpace() {
    return glm::ortho(0.0f, kScreenSize.x, 0.0f, kScreenSize.y);
}

// Sixteen bits take half the memory, and are fine enough when the near plane is not much nearer than the scene.
GLenum DepthFormatFor(const Camera& camera) {
    // A near plane of 0.5 gets 16 bits up to a far plane of 32, and 24 bits beyond it.
    return camera.FarPlane <= 64 * camera.NearPlane ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24;
}

void ClearTo(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

RenderStats FramePainter::DrawFrame(const RenderContents& contents, const RenderSettings& settings,
                                    const RenderPipeline& pipeline, const Letterbox& screen) {
    _drawCalls = 0;
    _camera = Camera::Main();
    glViewport(screen.Origin.x, screen.Origin.y, screen.Size.x, screen.Size.y);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_BLEND);
    // glClear ignores the viewport, so this reaches the bars too; the scene later covers only the
    // screen's rectangle.
    if (!_camera || screen.HasBars) ClearTo(kBarColor);

    if (_camera && contents.Drawables.empty()) {
        DrawBackground();
    } else if (_camera) {
        _target.Bind(screen, pipeline.Samples, DepthFormatFor(*_camera));
        // The mask governs glClear as well, and the last blended drawable of the previous frame
        // may have left it off.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        _camera->BackgroundBottomColor ? DrawBackground() : ClearTo(_camera->BackgroundColor);
        _meshes.BeginScene(*_camera, contents.Lights.empty() ? nullptr : contents.Lights.back(), settings);
        DrawScene(contents.Drawables);
        _target.Resolve(screen);
    }

    glEnable(GL_BLEND);
    for (const Overlay* overlay : contents.Overlays)
        _drawCalls += _flat.Draw(overlay->List(), ScreenToClipSpace(), &screen);

    _textures.Sweep();
    _meshes.Sweep();
    return {_drawCalls, _target.Samples(), _textures.Count(), _meshes.Count()};
}

std::shared_ptr<Texture> FramePainter::ReadScreen(const Letterbox& screen) const {
    auto picture = std::make_shared<Texture>(screen.Size.x, screen.Size.y);
    glReadPixels(screen.Origin.x, screen.Origin.y, screen.Size.x, screen.Size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture->EditPixels().data());
    // OpenGL delivers the bottom row first, so the rows are mirrored: of five, 0 trades with 4, 1
    // with 3, and 2 stays.
    for (int y = 0; y < screen.Size.y / 2; ++y) {
        std::ranges::swap_ranges(picture->EditRow(y), picture->EditRow(screen.Size.y - 1 - y));
    }
    return picture;
}

void FramePainter::DrawMesh(const MeshPtr& mesh, const Material& material, const PropertyBlock& overrides,
                            const Matrix4& transform) {
    _meshes.Draw(mesh, material, overrides, transform);
    ++_drawCalls;
}

void FramePainter::DrawFlat(const DrawList& list, const Matrix4& transform) {
    _drawCalls += _flat.Draw(list, _worldToClipSpace * transform);
}

void FramePainter::DrawBackground() {
    // Alpha is forced to 1, and a missing bottom colour falls back to the top one, which gives an
    // even fill. The quad's corners are already in clip space, hence the identity matrix.
    const Pixel top = Pixel::From(_camera->BackgroundColor.WithAlpha(1));
    const Pixel bottom = Pixel::From(_camera->BackgroundBottomColor.value_or(_camera->BackgroundColor).WithAlpha(1));
    _background.Clear();
    _background.AddQuad(nullptr, {{{.Position = {-1, -1}, .Tint = bottom},
                                   {.Position = {1, -1}, .Tint = bottom},
                                   {.Position = {1, 1}, .Tint = top},
                                   {.Position = {-1, 1}, .Tint = top}}});
    _drawCalls += _flat.Draw(_background, Matrix4(1));
}

void FramePainter::DrawScene(const std::vector<Drawable*>& drawables) {
    const Matrix4 toView = _camera->WorldToView();
    _worldToClipSpace = _camera->Projection() * toView;

    // Opaque things go from near to far, so that hidden pixels are not shaded.
    _queue.clear();
    for (Drawable* drawable : drawables) {
        const float distance = (toView * Vector4(drawable->GetNode().Position(), 1)).z;
        const bool opaque = drawable->IsOpaque();
        // Opaque entries sort first, then SortingOrder decides, then Rank. Blended things at
        // depths 5 and 9 rank -5 and -9, so the farther is drawn first and the nearer blends over
        // it.
        _queue.push_back({!opaque, drawable->SortingOrder, opaque ? distance : -distance, _queue.size(), drawable});
    }
    std::sort(_queue.begin(), _queue.end());

    glEnable(GL_DEPTH_TEST);
    for (const Queued& entry : _queue) {
        gl::SetEnabled(GL_BLEND, entry.Blended);
        // Blended things are still tested against the depth of opaque ones, but leave none
        // themselves, so they cannot hide each other.
        glDepthMask(!entry.Blended);
        entry.What->Draw(*this);
    }
    glDisable(GL_DEPTH_TEST);
}

}  // namespace halvane::engine
