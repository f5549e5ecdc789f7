// How 2D layers, such as the canvas and the debug panel, get drawn over the scene.
#pragma once

#include <functional>

#include "engine/render/draw_list.h"

namespace halvane::engine {

// Drawn for as long as it lives, higher orders over lower ones. It must not outlive the engine's Renderer.
class Overlay {
public:
    static constexpr int kCanvasOrder = 0;
    static constexpr int kDebugOrder = 100;

    // Called only when a frame is really drawn. The list stays its owner's, who may keep it from frame to frame.
    using Source = std::function<const DrawList&()>;

    Overlay(int order, Source source);
    ~Overlay();
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    int Order() const { return _order; }
    const DrawList& List() const { return _source(); }

private:
    int _order;
    Source _source;
};

}  // namespace halvane::engine
