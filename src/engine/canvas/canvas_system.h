// The engine's module that lays out and draws every canvas.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/core/service.h"
#include "engine/render/overlay.h"

namespace halvane::engine {

class CanvasSystem : public Service<CanvasSystem> {
public:
    // The running ones, from back to front.
    const std::vector<Canvas*>& Canvases() const { return _canvases; }
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    // Notes that the size which this node has, or asks for, has changed.
    void InvalidateLayout(Node& node);
    // Lays out what has changed. The engine calls it at the end of each frame; call it to read a size sooner.
    void UpdateLayout();
    // How many trees of layout groups have been laid out so far.
    std::uint64_t LayoutCount() const { return _layoutCount; }

    // What the canvases show now. The renderer asks for it; the next call reuses the list.
    const DrawList& Draw();

private:
    std::vector<Canvas*> _canvases;
    std::vector<Ref<RectTransform>> _layoutQueue;
    std::uint64_t _layoutCount = 0;
    DrawList _list;
    Overlay _overlay{Overlay::kCanvasOrder, [this]() -> const DrawList& { return Draw(); }};
};

}  // namespace halvane::engine
