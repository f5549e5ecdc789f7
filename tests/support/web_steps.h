// Steps frames while real web requests complete. Each request takes exactly one simulated frame, however long it
// really takes; against a server that is being held, use the harness's own steps.
#pragma once

#include <cmath>

#include "engine/net/web_client.h"
#include "support/engine_harness.h"

namespace halvane::test {

inline void StepOnline(EngineHarness& harness, int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) {
        engine::WebClient::Instance().WaitForAll();
        harness.Step();
    }
}

inline void AdvanceOnline(EngineHarness& harness, float seconds) {
    StepOnline(harness, static_cast<int>(std::lround(seconds / harness.FrameTime())));
}

// False when the condition did not come to hold within that many simulated seconds.
inline bool AdvanceOnlineUntil(EngineHarness& harness, const std::function<bool()>& condition, float limit = 10) {
    return harness.AdvanceUntil(
        [&] {
            if (condition()) return true;
            engine::WebClient::Instance().WaitForAll();
            return false;
        },
        limit);
}

}  // namespace halvane::test
