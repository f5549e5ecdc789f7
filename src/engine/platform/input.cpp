#include "engine/platform/input.h"

namespace halvane::engine {

void Input::BeginFrame() {
    _pointer = {.Position = _pointer.Position, .Held = _pointer.Held};
    _wheel = 0;
    _pressed.reset();
    _strokes.clear();
    _text.clear();

    const auto take = [this](const auto& event) { return Take(event); };
    while (!_queue.empty() && std::visit(take, _queue.front())) _queue.pop_front();
}

bool Input::Take(const PointerMoved& event) {
    // A press or a release is seen where it happened.
    if (_pointer.Pressed || _pointer.Released) return false;
    _pointer.Delta += event.Position - _pointer.Position;
    _pointer.Position = event.Position;
    return true;
}

bool Input::Take(const PointerChanged& event) {
    if (!Take(PointerMoved{event.Position})) return false;
    if (event.Down == _pointer.Held) return true;
    _pointer.Held = _pointer.Pressed = event.Down;
    _pointer.Released = !event.Down;
    if (event.Down) _pointer.Delta = {};
    return true;
}

bool Input::Take(const WheelTurned& event) {
    _wheel += event.Notches;
    return true;
}

bool Input::Take(const KeyChanged& event) {
    const auto index = std::size_t(event.Which);
    // A key stays held through the frame of any stroke, so that a modifier is seen together with its letter.
    if (event.Down ? !_text.empty() : !_strokes.empty()) return false;
    if (event.Down) {
        if (!_held[index]) _pressed[index] = true;
        _strokes.push_back(event.Which);
    }
    _held[index] = event.Down;
    return true;
}

bool Input::Take(const TextTyped& event) {
    _text += event.Text;
    return true;
}

}  // namespace halvane::engine
