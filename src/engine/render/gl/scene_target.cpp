/*
 * Owns an offscreen framebuffer with colour and depth storage, which is reallocated only when the
 * request changes. Bind directs drawing into it, and Resolve copies the colours to the window;
 * Resolve reads from the framebuffer that Bind left bound, so nothing may bind another in between.
 */
#include "engine/render/gl/scene_target.h"

#include <algorithm>

#include "engine/log/log.h"

namespace halvane::engine::gl {
namespace {

GLint Query(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

}  // namespace

void SceneTarget::Bind(const Letterbox& screen, int samples, GLenum depthFormat) {
    // Samples can be resolved only to the same place in the window, so the target reaches to its corner.
    const glm::ivec2 size = screen.Origin + screen.Size;
    // Compares the wanted samples, not those obtained: a device that grants 4 of 8 would otherwise
    // reallocate at every frame.
    if (size != _size || samples != _wantedSamples || depthFormat != _depthFormat) {
        _depthFormat = depthFormat;
        _size = size;
        _wantedSamples = samples;
        if (!Allocate(std::min(samples, Query(GL_MAX_SAMPLES)))) {
            LogInfo("Multisampling is not available; drawing without it");
            Allocate(1);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

void SceneTarget::Resolve(const Letterbox& screen) const {
    const glm::ivec2 from = screen.Origin, to = screen.Origin + screen.Size;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Only the drawing side was switched to the window, so this still reads from the target.
    glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool SceneTarget::Allocate(int samples) {
    // Resolving also needs the window's very format.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The bit counts describe the bound framebuffer, so they are read before the target replaces
    // the window.
    if (samples > 1 && Query(GL_RED_BITS) != 8) return false;
    const GLenum colorFormat = Query(GL_ALPHA_BITS) > 0 ? GL_RGBA8 : GL_RGB8;

    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    const auto attach = [&](GLenum attachment, GLuint buffer, GLenum format) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, _size.x, _size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(GL_COLOR_ATTACHMENT0, _color, colorFormat);
    attach(GL_DEPTH_ATTACHMENT, _depth, _depthFormat);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
    // The device may round the samples up, and reports 0 for plain storage, which counts as 1.
    _samples = std::max(1, Query(GL_SAMPLES));
    return true;
}

}  // namespace halvane::engine::gl
