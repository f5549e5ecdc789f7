// Dear ImGui on the logical screen: fed from the engine's input, and drawn as an overlay. Private to the engine.
#pragma once

#include <functional>
#include <memory>

#include "engine/render/overlay.h"

struct ImGuiContext;

namespace halvane::engine {

class ImGuiLayer {
public:
    ImGuiLayer();
    ~ImGuiLayer();

    // Calls `widgets` inside an ImGui frame. What they draw stays on the screen until the next call, or until Rest.
    void RunFrame(const std::function<void()>& widgets);
    // Clears the screen, and drops any press or edit that was under way.
    void Rest();

private:
    void LoadFont();
    void FillDrawList();
    void SetTyping(bool typing);

    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> _context;
    std::shared_ptr<Texture> _font;
    float _fontScale = 0;  // the window's pixels per logical pixel when the font was rasterised
    bool _typing = false;
    DrawList _list;
    Overlay _overlay{Overlay::kDebugOrder, [this]() -> const DrawList& { return _list; }};
};

}  // namespace halvane::engine
