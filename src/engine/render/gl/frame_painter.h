// Draws one frame with OpenGL ES: the background, the scene and the overlays.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/gl/flat_pass.h"
#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/scene_target.h"
#include "engine/render/renderer.h"

namespace halvane::engine {

// The base is private, so only this class can hand itself out as a Painter, which it does while
// DrawScene runs.
class FramePainter final : private Painter {
public:
    RenderStats DrawFrame(const RenderContents& contents, const RenderSettings& settings,
                          const RenderPipeline& pipeline, const Letterbox& screen);
    std::shared_ptr<Texture> ReadScreen(const Letterbox& screen) const;

private:
    // The defaulted comparison goes through the fields in the order of their declaration, so
    // moving one changes the drawing order.
    struct Queued {
        bool Blended = false;
        int SortingOrder = 0;
        float Rank = 0;
        // Differs for each entry of a queue, so ties keep the order of arrival and the comparison
        // never gets as far as the pointer.
        std::size_t Arrival = 0;
        Drawable* What = nullptr;

        // NOLINTNEXTLINE(modernize-use-nullptr): the 0 is one that the compiler writes
        auto operator<=>(const Queued&) const = default;
    };

    // Needs the camera that DrawFrame has found; DrawScene is not reached without one.
    const Camera& View() const override { return *_camera; }
    void DrawMesh(const MeshPtr& mesh, const Material& material, const PropertyBlock& overrides,
                  const Matrix4& transform) override;
    void DrawFlat(const DrawList& list, const Matrix4& transform) override;

    void DrawBackground();
    void DrawScene(const std::vector<Drawable*>& drawables);

    // Stays ahead of the two passes, which are constructed with a reference to it.
    gl::TextureCache _textures;
    gl::FlatPass _flat{_textures};
    gl::MeshPass _meshes{_textures};
    gl::SceneTarget _target;

    const Camera* _camera = nullptr;
    Matrix4 _worldToClipSpace{1};
    std::vector<Queued> _queue;
    DrawList _background;
    int _drawCalls = 0;
};

}  // namespace halvane::engine
