// A canvas whose content keeps to the safe area: the templates "Safe App Canvas" and "Safe Game Canvas".
#pragma once

#include "ui/views/engine_view.h"

namespace halvane {

// From back to front. The app's own popups, such as the request for consent, must be usable over the splash screen.
inline constexpr int kGameCanvasOrder = 0;
inline constexpr int kSplashCanvasOrder = 10;
inline constexpr int kAppCanvasOrder = 20;

class SafeCanvasView final : public EngineView {
public:
    EngineView* UnsafeBackground = nullptr;  // behind the content, across the whole screen
    EngineView* Content = nullptr;
    EngineView* UnsafeForeground = nullptr;  // in front of it, across the whole screen
};

}  // namespace halvane
