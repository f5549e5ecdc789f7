// The pointer, the keys and typed text, as they stand in this frame.
#pragma once

#include <bitset>
#include <deque>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/service.h"
#include "engine/math/types.h"

namespace halvane::engine {

// clang-format off
enum class Key {
    Escape, Enter, Tab, Space, Backspace, Delete, Left, Right, Up, Down, Home, End, Shift, Control,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count,
};
// clang-format on

// The left mouse button or the first finger, in logical pixels with y up. It may lie outside the screen.
// A frame has at most one of Pressed and Released. When it has Released and a Delta, the movement came first.
struct PointerState {
    Vector2 Position{-1, -1};
    Vector2 Delta{};  // since the last frame; zero in the frame of the press
    bool Held = false;
    bool Pressed = false;
    bool Released = false;
};

struct PointerMoved {
    Vector2 Position{};
};
struct PointerChanged {
    Vector2 Position{};
    bool Down = false;
};
struct WheelTurned {
    float Notches = 0;
};
struct KeyChanged {
    Key Which{};
    bool Down = false;  // comes again while the key repeats
};
struct TextTyped {
    std::string Text;
};
using InputEvent = std::variant<PointerMoved, PointerChanged, WheelTurned, KeyChanged, TextTyped>;

// Events that do not fit into one frame wait for the next, so a quick click or key press is never lost.
class Input : public Service<Input> {
public:
    const PointerState& Pointer() const { return _pointer; }
    // Notches in this frame; positive is away from the user.
    float Wheel() const { return _wheel; }

    bool IsHeld(Key key) const { return _held[std::size_t(key)]; }
    bool WasPressed(Key key) const { return _pressed[std::size_t(key)]; }
    // For editing text: this frame's key presses and repeats in order, all of which came before its UTF-8 text.
    std::span<const Key> KeyStrokes() const { return _strokes; }
    const std::string& TypedText() const { return _text; }

    // On while a text field has the focus. It brings up the input method or the on-screen keyboard.
    bool IsTextEntryActive() const { return _textEntryActive; }
    void SetTextEntryActive(bool active) { _textEntryActive = active; }

    // For the window, the tests and the engine's loop.
    void Push(InputEvent event) { _queue.push_back(std::move(event)); }
    void BeginFrame();

private:
    using Keys = std::bitset<std::size_t(Key::Count)>;

    // Each returns false when the event has to wait for the next frame.
    bool Take(const PointerMoved& event);
    bool Take(const PointerChanged& event);
    bool Take(const WheelTurned& event);
    bool Take(const KeyChanged& event);
    bool Take(const TextTyped& event);

    std::deque<InputEvent> _queue;
    PointerState _pointer;
    float _wheel = 0;
    Keys _held;
    Keys _pressed;
    std::vector<Key> _strokes;
    std::string _text;
    bool _textEntryActive = false;
};

}  // namespace halvane::engine
