// A way to tell the player something that works before, and without, the application's own screens.
#pragma once

#include <functional>
#include <string_view>

namespace halvane::engine {

class Node;

// Covers everything with a card, in a root node "MessageBox", until the player taps. The game goes on behind it, which
// it would not behind a dialog of the desktop. The text is shown as it is, without markup. The tap calls `onClosed`.
Node& ShowMessageBox(std::string_view title, std::string_view text, std::function<void()> onClosed = {});

}  // namespace halvane::engine
