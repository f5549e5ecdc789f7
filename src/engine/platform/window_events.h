// Turns the window's events into input and lifecycle calls.
#pragma once

namespace halvane::engine {

class Engine;
class Window;

// Handles every event that is waiting. Returns false when the player has closed the window.
bool PumpWindowEvents(const Window& window, Engine& engine);

// Sleeps until there is an event, or for that long at most.
void WaitForWindowEvent(int milliseconds);

}  // namespace halvane::engine
