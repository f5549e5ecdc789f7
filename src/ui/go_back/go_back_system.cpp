#include "ui/go_back/go_back_system.h"

#include "engine/core/clock.h"
#include "engine/platform/input.h"

namespace halvane {

void GoBackSystem::Initialize() {
    _app.SetGoBackActions(GoBackActionList());
}

void GoBackSystem::Execute() {
    if (!engine::Input::Instance().WasPressed(engine::Key::Escape)) return;
    // A pause or a game switch runs a second pass in the same frame, and one press must not close two screens.
    const std::uint64_t frame = engine::Clock::Instance().FrameCount();
    if (std::exchange(_handledFrame, frame) != frame) _app.goBackActions().Value.RunLast();
}

}  // namespace halvane
