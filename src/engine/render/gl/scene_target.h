// The multisampled picture into which the scene is drawn. Overlays go straight to the window instead: their edges are
// already smooth, and a pixel there costs a fraction of one here.
#pragma once

#include "engine/platform/letterbox.h"
#include "engine/render/gl/handle.h"

namespace halvane::engine::gl {

class SceneTarget {
public:
    // Makes it the target of drawing, with as many of the samples as the device allows.
    void Bind(const Letterbox& screen, int samples, GLenum depthFormat);
    // Copies the screen to the window, and makes that the target.
    void Resolve(const Letterbox& screen) const;

    int Samples() const { return _samples; }

private:
    bool Allocate(int samples);

    Framebuffer _framebuffer;
    Renderbuffer _color;
    Renderbuffer _depth;
    glm::ivec2 _size{};
    GLenum _depthFormat = GL_NONE;
    int _wantedSamples = 0;
    int _samples = 0;
};

}  // namespace halvane::engine::gl
