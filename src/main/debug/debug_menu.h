// Lists the debug options in the engine's panel.
#pragma once

namespace halvane {

namespace engine {
class DebugPanel;
}

// For the running app. The panel is closed at first, and lives as long as the scene.
engine::DebugPanel& AddDebugPanel();

}  // namespace halvane
