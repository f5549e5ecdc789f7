// The harness's synthetic pointer and keys.
#include "engine/math/math.h"
#include "support/engine_harness.h"

namespace halvane::test {

// Feeds synthetic input to the engine one event at a time: Send pushes the event into the shared
// Input and then steps the harness. A click or a key press therefore takes two steps, one down and
// one up.
void EngineHarness::Press(Vector2 position) {
    Send(engine::PointerChanged{position, true});
}

void EngineHarness::MoveTo(Vector2 position) {
    Send(engine::PointerMoved{position});
}

void EngineHarness::Release() {
    // Repeats the position that Input holds, so lifting the pointer does not also move it.
    Send(engine::PointerChanged{engine::Input::Instance().Pointer().Position, false});
}

void EngineHarness::Click(Vector2 position) {
    Press(position);
    Release();
}

void EngineHarness::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    // With 4 frames the moves end at 1/4, 1/2, 3/4 and the whole way; with 0 there are none.
    for (int frame = 1; frame <= frames; ++frame) MoveTo(Lerp(from, to, float(frame) / float(frames)));
    Release();
}

void EngineHarness::TurnWheel(float notches) {
    Send(engine::WheelTurned{notches});
}

void EngineHarness::PressKey(engine::Key key) {
    Send(engine::KeyChanged{key, true});
    Send(engine::KeyChanged{key, false});
}

void EngineHarness::TypeText(std::string_view text) {
    Send(engine::TextTyped{std::string(text)});
}

void EngineHarness::Send(engine::InputEvent event) {
    engine::Input::Instance().Push(std::move(event));
    Step();
}

}  // namespace halvane::test
